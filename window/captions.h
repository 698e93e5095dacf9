// The window's texts in its two languages: the one bilingual text type, and the two caption
// sets of the main window as one table.
#pragma once

#include "results/wording.h"

#include <QString>

#include <span>

namespace window {

enum class Language { French, English };

using Wording = results::Wording;

QString pick(const Wording &wording, Language language);

struct CaptionRow
{
    const char *control; // object name; the window's own name stands for its title
    Wording text;
};

// The assignments in the order a caption set carries them out.
std::span<const CaptionRow> captionRows();

} // namespace window
