// Data1, the small control that asks to move between the stored gear sets.
#pragma once

#include <QWidget>

#include <array>

class QLabel;
class QToolButton;

namespace window_layout {

class RecordNavigator : public QWidget
{
    Q_OBJECT

public:
    explicit RecordNavigator(QWidget *parent = nullptr);

    // Takes size, and scales its type and buttons with the window's layout.
    void setZoom(double zoom, QSize size);

signals:
    void firstRequested();
    void previousRequested();
    void nextRequested();
    void lastRequested();

private:
    QLabel *m_caption = nullptr;
    std::array<QToolButton *, 4> m_buttons{};
};

} // namespace window_layout
