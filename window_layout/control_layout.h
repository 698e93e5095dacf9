// The fixed layout of the main window: every control with its kind, place in twips and look,
// and where the window holds the ones it drives.
#pragma once

#include "window_layout/grid_rows.h"
#include "window_layout/window_controls.h"

#include <QString>

#include <tuple>
#include <type_traits>
#include <variant>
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

// The type each kind is built as, in the order of ControlKind.
using KindWidgets = std::tuple<QFrame, QLabel, QLineEdit, QPushButton, QRadioButton, ShapeWidget,
                               LineWidget, QScrollBar, RecordNavigator>;
static_assert(std::tuple_size_v<KindWidgets> == int(ControlKind::DataControl) + 1);

// The kind a control held as Widget is built as; a type that no kind builds does not compile.
template <typename Widget, std::size_t Kind = 0> constexpr ControlKind kindOf()
{
    static_assert(Kind < std::tuple_size_v<KindWidgets>, "no kind builds this type");
    if constexpr (std::is_same_v<Widget, std::tuple_element_t<Kind, KindWidgets>>)
        return ControlKind(Kind);
    else
        return kindOf<Widget, Kind + 1>();
}

template <typename Widget> using ControlMember = Widget *WindowControls::*;

// What an entry builds and, for a control the window holds, where it goes. The kind follows
// from the holding member's type, so that a control can never be held as another kind.
class BuiltControl
{
public:
    struct GearBox
    {
        int slot;
    };
    struct GridBox
    {
        int row;
        RowBox box;
    };
    using Holder =
        std::variant<std::monostate, ControlMember<QFrame>, ControlMember<QLabel>,
                     ControlMember<QLineEdit>, ControlMember<QPushButton>,
                     ControlMember<QRadioButton>, ControlMember<ShapeWidget>,
                     ControlMember<QScrollBar>, ControlMember<RecordNavigator>, GearBox, GridBox>;

    // A control that only shows what the table gives it.
    constexpr BuiltControl(ControlKind kind) : m_kind(kind) {}
    template <typename Widget>
    constexpr BuiltControl(ControlMember<Widget> member)
        : m_kind(kindOf<Widget>()), m_holder(member)
    {
    }
    constexpr BuiltControl(GearBox box) : m_kind(ControlKind::TextBox), m_holder(box) {}
    constexpr BuiltControl(GridBox box) : m_kind(ControlKind::TextBox), m_holder(box) {}

    constexpr ControlKind kind() const { return m_kind; }
    constexpr const Holder &holder() const { return m_holder; }

private:
    ControlKind m_kind;
    Holder m_holder;
};

struct LayoutEntry
{
    QString name; // Qt object name; array members carry "_<index>"
    BuiltControl built;
    ControlMember<QFrame> parent = nullptr; // the frame holding the control; none for the window
    TwipRect place;                         // relative to the parent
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
