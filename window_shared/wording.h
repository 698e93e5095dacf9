// The one bilingual text type: a caption in French and in English, picked by language.
#pragma once

#include <QString>

namespace window {

enum class Language { French, English };

struct Wording
{
    const char *french;
    const char *english;
};

QString pick(const Wording &wording, Language language);

} // namespace window
