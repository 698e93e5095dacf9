// The two caption sets of the main window as one table.
#pragma once

#include "window_shared/caption_language.h"

#include <span>

namespace window {

struct CaptionRow
{
    const char *control; // object name; the window's own name stands for its title
    Wording text;
};

// The assignments in the order a caption set carries them out.
std::span<const CaptionRow> captionRows();

} // namespace window
