// What the results on view were calculated for, and what the window says of them: the grid
// dimmed once an input changes, with a line saying what it still shows; the line that says why
// no train shows; the tips of the rows.
#pragma once

#include "calculation/result_table.h"
#include "window_layout/window_controls.h"

#include <QString>

#include <optional>

class QWidget;

namespace settings {
class GearSetModel;
}

namespace main_window {

class ResultGrid;
class WindowInputs;

class ShownResults
{
public:
    // The dimmed colour is the window's disabled text.
    ShownResults(const QWidget &window, const window_layout::WindowControls &controls,
                 const ResultGrid &grid, const settings::GearSetModel &model,
                 const WindowInputs &inputs);

    // The grid now shows the results of inputs, with that lead screw, on the lathe so named.
    void calculated(const calculation::Calculation_inputs &inputs,
                    const calculation::Exact_lead_screw &leadScrew, const QString &latheName);
    // None before the first calculation.
    const std::optional<calculation::Calculation_inputs> &inputs() const { return m_inputs; }

    // Before the first calculation there is nothing to dim, and start-up pays nothing for it.
    void showStale(bool stale);
    // No_result where no train is in the band; Unmounted instead where trains in it were left
    // out for not mounting. Never both.
    void showWhyNoTrain();
    void setRowTips(int row);
    // The lines and tips again, in the caption language now installed.
    void reword();
    void rewordTips();

private:
    void showShownFor();

    const QWidget &m_window;
    const window_layout::WindowControls &m_controls;
    const ResultGrid &m_grid;
    const settings::GearSetModel &m_model;
    const WindowInputs &m_readInputs;
    std::optional<calculation::Calculation_inputs> m_inputs;
    calculation::Exact_lead_screw m_leadScrew;
    QString m_latheName;
    bool m_dimmed = false;
};

} // namespace main_window
