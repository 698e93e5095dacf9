// The errors gearcalc reports: a bad argument or a gear-set file that cannot be used.
#pragma once

#include "results/number_input.h"

#include <QString>

namespace cli {

// The one line that says what is wrong, and the exit status.
struct ArgumentError
{
    QString message;
    int status = 2;
};

QString describe(results::NumberError error);
// The user's text in quotes, as an error line may show it.
QString quoted(const QString &text);
// A path or the engine's words, escaped so as to stay on the error's one line, but never cut.
QString escaped(const QString &text);

} // namespace cli
