/*
 * Fills a window of kGridRows rows from the list of results. Show_results takes over a new
 * calculation and goes back to the top; scrollChanged only moves the offset. Both end in drawRows,
 * which adds the row to the offset to find a slot and gets its texts from Draw_row.
 */
#include "results/result_grid.h"

#include "results/number_format.h"

#include <utility>

namespace results {

RowTexts Draw_row(const calculation::Result_table &table, std::size_t slot, bool pitchIsMetric,
                  const QLocale &locale)
{
    RowTexts texts;
    // The bound is tested before the slot is read. Blank texts are returned on purpose: they clear
    // rows left over from a longer list.
    if (slot >= calculation::kResultSlots || !table.slot(slot).isFilled())
        return texts;
    const calculation::Train &train = table.slot(slot);
    auto box = [&texts](RowBox b) -> QString & { return texts[static_cast<std::size_t>(b)]; };
    box(RowBox::Numero) = formatNumber(static_cast<double>(slot + 1), locale);
    box(RowBox::Gear_A) = formatNumber(train.A, locale);
    box(RowBox::Gear_B) = formatNumber(train.B, locale);
    box(RowBox::Gear_C) = formatNumber(train.C, locale);
    box(RowBox::Gear_D) = formatNumber(train.D, locale);
    box(RowBox::Marge) = formatDeviation(train.Ratio, locale);
    box(RowBox::Real_pitch) = formatRealPitch(train.Real_tpi, pitchIsMetric, locale);
    return texts;
}

namespace {

// The scroll bar's maximum for this many results: one page of nine needs no scrolling.
int scrollMaximum(std::size_t resultCount)
{
    // With nine rows, 12 results give a maximum of 3, which puts the twelfth in the last row.
    const auto rows = static_cast<std::size_t>(kGridRows);
    return resultCount > rows ? static_cast<int>(resultCount - rows) : 0;
}

} // namespace

void ResultGrid::Show_results(calculation::Calculation_state state)
{
    // Replaced before the view is touched, so that a scrollChanged call during the next steps
    // would draw the new results.
    m_state = std::move(state);
    const std::size_t shownCount = m_state.results.filledSlots();
    m_view.setScrollMaximum(scrollMaximum(shownCount));
    m_view.setScrollPosition(0);
    m_scrollOffset = static_cast<std::size_t>(m_view.scrollPosition());
    drawRows();
    m_view.showResultsUpToDate();
}

void ResultGrid::scrollChanged()
{
    m_scrollOffset = static_cast<std::size_t>(m_view.scrollPosition());
    drawRows();
}

void ResultGrid::drawRows()
{
    const bool metric = m_view.pitchIsMetric();
    for (int row = 0; row < kGridRows; ++row) {
        const std::size_t slot = m_scrollOffset + static_cast<std::size_t>(row);
        m_view.setRowTexts(row, Draw_row(m_state.results, slot, metric));
    }
}

} // namespace results
