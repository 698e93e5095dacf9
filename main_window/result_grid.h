// The nine-row result grid and its paging: which texts each row shows and how far the bar runs.
#pragma once

#include "calculation/result_table.h"
#include "window_layout/grid_rows.h"

#include <QLocale>
#include <QString>

#include <array>
#include <cstddef>

namespace main_window {

using RowTexts = std::array<QString, window_layout::kRowBoxes>;

// What the grid needs of the window; the window supplies the widgets.
class GridView
{
public:
    virtual ~GridView() = default;

    // Setting the range or position may call back into ResultGrid::scrollChanged().
    virtual void setScrollMaximum(int maximum) = 0;
    virtual void setScrollPosition(int position) = 0;
    virtual int scrollPosition() const = 0;
    // Read at drawing time, so a unit switch shows at the next redraw.
    virtual bool pitchIsMetric() const = 0;
    virtual void setRowTexts(int row, const RowTexts &texts) = 0;
    virtual void showResultsUpToDate() = 0;
};

// The texts of a grid row for one slot; all blank for an empty slot or one past slot 100. With
// several starts the real pitch is the real lead divided by the starts, as the heading says.
RowTexts Draw_row(const calculation::Result_table &table, std::size_t slot, bool pitchIsMetric,
                  double starts, const QLocale &locale = QLocale());

// The threads per inch of one start's pitch: a lead of realTpi cut with starts starts.
double pitchTpi(double realTpi, double starts);

// Holds the last calculation's state and the slot shown in the first row.
class ResultGrid
{
public:
    explicit ResultGrid(GridView &view) : m_view(view) {}

    // The state's trains cut a lead of starts pitches.
    void Show_results(calculation::Calculation_state state, double starts);
    void scrollChanged();

    const calculation::Calculation_state &state() const { return m_state; }
    // The train that grid row 0 to 8 shows; none for a blank row.
    const calculation::Train *trainInRow(int row) const;
    // The unit the rows on view give the real pitch in, which a unit switch leaves as it is.
    bool rowsAreMetric() const { return m_rowsAreMetric; }
    double starts() const { return m_starts; }

private:
    void drawRows();

    GridView &m_view;
    calculation::Calculation_state m_state;
    std::size_t m_scrollOffset = 0;
    bool m_rowsAreMetric = true;
    double m_starts = 1;
};

} // namespace main_window
