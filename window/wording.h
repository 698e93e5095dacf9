// A text of the window's own, worded in both caption languages.
#pragma once

#include "window/captions.h"

#include <QString>

namespace window {

struct Wording
{
    const char *french;
    const char *english;
};

inline QString pick(const Wording &wording, Language language)
{
    return QString::fromUtf8(language == Language::French ? wording.french : wording.english);
}

} // namespace window
