// The caption language of the windows: the catalogue installed in the application, from which
// every shown wording takes its text.
#pragma once

namespace window_shared {

enum class Language { French, English };

// Installs the language's catalogue and Qt's own translations for it, which sends every window
// a LanguageChange; captionLanguage() then gives it.
void setCaptionLanguage(Language language);
Language captionLanguage();

} // namespace window_shared
