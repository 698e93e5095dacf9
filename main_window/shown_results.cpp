/*
 * Remembers the inputs, lead screw and lathe name of the last calculation and words the window's
 * remarks from them. Until calculated() has stored inputs, the rows are not dimmed and the lines
 * stay hidden. The trains come from the grid, so it must hold the new state before the lines and
 * tips are refreshed. After a language change, reword() builds the same remarks again.
 */
#include "main_window/shown_results.h"

#include "main_window/grid_words.h"
#include "main_window/result_grid.h"
#include "main_window/window_inputs.h"
#include "settings/set_lathe.h"
#include "window_shared/lathe_words.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace main_window {

ShownResults::ShownResults(const QWidget &window, const window_layout::WindowControls &controls,
                           const ResultGrid &grid, const settings::GearSetModel &model,
                           const WindowInputs &inputs)
    : m_window(window), m_controls(controls), m_grid(grid), m_model(model), m_readInputs(inputs)
{
}

void ShownResults::calculated(const calculation::Calculation_inputs &inputs,
                              const calculation::Exact_lead_screw &leadScrew,
                              const QString &latheName)
{
    m_inputs = inputs;
    m_leadScrew = leadScrew;
    m_latheName = latheName;
}

void ShownResults::showStale(bool stale)
{
    const bool dim = stale && m_inputs;
    m_controls.Shown_for->setVisible(dim);
    // Comes before the early return, so the line is worded afresh even when the dimming stays as
    // it is.
    showShownFor();
    if (dim == m_dimmed)
        return;
    m_dimmed = dim;
    QPalette dimmed;
    dimmed.setColor(QPalette::Text, m_window.palette().color(QPalette::Disabled, QPalette::Text));
    // An empty palette drops the box's own colours, so it inherits the window's again; the early
    // return above spares all the boxes this work when nothing changes.
    for (const auto &row : m_controls.rows)
        for (QLineEdit *box : row)
            box->setPalette(dim ? dimmed : QPalette());
}

void ShownResults::showShownFor()
{
    if (!m_inputs)
        return;
    // The captions are taken as they read now, while the values are those of the calculation, not
    // what the window holds at present.
    const ShownCaptions captions{m_readInputs.leadScrew(m_inputs->leadScrewIn, m_leadScrew).caption,
                                 m_controls.Impe->text(), m_controls.Calcul->text()};
    m_controls.Shown_for->setText(shownForText(*m_inputs, captions));
}

void ShownResults::showWhyNoTrain()
{
    const calculation::Calculation_state &state = m_grid.state();
    // With no results and 3 unmounted trains, the Unmounted line shows alone. With 5 results and 3
    // unmounted it shows too, since its test does not look at the result count.
    const std::size_t unmounted = m_inputs ? state.unmountedTrains : 0;
    m_controls.No_result->setVisible(m_inputs && state.Result_count == 0 && unmounted == 0);
    m_controls.Unmounted->setVisible(unmounted > 0);
    if (unmounted > 0)
        m_controls.Unmounted->setText(
            unmountedText(unmounted, window_shared::latheName(m_latheName)));
}

void ShownResults::setRowTips(int row)
{
    const calculation::Train *train = m_grid.trainInRow(row);
    const auto &boxes = m_controls.rows[static_cast<std::size_t>(row)];
    QLineEdit *marge = boxes[static_cast<std::size_t>(window_layout::RowBox::Marge)];
    QLineEdit *realPitch = boxes[static_cast<std::size_t>(window_layout::RowBox::Real_pitch)];
    const QString idler = train ? idlerTip(*train) : QString();
    // Set for blank rows as well, with an empty text, so that no tip remains from a train shown
    // there before.
    for (window_layout::RowBox stud :
         {window_layout::RowBox::Gear_B, window_layout::RowBox::Gear_C})
        boxes[static_cast<std::size_t>(stud)]->setToolTip(idler);
    if (!train) {
        marge->setToolTip({});
        realPitch->setToolTip({});
        return;
    }
    // A wrong length is said where the lathe is read; the tip meanwhile takes the default.
    const results::LatheReading lathe = settings::latheOf(m_model);
    const double length = lathe.error ? calculation::kLeadErrorLengthMm : lathe.lathe.lengthMm;
    marge->setToolTip(deviationTip(*train, length));
    // Takes the unit the row was drawn in, not the button's, so that tip and box agree after a
    // unit switch without a redraw.
    realPitch->setToolTip(realPitchTip(*train, m_grid.starts(), m_grid.rowsAreMetric()));
}

void ShownResults::reword()
{
    rewordTips();
    showShownFor();
    showWhyNoTrain();
}

// Before the first calculation the rows are blank and have no tips to reword.
void ShownResults::rewordTips()
{
    if (!m_inputs)
        return;
    for (int row = 0; row < window_layout::kGridRows; ++row)
        setRowTips(row);
}

} // namespace main_window
