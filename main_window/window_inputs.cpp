/*
 * Gathers what a calculation or a chart needs from the window's controls and the gear set's model.
 * The combined readers ask for the gear list and the lathe first and hand on the first refusal
 * unchanged. The lead screw has no refusal: where the lathe gives none that reads, the checked
 * option decides. Nothing is kept between calls, so each result reflects the controls and the
 * model at that moment; both are held by reference and must outlive the object.
 */
#include "main_window/window_inputs.h"

#include "chart/threading_chart.h"
#include "chart_dialog/chart_texts.h"
#include "main_window/grid_words.h"
#include "results/echoed_text.h"
#include "results/gear_texts.h"
#include "results/number_input.h"
#include "results/pitch_names.h"
#include "settings/gear_set_model.h"
#include "settings/set_lathe.h"
#include "threads/catalogue.h"
#include "window_shared/lathe_words.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace main_window {

WindowInputs::WindowInputs(const settings::GearSetModel &model,
                           const window_layout::WindowControls &controls)
    : m_model(model), m_controls(controls)
{
}

Reading<calculation::Gear_list> WindowInputs::gearList() const
{
    const results::GearListConversion read = results::textsToGearList(m_model.gearTexts());
    if (!read.ok())
        return {std::nullopt,
                inputErrorMessage(read.error->position, read.error->text, read.error->error)};
    return {read.gears, {}};
}

Reading<calculation::Lathe> WindowInputs::lathe() const
{
    const results::LatheReading lathe = settings::latheOf(m_model);
    if (!lathe.error)
        return {lathe.lathe, {}};
    // The fault is worded from the texts as shown, so the message quotes what the user sees in the
    // lathe's fields.
    return {std::nullopt,
            latheErrorMessage(window_shared::latheFault(lathe, m_model.shownLatheTexts()))};
}

LeadScrewChoice WindowInputs::leadScrew() const
{
    const results::LatheReading lathe = settings::latheOf(m_model);
    // readLathe keeps a lead screw that failed to read, with its error set, so its presence alone
    // does not make its figures usable.
    if (lathe.leadScrew && !lathe.leadScrew->error)
        return leadScrew(lathe.leadScrew->inches, lathe.leadScrew->exact);
    // Only mm is asked: with neither option checked, the inch lead screw is taken.
    const bool metric = m_controls.mm->isChecked();
    return leadScrew(metric ? calculation::kMetricLeadScrewIn : calculation::kInchLeadScrewIn,
                     metric ? calculation::kMetricLeadScrew : calculation::kInchLeadScrew);
}

LeadScrewChoice WindowInputs::leadScrew(double inches,
                                        const calculation::Exact_lead_screw &exact) const
{
    // An exact comparison of doubles, which holds because the options' lead screws carry these
    // very constants. A value that differs even in its last bit is named from its figures instead.
    if (inches == calculation::kMetricLeadScrewIn)
        return {inches, exact, m_controls.mm->text()};
    if (inches == calculation::kInchLeadScrewIn)
        return {inches, exact, m_controls.tpi->text()};
    return {inches, exact,
            window_shared::leadScrewName({inches, exact, std::nullopt, std::nullopt})};
}

Reading<calculation::Calculation_inputs>
WindowInputs::calculationInputs(const threads::Thread *named) const
{
    calculation::Calculation_inputs inputs;
    const Reading<calculation::Gear_list> gears = gearList();
    if (!gears.value)
        return {std::nullopt, gears.refusal};
    inputs.gears = *gears.value;
    const Reading<calculation::Lathe> lathe = this->lathe();
    if (!lathe.value)
        return {std::nullopt, lathe.refusal};
    inputs.lathe = *lathe.value;
    // Taken after the lathe has been read, so a lathe that is refused never gets as far as falling
    // back on the option.
    const LeadScrewChoice chosen = leadScrew();
    inputs.leadScrewIn = chosen.inches;
    // Provisional for a named thread, whose own unit replaces it below; a typed pitch is read in
    // this unit.
    inputs.pitchIsMetric = m_controls.Metr->isChecked();
    const QString pitchText = m_controls.Pitch->text();
    if (named) {
        // The thread's pitch stands in for the pitch box, whose text is then not read; the starts
        // still come from their box.
        const calculation::Calculation_inputs thread = chart::threadInputs(
            *named, inputs.gears, inputs.leadScrewIn, chosen.exact, inputs.lathe);
        inputs.pitchIsMetric = thread.pitchIsMetric;
        inputs.pitch = thread.pitch;
        inputs.exact = thread.exact;
    } else {
        const results::NumberConversion pitch =
            results::textToPitch(pitchText, inputs.pitchIsMetric);
        // A text that is no number may be a misspelt thread name, so it gets its own message
        // before the general one, which would otherwise catch it too.
        if (pitch.error == results::NumberError::NotANumber)
            return {std::nullopt, unknownThreadMessage(pitchText)};
        if (!pitch.ok())
            return {std::nullopt, inputErrorMessage(std::nullopt, pitchText, *pitch.error)};
        inputs.pitch = pitch.value;
        // The exact inputs are set only where the typed pitch has an exact decimal; otherwise the
        // calculation gets the doubles alone.
        if (const auto exactPitch = results::textToExactDecimal(pitchText))
            inputs.exact = calculation::Exact_inputs{chosen.exact, *exactPitch};
    }
    const QString startsText = m_controls.Starts->text();
    const results::NumberConversion starts = results::textToStarts(startsText);
    if (!starts.ok())
        return {std::nullopt, startsErrorMessage(startsText, *starts.error)};
    inputs.starts = starts.value;
    return {inputs, {}};
}

Reading<chart_dialog::ChartSource> WindowInputs::chartSource() const
{
    const Reading<calculation::Gear_list> gears = gearList();
    if (!gears.value)
        return {std::nullopt, gears.refusal};
    const Reading<calculation::Lathe> lathe = this->lathe();
    if (!lathe.value)
        return {std::nullopt, lathe.refusal};
    const LeadScrewChoice chosen = leadScrew();
    // The shop page names the lathe and its idlers only where the set's lathe has a distance.
    std::optional<chart_dialog::ChartLathe> chartLathe;
    if (lathe.value->distance)
        chartLathe = chart_dialog::ChartLathe{
            window_shared::latheName(m_model.latheText(calculation::Lathe_field::Name)),
            *lathe.value};
    return {chart_dialog::ChartSource{*gears.value,
                                      chosen.inches,
                                      chosen.exact,
                                      chosen.caption,
                                      chartLathe,
                                      m_model.shownLatheTexts(),
                                      {}},
            {}};
}

std::optional<QString> WindowInputs::startsLeadText() const
{
    const results::NumberConversion starts = results::textToStarts(m_controls.Starts->text());
    // A single start has a lead equal to its pitch and so nothing to tell; two starts at 1.5 mm
    // advance 3 mm per turn.
    if (!starts.ok() || starts.value <= 1)
        return std::nullopt;
    const QString pitchText = m_controls.Pitch->text();
    // A thread by name is cut in its own unit, as Calculate will choose it.
    const results::PitchText read = results::readPitchText(pitchText);
    if (read.name.found()) {
        // A name that fits several threads takes the first of them.
        const threads::Thread &thread = *read.name.threads.front();
        // The namespace is spelt out because the member function of the same name, which takes no
        // arguments, hides the free one inside this class.
        return main_window::startsLeadText(
            starts.value, thread.pitch, threads::Pitch_is_metric(thread), m_controls.Impe->text());
    }
    const bool metric = m_controls.Metr->isChecked();
    const results::NumberConversion pitch = results::textToPitch(pitchText, metric);
    if (!pitch.ok())
        return std::nullopt;
    return main_window::startsLeadText(starts.value, pitch.value, metric, m_controls.Impe->text());
}

void WindowInputs::showLatheLeadScrew() const
{
    QRadioButton *metric = m_controls.mm;
    QRadioButton *perInch = m_controls.tpi;
    const bool other = settings::hasOtherLeadScrew(m_model);
    m_controls.LSP_other->setVisible(other);
    if (!other) {
        // An option already checked is kept. Only an empty pair is filled from the model, with tpi
        // for a stored 2 and mm for anything else. setChecked emits no clicked signal, so a
        // handler connected to clicks does not write this back to the model.
        if (!metric->isChecked() && !perInch->isChecked())
            (m_model.choiceReadsAs(settings::Choice::LeadScrew, 2) ? perInch : metric)
                ->setChecked(true);
        return;
    }
    // Neither option, which an exclusive pair allows only while it is not exclusive.
    for (QRadioButton *option : {metric, perInch}) {
        option->setAutoExclusive(false);
        option->setChecked(false);
        // Without this the two would stay independent, and later clicks could leave both checked.
        option->setAutoExclusive(true);
    }
    const results::LatheReading lathe = settings::latheOf(m_model);
    // A lead screw that reads is shown by name, any other as its text, escaped and cut. The
    // field's enum value is the index, so the shown texts must keep the order of Lathe_field and
    // include this entry.
    m_controls.LSP_other->setText(lathe.leadScrew && !lathe.leadScrew->error
                                      ? window_shared::leadScrewName(*lathe.leadScrew)
                                      : results::echoedText(m_model.shownLatheTexts().at(
                                            int(calculation::Lathe_field::LeadScrew))));
}

} // namespace main_window
