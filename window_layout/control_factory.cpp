#include "window_layout/control_factory.h"

#include "window_layout/flat_controls.h"
#include "window_layout/line_widget.h"
#include "window_layout/record_navigator.h"
#include "window_layout/shape_widget.h"

#include <QFont>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <cmath>

namespace window_layout {

namespace {

// Qt lays out a new text box's text in the application's type before the box takes its own. While
// the window's controls are made, that type is the window's, so that no face is read for a type
// the window never shows. The Gui call leaves the widgets' table of types by class alone.
class ApplicationTypeWhileBuilding
{
public:
    explicit ApplicationTypeWhileBuilding(const QFont &windowType)
        : m_applicationType(QGuiApplication::font())
    {
        QGuiApplication::setFont(windowType);
    }
    ~ApplicationTypeWhileBuilding() { QGuiApplication::setFont(m_applicationType); }
    ApplicationTypeWhileBuilding(const ApplicationTypeWhileBuilding &) = delete;
    ApplicationTypeWhileBuilding &operator=(const ApplicationTypeWhileBuilding &) = delete;

private:
    const QFont m_applicationType;
};

QColor rgb(int colour)
{
    return QColor::fromRgb(static_cast<QRgb>(colour));
}

void setColour(QWidget *widget, QPalette::ColorRole role, int colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, rgb(colour));
    widget->setPalette(palette);
}

void fillBackground(QWidget *widget, int colour)
{
    if (colour == kNoColour)
        return;
    setColour(widget, QPalette::Window, colour);
    widget->setAutoFillBackground(true);
}

QWidget *makeLabel(const LayoutEntry &entry, QWidget *parent)
{
    QLabel *label =
        entry.style.border ? new FramedLabel(entry.text, parent) : new QLabel(entry.text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(!entry.style.sizeToText);
    label->setAlignment((entry.style.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    if (!entry.style.transparent)
        fillBackground(label, entry.style.background);
    if (entry.style.foreground != kNoColour)
        setColour(label, QPalette::WindowText, entry.style.foreground);
    // Read back by the caption sets, which resize such a label to its new caption.
    label->setProperty("sizeToText", entry.style.sizeToText);
    return label;
}

QWidget *makeTextBox(const LayoutEntry &entry, QWidget *parent)
{
    QLineEdit *box = entry.style.lockable ? new GearBox(entry.text, parent)
                                          : new FlatLineEdit(entry.text, parent);
    box->setReadOnly(entry.style.readOnly);
    if (entry.style.centred)
        box->setAlignment(Qt::AlignCenter);
    return box;
}

QWidget *makeOptionButton(const LayoutEntry &entry, QWidget *parent)
{
    auto *option = new QRadioButton(entry.text, parent);
    option->setChecked(entry.style.selected);
    return option;
}

QWidget *makeFrame(const LayoutEntry &entry, QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    fillBackground(frame, entry.style.background);
    return frame;
}

QWidget *makeShape(const LayoutEntry &entry, QWidget *parent)
{
    std::optional<QColor> fill;
    if (entry.style.background != kNoColour)
        fill = rgb(entry.style.background);
    return new ShapeWidget(fill, entry.style.borderWidth, entry.style.dotted, parent);
}

QWidget *makeScrollBar(QWidget *parent)
{
    auto *bar = new QScrollBar(Qt::Vertical, parent);
    bar->setRange(0, 100);
    bar->setSingleStep(1);
    bar->setPageStep(8);
    // A drag redraws the grid once, on release.
    bar->setTracking(false);
    return bar;
}

// A line's place holds its two end points.
QLine lineInPixels(const TwipRect &ends, double zoom)
{
    return QLine(toPixels(ends.left, zoom), toPixels(ends.top, zoom), toPixels(ends.width, zoom),
                 toPixels(ends.height, zoom));
}

// A border drawn a pixel wide at zoom 1 keeps its weight beside the larger type.
int penWidth(int base, double zoom)
{
    return qMax(1, qRound(base * zoom));
}

// Each kind is built as its type in KindWidgets, or one derived from it.
QWidget *makeControl(const LayoutEntry &entry, QWidget *parent)
{
    switch (entry.built.kind()) {
    case ControlKind::Frame:
        return makeFrame(entry, parent);
    case ControlKind::Label:
        return makeLabel(entry, parent);
    case ControlKind::TextBox:
        return makeTextBox(entry, parent);
    case ControlKind::CommandButton:
        return new QPushButton(entry.text, parent);
    case ControlKind::OptionButton:
        return makeOptionButton(entry, parent);
    case ControlKind::Shape:
        return makeShape(entry, parent);
    case ControlKind::Line:
        return new LineWidget(lineInPixels(entry.place, 1.0), parent);
    case ControlKind::ScrollBar:
        return makeScrollBar(parent);
    case ControlKind::DataControl:
        return new RecordNavigator(parent);
    }
    return nullptr;
}

QFont controlFont(FontStyle style, const QFont &windowFont, double zoom)
{
    QFont font = windowFont;
    if (style == FontStyle::Default)
        return font;
    font.setPointSizeF((style == FontStyle::Bold8 ? 8.25 : 9.75) * zoom);
    font.setBold(true);
    return font;
}

void placeControl(const LayoutEntry &entry, QWidget *control, const QFont &windowFont, double zoom)
{
    // The others take the window's font without a font change of their own.
    if (entry.style.font != FontStyle::Default)
        control->setFont(controlFont(entry.style.font, windowFont, zoom));
    if (auto *line = qobject_cast<LineWidget *>(control)) {
        line->setLine(lineInPixels(entry.place, zoom), penWidth(1, zoom));
        return;
    }
    const QRect place = toPixels(entry.place, zoom);
    if (auto *shape = qobject_cast<ShapeWidget *>(control))
        shape->setBorderWidth(penWidth(entry.style.borderWidth, zoom));
    if (auto *navigator = qobject_cast<RecordNavigator *>(control))
        navigator->setZoom(zoom, place.size());
    control->setGeometry(place);
}

template <typename... Handlers> struct Overloaded : Handlers...
{
    using Handlers::operator()...;
};

// The control goes where its entry says; it was built as the kind the member's type gives.
void hold(const BuiltControl &built, QWidget *control, WindowControls &held)
{
    std::visit(
        Overloaded{
            [](std::monostate) {},
            [&](BuiltControl::GearBox box) {
                held.Gear_set[static_cast<std::size_t>(box.slot)] =
                    static_cast<QLineEdit *>(control);
            },
            [&](BuiltControl::GridBox box) {
                held.rows[static_cast<std::size_t>(box.row)][static_cast<std::size_t>(box.box)] =
                    static_cast<QLineEdit *>(control);
            },
            [&]<typename Widget>(ControlMember<Widget> member) {
                held.*member = static_cast<Widget *>(control);
            }},
        built.holder());
}

} // namespace

// Rounded down, as the base layout's twips were always cut to whole pixels.
int toPixels(int twips, double zoom)
{
    return static_cast<int>(std::floor(twips * zoom / kTwipsPerPixel));
}

QRect toPixels(const TwipRect &twips, double zoom)
{
    return QRect(toPixels(twips.left, zoom), toPixels(twips.top, zoom), toPixels(twips.width, zoom),
                 toPixels(twips.height, zoom));
}

BuiltControls buildControls(QWidget *window, const std::vector<LayoutEntry> &layout)
{
    const ApplicationTypeWhileBuilding windowType(window->font());
    BuiltControls controls;
    controls.inOrder.reserve(layout.size());
    for (const LayoutEntry &entry : layout) {
        // A frame comes before the controls it holds.
        QWidget *parent = entry.parent ? controls.held.*entry.parent : window;
        QWidget *control = makeControl(entry, parent);
        control->setObjectName(entry.name);
        placeControl(entry, control, window->font(), 1.0);
        control->setVisible(!entry.style.hidden);
        hold(entry.built, control, controls.held);
        controls.inOrder.push_back(control);
    }
    return controls;
}

void placeControls(QWidget *window, const std::vector<LayoutEntry> &layout,
                   const std::vector<QWidget *> &controls, double zoom)
{
    const QFont windowFont = window->font();
    for (std::size_t i = 0; i < layout.size(); ++i) {
        placeControl(layout[i], controls[i], windowFont, zoom);
        // Such a label takes the width of its caption in the new type.
        if (layout[i].style.sizeToText)
            controls[i]->adjustSize();
    }
}

} // namespace window_layout
