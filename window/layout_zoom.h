// The one scale of the main window's layout and type: the largest at which the layout fits the
// window, or one stepped by hand with Ctrl++ and Ctrl+- and kept; Ctrl+0 returns to the fit.
#pragma once

#include "window/control_layout.h"

#include <QFont>
#include <QObject>
#include <QSize>

#include <optional>
#include <vector>

class QWidget;

namespace settings {
class Preferences;
}

namespace window {

// Zooms are whole sixteenths, from 1 (the base layout) to kMaxZoom; a step by hand is an eighth.
inline constexpr double kMaxZoom = 4.0;

// The pixel size of the whole layout at zoom.
QSize layoutSize(double zoom);

// The largest zoom at which the whole layout fits room; 1 when even the base layout does not.
double fittingZoom(QSize room);

// The zoom a stored text asks for, on the zooms' steps and within their range; none for an empty
// or unreadable text.
std::optional<double> zoomFromText(const QString &text);

class LayoutZoom : public QObject
{
    Q_OBJECT

public:
    // Takes the controls that buildControls made from layout for window, which owns this.
    LayoutZoom(QWidget *window, std::vector<LayoutEntry> layout, std::vector<QWidget *> controls,
               settings::Preferences &preferences);

    double zoom() const { return m_zoom; }

public slots:
    void zoomIn();
    void zoomOut();
    void fitToWindow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void addShortcut(const QList<QKeySequence> &keys, void (LayoutZoom::*step)());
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

} // namespace window
