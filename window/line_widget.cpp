/*
 * Paints a black line between two points given in the parent's coordinates.
 */
#include "window/line_widget.h"

#include <QPainter>

namespace window {

LineWidget::LineWidget(QLine line, QWidget *parent) : QWidget(parent), m_line(line)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // A rectangle made from two corners includes both, so a level line still gets a height of one
    // pixel.
    setGeometry(QRect(QPoint(qMin(line.x1(), line.x2()), qMin(line.y1(), line.y2())),
                      QPoint(qMax(line.x1(), line.x2()), qMax(line.y1(), line.y2()))));
}

void LineWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    // Painting starts from the widget's own corner.
    painter.drawLine(m_line.translated(-pos()));
}

} // namespace window
