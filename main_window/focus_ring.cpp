#include "main_window/focus_ring.h"

#include <QApplication>
#include <QPainter>

namespace main_window {

FocusRing::FocusRing(const QList<QWidget *> &marked, QWidget *parent) : QFocusFrame(parent)
{
    setObjectName(QStringLiteral("focusRing"));
    // Shown only once it rings a widget.
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this, marked](QWidget *, QWidget *now) {
        setWidget(marked.contains(now) ? now : nullptr);
    });
}

// The frame's mask keeps the fill to the ring around the widget.
void FocusRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Highlight));
}

} // namespace main_window
