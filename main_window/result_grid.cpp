/*
 * Holds the trains of the last calculation and draws a window of nine of them into the grid. A new
 * state resets the scroll bar and redraws; a scroll moves the offset and redraws. Both the drawing
 * and the lookup of a row's train add the row to that same offset, so they agree on which train a
 * row shows.
 */
#include "main_window/result_grid.h"

#include "results/number_format.h"
#include "results/train_texts.h"

#include <algorithm>
#include <utility>

namespace main_window {

// A grid row is its number, then the train's columns in their order.
static_assert(window_layout::kRowBoxes == 1 + results::kTrainColumns &&
              static_cast<int>(window_layout::RowBox::Gear_A) == 1 &&
              static_cast<int>(window_layout::RowBox::Real_pitch) ==
                  1 + static_cast<int>(results::TrainColumn::RealPitch));

namespace {

// None for an empty slot or one past slot 100.
const calculation::Train *shownTrain(const calculation::Result_table &table, std::size_t slot)
{
    // The range test comes first, so that slot() is not asked for a slot past the table's end.
    if (slot >= calculation::kResultSlots || !table.slot(slot).isFilled())
        return nullptr;
    return &table.slot(slot);
}

} // namespace

double pitchTpi(double realTpi, double starts)
{
    // Two starts with a lead of 4 threads per inch advance 1/4 inch a turn, so neighbouring
    // threads lie 1/8 inch apart: 8 per inch.
    return realTpi * starts;
}

RowTexts Draw_row(const calculation::Result_table &table, std::size_t slot, bool pitchIsMetric,
                  double starts, const QLocale &locale)
{
    RowTexts texts;
    const calculation::Train *shown = shownTrain(table, slot);
    if (!shown)
        return texts;
    texts[static_cast<std::size_t>(window_layout::RowBox::Numero)] =
        results::formatNumber(static_cast<double>(slot + 1), locale);
    const results::TrainTexts train = results::trainTexts(*shown, pitchIsMetric, locale);
    std::copy(train.begin(), train.end(),
              texts.begin() + static_cast<std::ptrdiff_t>(window_layout::RowBox::Gear_A));
    // Replaces the real pitch just copied from the train's texts, which were made without the
    // starts, so this must follow the copy.
    texts[static_cast<std::size_t>(window_layout::RowBox::Real_pitch)] =
        results::formatRealPitch(pitchTpi(shown->Real_tpi, starts), pitchIsMetric, locale);
    return texts;
}

namespace {

// The scroll bar's maximum for this many results: one page of nine needs no scrolling.
int scrollMaximum(std::size_t resultCount)
{
    const auto rows = static_cast<std::size_t>(window_layout::kGridRows);
    // 12 results give 3, the offset at which the last page shows slots 3 to 11. The comparison
    // also keeps the unsigned subtraction from wrapping for fewer than nine.
    return resultCount > rows ? static_cast<int>(resultCount - rows) : 0;
}

} // namespace

void ResultGrid::Show_results(calculation::Calculation_state state, double starts)
{
    // The state and starts are stored before the bar is touched, because a callback from the bar
    // draws from them.
    m_state = std::move(state);
    m_starts = starts;
    const std::size_t shownCount = m_state.results.filledSlots();
    m_view.setScrollMaximum(scrollMaximum(shownCount));
    m_view.setScrollPosition(0);
    // Read back here because a bar already at 0 need not call back, and the old offset would
    // remain.
    m_scrollOffset = static_cast<std::size_t>(m_view.scrollPosition());
    drawRows();
    m_view.showResultsUpToDate();
}

void ResultGrid::scrollChanged()
{
    m_scrollOffset = static_cast<std::size_t>(m_view.scrollPosition());
    drawRows();
}

const calculation::Train *ResultGrid::trainInRow(int row) const
{
    return shownTrain(m_state.results, m_scrollOffset + static_cast<std::size_t>(row));
}

void ResultGrid::drawRows()
{
    // Noted with each drawing, so that rowsAreMetric() answers for the texts on view even after
    // the unit buttons change.
    m_rowsAreMetric = m_view.pitchIsMetric();
    for (int row = 0; row < window_layout::kGridRows; ++row) {
        const std::size_t slot = m_scrollOffset + static_cast<std::size_t>(row);
        m_view.setRowTexts(row, Draw_row(m_state.results, slot, m_rowsAreMetric, m_starts));
    }
}

} // namespace main_window
