#include "window/control_factory.h"

#include "window/line_widget.h"
#include "window/shape_widget.h"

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

void fillBackground(QWidget *widget, int colour)
{
    if (colour == kNoColour)
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, rgb(colour));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QString labelStyleSheet(const ControlStyle &style)
{
    QString sheet;
    if (style.background != kNoColour && !style.transparent)
        sheet += QStringLiteral("background-color: %1;").arg(rgb(style.background).name());
    if (style.foreground != kNoColour)
        sheet += QStringLiteral("color: %1;").arg(rgb(style.foreground).name());
    if (style.border)
        sheet += QStringLiteral("border: 1px solid black; padding: 0px 1px;");
    return sheet;
}

QWidget *makeLabel(const ControlSpec &spec, QWidget *parent)
{
    auto *label = new QLabel(spec.text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(!spec.style.sizeToText);
    label->setAlignment((spec.style.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    label->setStyleSheet(labelStyleSheet(spec.style));
    // Read back by the caption sets, which resize such a label to its new caption.
    label->setProperty("sizeToText", spec.style.sizeToText);
    return label;
}

QWidget *makeTextBox(const ControlSpec &spec, QWidget *parent)
{
    auto *box = new QLineEdit(spec.text, parent);
    box->setReadOnly(spec.style.readOnly);
    if (spec.style.centred)
        box->setAlignment(Qt::AlignCenter);
    // The boxes are narrow: keep every pixel for the digits.
    box->setTextMargins(0, 0, 0, 0);
    box->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid #808080; padding: 0px; "
                                      "background: white; }"));
    return box;
}

QWidget *makeOptionButton(const ControlSpec &spec, QWidget *parent)
{
    auto *option = new QRadioButton(spec.text, parent);
    option->setChecked(spec.style.selected);
    fillBackground(option, spec.style.background);
    return option;
}

QWidget *makeFrame(const ControlSpec &spec, QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    fillBackground(frame, spec.style.background);
    return frame;
}

QWidget *makeShape(const ControlSpec &spec, QWidget *parent)
{
    std::optional<QColor> fill;
    if (spec.style.background != kNoColour)
        fill = rgb(spec.style.background);
    return new ShapeWidget(fill, spec.style.borderWidth, spec.style.dotted, parent);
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

QWidget *makeControl(const ControlSpec &spec, QWidget *parent)
{
    switch (spec.kind) {
    case ControlKind::Frame:
        return makeFrame(spec, parent);
    case ControlKind::Label:
        return makeLabel(spec, parent);
    case ControlKind::TextBox:
        return makeTextBox(spec, parent);
    case ControlKind::CommandButton:
        return new QPushButton(spec.text, parent);
    case ControlKind::OptionButton:
        return makeOptionButton(spec, parent);
    case ControlKind::Shape:
        return makeShape(spec, parent);
    case ControlKind::Line: {
        const TwipRect &p = spec.place;
        return new LineWidget(QLine(p.left / kTwipsPerPixel, p.top / kTwipsPerPixel,
                                    p.width / kTwipsPerPixel, p.height / kTwipsPerPixel),
                              parent);
    }
    case ControlKind::ScrollBar:
        return makeScrollBar(parent);
    }
    return nullptr;
}

} // namespace

QRect toPixels(const TwipRect &twips)
{
    return QRect(twips.left / kTwipsPerPixel, twips.top / kTwipsPerPixel,
                 twips.width / kTwipsPerPixel, twips.height / kTwipsPerPixel);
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

void buildControls(QWidget *window, const std::vector<ControlSpec> &layout)
{
    for (const ControlSpec &spec : layout) {
        QWidget *parent =
            spec.parent.isEmpty() ? window : window->findChild<QWidget *>(spec.parent);
        QWidget *control = makeControl(spec, parent);
        control->setObjectName(spec.name);
        control->setFont(controlFont(spec.style.font, window->font()));
        if (spec.kind != ControlKind::Line)
            control->setGeometry(toPixels(spec.place));
        control->setVisible(!spec.style.hidden);
    }
}

} // namespace window
