// The one scale of the main window's layout and type: the largest at which the layout fits the
// window, or one stepped by hand with Ctrl++ and Ctrl+- and kept; Ctrl+0 returns to the fit.
#pragma once

#include "window_layout/control_layout.h"

#include <QFont>
#include <QObject>
#include <QSize>

#include <optional>
#include <vector>

class QWidget;

namespace settings {
class Preferences;
}

namespace window_layout {

// The pixel size of the whole layout at zoom.
QSize layoutSize(double zoom);

class LayoutZoom : public QObject
{
    Q_OBJECT

public:
    // Takes the controls that buildControls made from layout for window, which owns this.
    LayoutZoom(QWidget *window, std::vector<LayoutEntry> layout, std::vector<QWidget *> controls,
               settings::Preferences &preferences);

    // The factor on view, by which the windows the main one opens grow too.
    double zoom() const { return m_zoom; }

signals:
    void zoomChanged(double zoom);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void zoomIn();
    void zoomOut();
    void fitToWindow();
    void addAction(const char *name, const QList<QKeySequence> &keys, void (LayoutZoom::*step)());
    QSize room() const;
    double zoomToShow() const;
    void stepBy(int direction);
    void choose(std::optional<double> zoom);
    void apply();

    QWidget *m_window;
    std::vector<LayoutEntry> m_layout;
    std::vector<QWidget *> m_controls;
    settings::Preferences &m_preferences;
    const QFont m_baseFont;
    double m_zoom = 1.0;
    // The zoom chosen by hand; without one the layout fits the window.
    std::optional<double> m_chosen;
};

} // namespace window_layout
