#include "window/line_widget.h"

#include <QPainter>

namespace window {

LineWidget::LineWidget(QLine line, QWidget *parent) : QWidget(parent), m_line(line)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(QRect(line.p1(), line.p2()).normalized().adjusted(0, 0, 1, 1));
}

void LineWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(m_line.translated(-pos()));
}

} // namespace window
