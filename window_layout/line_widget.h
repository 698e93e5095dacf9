// A straight line of the main window, as a widget spanning the line's bounding box.
#pragma once

#include <QLine>
#include <QWidget>

namespace window_layout {

class LineWidget : public QWidget
{
    Q_OBJECT

public:
    // The end points are in the parent's pixels.
    LineWidget(QLine line, QWidget *parent);

    QLine line() const { return m_line; }
    // Moves the line to new end points, drawn width pixels wide.
    void setLine(QLine line, int width);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLine m_line;
    int m_width = 1;
};

} // namespace window_layout
