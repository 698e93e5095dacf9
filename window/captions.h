// The two caption sets of the main window, French and English, as one table.
#pragma once

#include <QString>

#include <span>

namespace window {

enum class Language { French, English };

struct CaptionRow
{
    const char *control; // object name; the window's own name stands for its title
    const char *french;
    const char *english;
};

// The assignments in the order a caption set carries them out.
std::span<const CaptionRow> captionRows();

QString captionText(const CaptionRow &row, Language language);

} // namespace window
