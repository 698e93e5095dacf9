#include "window_layout/flat_controls.h"

#include <QFocusEvent>
#include <QPainter>

namespace window_layout {

namespace {

void drawBorder(QWidget *widget, const QColor &colour)
{
    QPainter painter(widget);
    painter.setPen(colour);
    painter.drawRect(widget->rect().adjusted(0, 0, -1, -1));
}

} // namespace

// Qt would draw a frame in the text's colour; the border stays black whatever that is.
FramedLabel::FramedLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setContentsMargins(2, 1, 2, 1);
    keepIndent();
}

void FramedLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        keepIndent();
}

void FramedLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    drawBorder(this, Qt::black);
}

// Half an x between border and text, as Qt keeps inside a framed label.
void FramedLabel::keepIndent()
{
    setIndent(fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2);
}

FlatLineEdit::FlatLineEdit(const QString &text, QWidget *parent) : QLineEdit(text, parent)
{
    setFrame(false);
    setTextMargins(1, 1, 1, 1);
}

void FlatLineEdit::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    drawBorder(this, QColor(0x80, 0x80, 0x80));
}

GearBox::GearBox(const QString &text, QWidget *parent) : FlatLineEdit(text, parent)
{
    showLockState();
}

void GearBox::changeEvent(QEvent *event)
{
    FlatLineEdit::changeEvent(event);
    if (event->type() == QEvent::ReadOnlyChange)
        showLockState();
}

void GearBox::focusInEvent(QFocusEvent *event)
{
    FlatLineEdit::focusInEvent(event);
    if (isReadOnly())
        return;
    // A click places the cursor after this event; the text is selected once it is released.
    if (event->reason() == Qt::MouseFocusReason)
        m_selectOnRelease = true;
    else
        selectAll();
}

void GearBox::mouseReleaseEvent(QMouseEvent *event)
{
    FlatLineEdit::mouseReleaseEvent(event);
    if (m_selectOnRelease && !hasSelectedText())
        selectAll();
    m_selectOnRelease = false;
}

// Locked, the box takes the background of what it sits on, as a field that cannot be typed in.
void GearBox::showLockState()
{
    QPalette colours;
    if (isReadOnly() && parentWidget())
        colours.setColor(QPalette::Base, parentWidget()->palette().color(QPalette::Window));
    setPalette(colours);
}

} // namespace window_layout
