#include "window_layout/line_widget.h"

#include <QPainter>

namespace window_layout {

LineWidget::LineWidget(QLine line, QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setLine(line, 1);
}

// A wider line keeps room for its half width on every side of its end points.
void LineWidget::setLine(QLine line, int width)
{
    m_line = line;
    m_width = width;
    const int half = width / 2;
    setGeometry(QRect(QPoint(qMin(line.x1(), line.x2()), qMin(line.y1(), line.y2())),
                      QPoint(qMax(line.x1(), line.x2()), qMax(line.y1(), line.y2())))
                    .adjusted(-half, -half, half, half));
    update();
}

void LineWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, m_width));
    painter.drawLine(m_line.translated(-pos()));
}

} // namespace window_layout
