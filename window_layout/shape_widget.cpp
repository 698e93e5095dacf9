/*
 * Paints a bordered rectangle over the widget's whole area, filled only where a colour was given,
 * and repaints when the border's width changes.
 */
#include "window_layout/shape_widget.h"

#include <QPainter>
#include <QPen>

namespace window_layout {

ShapeWidget::ShapeWidget(std::optional<QColor> fill, int borderWidth, bool dotted, QWidget *parent)
    : QWidget(parent), m_fill(fill), m_borderWidth(borderWidth), m_dotted(dotted)
{
    // Clicks go to whatever lies beneath the shape.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::setBorderWidth(int pixels)
{
    m_borderWidth = pixels;
    update();
}

void ShapeWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QPen pen(Qt::black, m_borderWidth, m_dotted ? Qt::DotLine : Qt::SolidLine);
    // Qt's default bevel join would cut the corners of a wide border.
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(m_fill ? QBrush(*m_fill) : QBrush(Qt::NoBrush));
    // The border lies inside the rectangle, as wide as it is set.
    const qreal inset = m_borderWidth / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

} // namespace window_layout
