// The train card of the main window: built at its first opening, so that start-up pays nothing
// for it, and placed then beside the window clear of the grid and the pitch box; after that it
// stays where the user leaves it, and shows the train at its number after each calculation.
#pragma once

#include "window_layout/window_controls.h"

#include <QList>
#include <QObject>
#include <QRect>
#include <QStringList>

#include <cstddef>

class QWidget;

namespace train_card {
class TrainCard;
}
namespace window_layout {
class LayoutZoom;
}

namespace main_window {

class ResultGrid;
class ShownResults;

class CardHost : public QObject
{
    Q_OBJECT

public:
    CardHost(QWidget &window, const window_layout::WindowControls &controls,
             const window_layout::LayoutZoom &zoom, const ResultGrid &grid,
             const ShownResults &shown);

    // The card on the train in the grid's slot, judged by the lathe of latheTexts.
    void open(std::size_t slot, const QStringList &latheTexts);
    // None before the first opening.
    train_card::TrainCard *card() const { return m_card; }
    // The train now at the card's number, or the card's word that it is gone.
    void showTrain();
    void setLathe(const QStringList &latheTexts);
    // What the card must not cover, on the screen: the grid with its scroll bar, and the pitch
    // box.
    QList<QRect> keepsClear() const;

signals:
    void latheEditRequested();

private:
    void makeCard(const QStringList &latheTexts);

    QWidget &m_window;
    const window_layout::WindowControls &m_controls;
    const window_layout::LayoutZoom &m_zoom;
    const ResultGrid &m_grid;
    const ShownResults &m_shown;
    train_card::TrainCard *m_card = nullptr;
    std::size_t m_slot = 0;
};

} // namespace main_window
