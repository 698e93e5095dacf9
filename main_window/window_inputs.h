// The main window's inputs read for a calculation or the chart, each refusal worded, and the
// lead-screw options kept in step with the set's lathe.
#pragma once

#include "calculation/result_table.h"
#include "main_window/input_errors.h"
#include "window_layout/window_controls.h"

#include <QString>

#include <optional>

namespace chart_dialog {
struct ChartSource;
}
namespace settings {
class GearSetModel;
}
namespace threads {
struct Thread;
}

namespace main_window {

// What was read, or why nothing could be.
template <typename Value> struct Reading
{
    std::optional<Value> value;
    InputErrorMessage refusal; // where value is empty
};

struct LeadScrewChoice
{
    double inches;
    calculation::Exact_lead_screw exact;
    QString caption; // the option's own where it is one of the two
};

class WindowInputs
{
public:
    WindowInputs(const settings::GearSetModel &model,
                 const window_layout::WindowControls &controls);

    // The 24 gear texts of the set on view; the first that reads as no tooth count is refused.
    Reading<calculation::Gear_list> gearList() const;
    Reading<calculation::Lathe> lathe() const;
    // The lathe's lead screw where it has one, else the option chosen.
    LeadScrewChoice leadScrew() const;
    // A lead screw named as the options name theirs.
    LeadScrewChoice leadScrew(double inches, const calculation::Exact_lead_screw &exact) const;
    // In the order gear list, lathe, pitch, starts; the first refusal is the one given. A thread
    // named in the pitch box gives the pitch, its unit and its exact decimal; a text that is no
    // number and names none is refused with the names near it.
    Reading<calculation::Calculation_inputs>
    calculationInputs(const threads::Thread *named = nullptr) const;
    // What the chart is drawn for: the gear list, the lead screw and, where it has a distance,
    // the set's lathe.
    Reading<chart_dialog::ChartSource> chartSource() const;
    // The starts and pitch as typed, while both read and the starts are more than one.
    std::optional<QString> startsLeadText() const;

    // The options show the lathe's lead screw where it is one of theirs, else LSP_other does,
    // with neither option checked; a set without one after one with another gets the stored
    // choice back.
    void showLatheLeadScrew() const;

private:
    const settings::GearSetModel &m_model;
    const window_layout::WindowControls &m_controls;
};

} // namespace main_window
