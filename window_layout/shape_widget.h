// A rectangle shape: a gear, a shaft or an indicator of the main window.
#pragma once

#include <QColor>
#include <QWidget>

#include <optional>

namespace window_layout {

class ShapeWidget : public QWidget
{
    Q_OBJECT

public:
    ShapeWidget(std::optional<QColor> fill, int borderWidth, bool dotted, QWidget *parent);

    void setBorderWidth(int pixels);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<QColor> m_fill;
    int m_borderWidth;
    bool m_dotted;
};

} // namespace window_layout
