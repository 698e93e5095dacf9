#include "window_layout/layout_zoom.h"

#include "settings/preferences.h"
#include "window_layout/control_factory.h"
#include "window_shared/zoomed_font.h"

#include <QAction>
#include <QEvent>
#include <QToolTip>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace window_layout {

namespace {

// Zooms are whole sixteenths, from 1 (the base layout) to kMaxZoom; a step by hand is an eighth.
constexpr int kStepsPerUnit = 16;
constexpr int kHandStepsPerUnit = 8;
constexpr double kMaxZoom = 4.0;

// The largest zoom at which the whole layout fits room; 1 when even the base layout does not.
double fittingZoom(QSize room)
{
    for (int steps = static_cast<int>(kMaxZoom * kStepsPerUnit); steps > kStepsPerUnit; --steps) {
        const double zoom = static_cast<double>(steps) / kStepsPerUnit;
        const QSize needed = layoutSize(zoom);
        if (needed.width() <= room.width() && needed.height() <= room.height())
            return zoom;
    }
    return 1.0;
}

// The zoom a stored text asks for, on the zooms' steps and within their range; none for an empty
// or unreadable text.
std::optional<double> zoomFromText(const QString &text)
{
    bool ok = false;
    const double zoom = text.toDouble(&ok);
    if (!ok || !std::isfinite(zoom))
        return std::nullopt;
    return std::clamp(std::floor(zoom * kStepsPerUnit) / kStepsPerUnit, 1.0, kMaxZoom);
}

// Tooltips are windows of their own, which take their type from no window: every one, in every
// window the main one opens, grows by its zoom.
void zoomTooltips(double zoom)
{
    static const QFont base = QToolTip::font();
    QFont font = base;
    font.setPointSizeF(base.pointSizeF() * zoom);
    QToolTip::setFont(font);
}

} // namespace

QSize layoutSize(double zoom)
{
    return toPixels(kWindowTwips, zoom).size();
}

LayoutZoom::LayoutZoom(QWidget *window, std::vector<LayoutEntry> layout,
                       std::vector<QWidget *> controls, settings::Preferences &preferences)
    : QObject(window), m_window(window), m_layout(std::move(layout)),
      m_controls(std::move(controls)), m_preferences(preferences), m_baseFont(window->font()),
      m_chosen(zoomFromText(preferences.text(settings::Preference::Zoom)))
{
    // Ctrl+= too: on many keyboards + needs Shift.
    addAction("zoomIn",
              QKeySequence::keyBindings(QKeySequence::ZoomIn)
                  << QKeySequence(Qt::CTRL | Qt::Key_Equal),
              &LayoutZoom::zoomIn);
    addAction("zoomOut", QKeySequence::keyBindings(QKeySequence::ZoomOut), &LayoutZoom::zoomOut);
    addAction("zoomToFit", {QKeySequence(Qt::CTRL | Qt::Key_0)}, &LayoutZoom::fitToWindow);
    window->installEventFilter(this);
    zoomTooltips(m_zoom);
    apply();
}

void LayoutZoom::addAction(const char *name, const QList<QKeySequence> &keys,
                           void (LayoutZoom::*step)())
{
    auto *action = new QAction(m_window);
    action->setObjectName(QLatin1String(name));
    action->setShortcuts(keys);
    connect(action, &QAction::triggered, this, step);
    m_window->addAction(action);
}

void LayoutZoom::zoomIn()
{
    stepBy(1);
}

void LayoutZoom::zoomOut()
{
    stepBy(-1);
}

void LayoutZoom::fitToWindow()
{
    choose(std::nullopt);
}

bool LayoutZoom::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Resize)
        apply();
    return QObject::eventFilter(watched, event);
}

// What the screen leaves for the window's inside, or the window itself where it is larger.
QSize LayoutZoom::room() const
{
    return window_shared::screenRoom(*m_window).expandedTo(m_window->size());
}

// A zoom chosen for a larger screen than this one shows as large as this one allows.
double LayoutZoom::zoomToShow() const
{
    if (m_chosen)
        return std::min(*m_chosen, fittingZoom(room()));
    return fittingZoom(m_window->size());
}

// From the shown zoom to the next eighth up or down, never past what the room holds.
void LayoutZoom::stepBy(int direction)
{
    const double eighths = m_zoom * kHandStepsPerUnit;
    const double next = direction > 0 ? std::floor(eighths) + 1 : std::ceil(eighths) - 1;
    const double zoom = std::clamp(next / kHandStepsPerUnit, 1.0, fittingZoom(room()));
    if (zoom != m_zoom)
        choose(zoom);
}

void LayoutZoom::choose(std::optional<double> zoom)
{
    m_chosen = zoom;
    m_preferences.setText(settings::Preference::Zoom, zoom ? QString::number(*zoom) : QString());
    apply();
}

void LayoutZoom::apply()
{
    const double zoom = zoomToShow();
    if (zoom != m_zoom) {
        m_zoom = zoom;
        QFont font = m_baseFont;
        font.setPointSizeF(m_baseFont.pointSizeF() * zoom);
        m_window->setFont(font);
        placeControls(m_window, m_layout, m_controls, zoom);
        zoomTooltips(zoom);
        emit zoomChanged(zoom);
    }
    // A zoom chosen by hand keeps the window large enough to show all of the layout.
    m_window->setMinimumSize(layoutSize(m_chosen ? zoom : 1.0));
}

} // namespace window_layout
