// The keyboard on the result grid: the read-only boxes stay out of the Tab chain, their paging
// keys and the wheel over them go to the scroll bar, and both show where the focus is.
#pragma once

#include "window_layout/window_controls.h"

#include <QObject>

class QWidget;

namespace main_window {

class GridKeys : public QObject
{
public:
    GridKeys(const window_layout::WindowControls &controls, QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QScrollBar *m_scroll;
};

} // namespace main_window
