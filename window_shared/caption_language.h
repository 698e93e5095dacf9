// The caption language of the windows: the catalogue installed in the application, from which
// every shown wording takes its text.
#pragma once

#include "results/wording.h"

#include <QString>

namespace window {

enum class Language { French, English };

using results::kCaptionContext;
using results::Wording;

// What a train that cuts the pitch exactly reads instead of its deviation, wherever it shows.
inline constexpr Wording kExact{QT_TRANSLATE_NOOP("gearcalc", "exact")};

// The wording in the language's catalogue; a blank wording gives an empty text.
QString pick(const Wording &wording, Language language);

// Installs the language's catalogue and Qt's own translations for it, which sends every window
// a LanguageChange; captionLanguage() then gives it.
void setCaptionLanguage(Language language);
Language captionLanguage();

} // namespace window
