/*
 * Creates the train card on first use and keeps it fed with the train in one remembered grid slot.
 * open() sets that slot, and showTrain() reads the slot again from the grid on each call, so the
 * card follows new results without being reopened. Zoom changes reach the card through a
 * connection, lathe texts through setLathe().
 */
#include "main_window/card_host.h"

#include "main_window/result_grid.h"
#include "main_window/shown_results.h"
#include "train_card/train_card.h"
#include "window_layout/layout_zoom.h"
#include "window_layout/shape_widget.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

namespace main_window {

// The window becomes the QObject parent and so deletes this host. The other arguments are kept as
// references and must outlive it.
CardHost::CardHost(QWidget &window, const window_layout::WindowControls &controls,
                   const window_layout::LayoutZoom &zoom, const ResultGrid &grid,
                   const ShownResults &shown)
    : QObject(&window), m_window(window), m_controls(controls), m_zoom(zoom), m_grid(grid),
      m_shown(shown)
{
}

// latheTexts is used just when this call builds the card; an existing card gets its lathe through
// setLathe().
void CardHost::open(std::size_t slot, const QStringList &latheTexts)
{
    m_slot = slot;
    const bool first = !m_card;
    if (first)
        makeCard(latheTexts);
    // The card is filled before it is placed and shown, so it never appears with the previous
    // slot's train.
    showTrain();
    if (first)
        m_card->placeBeside(m_window, keepsClear());
    m_card->show();
}

// The current zoom is set by hand because zoomChanged reports later changes only.
void CardHost::makeCard(const QStringList &latheTexts)
{
    m_card = new train_card::TrainCard(m_window);
    m_card->setZoom(m_zoom.zoom());
    connect(&m_zoom, &window_layout::LayoutZoom::zoomChanged, m_card,
            &train_card::TrainCard::setZoom);
    m_card->setLathe(latheTexts);
    connect(m_card, &train_card::TrainCard::latheEditRequested, this,
            &CardHost::latheEditRequested);
}

// Harmless before the first opening, so callers need not check for a card.
void CardHost::showTrain()
{
    if (!m_card)
        return;
    const calculation::Train &train = m_grid.state().results.slot(m_slot);
    // Slots count from 0 and card numbers from 1: slot 0 is train 1.
    const int number = static_cast<int>(m_slot) + 1;
    const auto &shown = m_shown.inputs();
    std::optional<train_card::CardSource> source;
    // With an empty slot or no inputs the source stays empty, and the card gets the number alone.
    if (train.isFilled() && shown)
        source = train_card::CardSource{train,
                                        number,
                                        shown->gears,
                                        shown->starts,
                                        shown->pitch,
                                        shown->pitchIsMetric,
                                        m_controls.Impe->text()};
    m_card->showTrain(source, number);
}

void CardHost::setLathe(const QStringList &latheTexts)
{
    if (m_card)
        m_card->setLathe(latheTexts);
}

// geometry() is relative to a widget's parent, so the mapping through m_window relies on these
// controls being its direct children.
QList<QRect> CardHost::keepsClear() const
{
    // Uniting rectangles gives the one bounding box around the scroll bar, temoin_OK and every
    // grid box.
    QRect grid = m_controls.VScroll1->geometry() | m_controls.temoin_OK->geometry();
    for (const auto &row : m_controls.rows)
        for (const QLineEdit *box : row)
            grid |= box->geometry();
    const auto onScreen = [this](const QRect &inWindow) {
        return QRect(m_window.mapToGlobal(inWindow.topLeft()), inWindow.size());
    };
    const QRect starts = m_controls.Starts_caption->geometry() | m_controls.Starts->geometry() |
                         m_controls.Starts_lead->geometry();
    // In the order they give way where the screen has no room for the card clear of all.
    return {onScreen(grid), onScreen(m_controls.Pitch->geometry()), onScreen(starts)};
}

} // namespace main_window
