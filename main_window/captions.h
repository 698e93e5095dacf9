// The two caption sets of the main window as one table.
#pragma once

#include "results/wording.h"

#include <span>

namespace main_window {

struct CaptionRow
{
    const char *control; // object name; the window's own name stands for its title
    results::Wording text;
};

// The assignments in the order a caption set carries them out.
std::span<const CaptionRow> captionRows();

} // namespace main_window
