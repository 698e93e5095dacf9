/*
 * Turns a table of layout entries into live Qt widgets under one window. buildControls walks the
 * table in order, finds each entry's parent by object name, has makeControl pick a maker by kind,
 * and then sets name, font, geometry and visibility in one place. Parents are looked up among the
 * widgets already made, so a frame has to stand before its children in the table. Colours are
 * plain integers, with kNoColour for a colour that is left alone, and places are in twips.
 */
#include "window/control_factory.h"

#include "window/flat_controls.h"
#include "window/line_widget.h"
#include "window/record_navigator.h"
#include "window/shape_widget.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace window {

namespace {

QColor rgb(int colour)
{
    return QColor::fromRgb(static_cast<QRgb>(colour));
}

void setColour(QWidget *widget, QPalette::ColorRole role, int colour)
{
    // The palette is copied, changed in one role and set again, so a second call for another role
    // keeps what the first one set.
    QPalette palette = widget->palette();
    palette.setColor(role, rgb(colour));
    widget->setPalette(palette);
}

void fillBackground(QWidget *widget, int colour)
{
    if (colour == kNoColour)
        return;
    setColour(widget, QPalette::Window, colour);
    // Qt fills a child widget with its Window colour only when this is on; the palette alone would
    // not show.
    widget->setAutoFillBackground(true);
}

QWidget *makeLabel(const LayoutEntry &entry, QWidget *parent)
{
    QLabel *label =
        entry.style.border ? new FramedLabel(entry.text, parent) : new QLabel(entry.text, parent);
    // By default a label guesses whether its text is rich; plain text shows a caption that holds
    // tags as it stands.
    label->setTextFormat(Qt::PlainText);
    // A label that is sized to its text stays on one line; the others wrap within the width from
    // the table.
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
    // Stays empty for kNoColour, so a missing fill is passed on as missing and not as some colour.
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

QWidget *makeControl(const LayoutEntry &entry, QWidget *parent)
{
    switch (entry.kind) {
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
    case ControlKind::Line: {
        // For a line the width and height fields hold the end point, not an extent: QLine takes
        // x1, y1, x2, y2.
        const TwipRect &p = entry.place;
        return new LineWidget(QLine(p.left / kTwipsPerPixel, p.top / kTwipsPerPixel,
                                    p.width / kTwipsPerPixel, p.height / kTwipsPerPixel),
                              parent);
    }
    case ControlKind::ScrollBar:
        return makeScrollBar(parent);
    case ControlKind::DataControl:
        return new RecordNavigator(parent);
    }
    return nullptr;
}

QFont controlFont(FontStyle style, const QFont &windowFont)
{
    QFont font = windowFont;
    if (style == FontStyle::Default)
        return font;
    font.setPointSizeF(style == FontStyle::Bold8 ? 8.25 : 9.75);
    font.setBold(true);
    return font;
}

} // namespace

// 1215 by 345 twips, at 15 twips a pixel, give 81 by 23 pixels.
QRect toPixels(const TwipRect &twips)
{
    return QRect(twips.left / kTwipsPerPixel, twips.top / kTwipsPerPixel,
                 twips.width / kTwipsPerPixel, twips.height / kTwipsPerPixel);
}

void buildControls(QWidget *window, const std::vector<LayoutEntry> &layout)
{
    for (const LayoutEntry &entry : layout) {
        // findChild searches all levels below the window, so a frame inside another frame is found
        // too.
        QWidget *parent =
            entry.parent.isEmpty() ? window : window->findChild<QWidget *>(entry.parent);
        QWidget *control = makeControl(entry, parent);
        // Later entries find their parent by this name. It also replaces a name the widget gave
        // itself, as RecordNavigator does.
        control->setObjectName(entry.name);
        // The others take the window's font without a font change of their own.
        if (entry.style.font != FontStyle::Default)
            control->setFont(controlFont(entry.style.font, window->font()));
        // LineWidget has already placed itself from its end points; toPixels would take the end
        // point for a size.
        if (entry.kind != ControlKind::Line)
            control->setGeometry(toPixels(entry.place));
        // Said for shown controls too, since a child added to a window already on screen stays
        // hidden until it is shown.
        control->setVisible(!entry.style.hidden);
    }
}

} // namespace window
