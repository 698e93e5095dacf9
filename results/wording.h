// A fixed text marked for Qt's translation system, the one caption type of both programs, and
// its text in the caption language.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <span>

namespace results {

// Written QT_TRANSLATE_NOOP("gearcalc", "...") or, where one English text has two meanings,
// QT_TRANSLATE_NOOP3("gearcalc", "...", "what it is"), so that lupdate finds it.
struct Wording
{
    const char *source = nullptr;
    const char *comment = "";
};

inline constexpr const char *kCaptionContext = "gearcalc";

// The wording as the translators installed in the application give it: the window installs its
// caption language's catalogue; gearcalc installs none, and so speaks the source, English. A
// blank wording gives an empty text.
QString shown(const Wording &wording);
// Each wording so, in order: a table's headings.
QStringList shown(std::span<const Wording> wordings);

} // namespace results
