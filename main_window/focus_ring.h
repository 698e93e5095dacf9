// The keyboard focus made visible on the grid and its scroll bar, which the window's flat boxes
// and Qt's styles leave without a focus mark.
#pragma once

#include <QFocusFrame>
#include <QList>

namespace main_window {

// Qt's own focus frame, which follows the focused widget; painted in the theme's highlight
// colour, as the styles mark a focused text box, rather than the text colour they give it.
class FocusRing : public QFocusFrame
{
    Q_OBJECT

public:
    // Rings whichever of marked has the focus.
    FocusRing(const QList<QWidget *> &marked, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace main_window
