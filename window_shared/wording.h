// The one caption type: a text marked for Qt's translation system, in the English it is written
// in, and put into the caption language by that language's catalogue.
#pragma once

#include <QString>
#include <QtGlobal>

namespace window {

enum class Language { French, English };

// Written QT_TRANSLATE_NOOP("gearcalc", "...") or, where one English text has two meanings,
// QT_TRANSLATE_NOOP3("gearcalc", "...", "what it is"), so that lupdate finds it.
struct Wording
{
    const char *source = nullptr;
    const char *comment = "";
};

inline constexpr const char *kCaptionContext = "gearcalc";

// What a train that cuts the pitch exactly reads instead of its deviation, wherever it shows.
inline constexpr Wording kExact{QT_TRANSLATE_NOOP("gearcalc", "exact")};

// The wording in the language's catalogue; a blank wording gives an empty text.
QString pick(const Wording &wording, Language language);

// Installs the language's catalogue and Qt's own translations for it, which sends every window
// a LanguageChange; captionLanguage() then gives it.
void setCaptionLanguage(Language language);
Language captionLanguage();

} // namespace window
