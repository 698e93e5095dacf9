// A user's text as an error line shows it: readable, on one line, of bounded length.
#pragma once

#include <QString>

namespace results {

inline constexpr qsizetype kEchoedLength = 80;

// Control characters are escaped (a newline as \n, ESC as \x1b), so that a text can neither
// break the line nor drive the terminal; a text longer than kEchoedLength is cut, with "…".
QString echoedText(const QString &text);
// Escaped as echoedText does, but never cut: a file's path must stay whole to be found.
QString escapedText(const QString &text);

} // namespace results
