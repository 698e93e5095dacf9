// The fixed layout of the main window: every control with its kind, place in twips and look.
#pragma once

#include "window_layout/grid_rows.h"

#include <QString>

#include <vector>

namespace window_layout {

inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kNoColour = -1;

enum class ControlKind {
    Frame,
    Label,
    TextBox,
    CommandButton,
    OptionButton,
    Shape,
    Line,
    ScrollBar,
    DataControl // the record navigation of the gear-set file
};
enum class FontStyle { Default, Bold8, Bold10 };

// Left, top, width, height; for a line its two end points x1, y1, x2, y2.
struct TwipRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The whole window at the base size.
inline constexpr TwipRect kWindowTwips{0, 0, 11400, 8595};

struct ControlStyle
{
    FontStyle font = FontStyle::Default;
    int background = kNoColour; // 0xRRGGBB; a shape's fill
    int foreground = kNoColour; // text colour
    bool border = false;
    bool centred = false;
    bool transparent = false;
    bool hidden = false;
    bool readOnly = false;
    bool lockable = false;   // a text box the user unlocks for typing, and that shows its lock
    bool selected = false;   // option button chosen at start
    bool sizeToText = false; // the label takes the width of its caption
    bool dotted = false;     // shape border
    int borderWidth = 1;     // shape border, in pixels
};

struct LayoutEntry
{
    QString name; // Qt object name; array members carry "_<index>"
    ControlKind kind;
    QString parent; // the frame holding the control; empty for the window itself
    TwipRect place; // relative to the parent
    ControlStyle style;
    QString text; // a caption no caption set changes, or a bound control's initial text
};

static_assert(kRowBoxes == static_cast<int>(RowBox::Real_pitch) + 1);

// The name of a result row's text box; row r's box is "<name>_<r>".
constexpr const char *rowBoxName(RowBox box)
{
    switch (box) {
    case RowBox::Numero:
        return "Numero";
    case RowBox::Gear_A:
        return "Gear_A";
    case RowBox::Gear_B:
        return "Gear_B";
    case RowBox::Gear_C:
        return "Gear_C";
    case RowBox::Gear_D:
        return "Gear_D";
    case RowBox::Marge:
        return "Marge";
    case RowBox::Real_pitch:
        return "Real_pitch";
    }
    return "";
}

// Every control in stacking order, bottom first.
std::vector<LayoutEntry> controlLayout();

} // namespace window_layout
