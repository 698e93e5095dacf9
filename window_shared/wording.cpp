/*
 * Gives a caption's text in the asked language, read as UTF-8.
 */
#include "window_shared/wording.h"

namespace window {

QString pick(const Wording &wording, Language language)
{
    return QString::fromUtf8(language == Language::French ? wording.french : wording.english);
}

} // namespace window
