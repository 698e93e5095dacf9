// The two caption sets of the main window as one table.
#pragma once

#include "results/wording.h"
#include "window_layout/control_layout.h"

#include <functional>
#include <span>
#include <variant>

class QWidget;

namespace main_window {

struct WindowTitle
{
};
// The language choice, "1" or "2", which a caption set writes in its turn.
struct LanguageChoice
{
};
using CaptionTarget =
    std::variant<WindowTitle, LanguageChoice, window_layout::ControlMember<QLabel>,
                 window_layout::ControlMember<QPushButton>,
                 window_layout::ControlMember<QRadioButton>>;

struct CaptionRow
{
    CaptionTarget control;
    results::Wording text;
};

// The assignments in the order a caption set carries them out.
std::span<const CaptionRow> captionRows();

// Carries out the caption set of the installed caption language on window and its controls;
// chooseLanguage writes the language's choice.
void showCaptions(QWidget &window, const window_layout::WindowControls &controls,
                  const std::function<void()> &chooseLanguage);

} // namespace main_window
