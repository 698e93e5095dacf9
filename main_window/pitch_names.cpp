/*
 * Turns the pitch box's text into standard threads and fills the line that reports them. Typing
 * fills the line from the text alone, while a finished calculation also supplies inputs, which
 * serve when the text is no name. The Identify button opens a dialog on the window's current
 * gears, lathe and lead screw, and a thread chosen there goes into the box and is calculated at
 * once.
 */
#include "main_window/pitch_names.h"

#include "identify_dialog/identify_dialog.h"
#include "main_window/window_inputs.h"
#include "results/pitch_names.h"
#include "threads/catalogue.h"
#include "window_layout/layout_zoom.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <string>

namespace main_window {

PitchNames::PitchNames(const PitchNameControls &controls, const WindowInputs &inputs,
                       const window_layout::LayoutZoom &zoom,
                       std::function<void(const InputErrorMessage &)> refuse,
                       std::function<void()> calculate, QWidget &window)
    : QObject(&window), m_controls(controls), m_inputs(inputs), m_zoom(zoom),
      m_refuse(std::move(refuse)), m_calculate(std::move(calculate)), m_window(window)
{
    // textChanged, unlike textEdited, also reports text set by code, so a name put in by the
    // identification is read as if typed.
    connect(&m_controls.pitch, &QLineEdit::textChanged, this, &PitchNames::pitchTyped);
    connect(&m_controls.identify, &QPushButton::clicked, this, &PitchNames::identifyClicked);
}

const threads::Thread *PitchNames::takeName()
{
    const results::PitchText read = results::readPitchText(m_controls.pitch.text());
    if (!read.name.found())
        return nullptr;
    // Where the text fits several threads, the first decides the unit and is the one returned.
    const threads::Thread *thread = read.name.threads.front();
    QRadioButton &unit = threads::Pitch_is_metric(*thread) ? m_controls.metric : m_controls.perInch;
    // As the user's own click would, so that the choice is stored.
    if (!unit.isChecked())
        unit.click();
    return thread;
}

void PitchNames::calculated(const calculation::Calculation_inputs &inputs)
{
    const results::PitchText read = results::readPitchText(m_controls.pitch.text());
    // Empty for a plain number, which sends showLine on to the threads of the calculated pitch.
    m_read = read.name.threads;
    m_calculated = inputs;
    showLine();
}

void PitchNames::retranslate()
{
    showLine();
}

// A name says what it reads as while it is typed; a number waits for Calculate.
void PitchNames::pitchTyped()
{
    m_read = results::readPitchText(m_controls.pitch.text()).name.threads;
    // Without this, a newly typed number would stand beside the threads of the previous
    // calculation's pitch.
    m_calculated.reset();
    showLine();
}

void PitchNames::showLine()
{
    QLabel &line = m_controls.threadNames;
    QString text;
    if (!m_read.empty()) {
        text = results::threadReadingText(m_read);
    } else if (m_calculated) {
        // As many names as the line holds, the rest said by "…".
        const QFontMetrics metrics(line.font());
        const auto names = [this](std::size_t most) {
            return results::pitchThreadsText(m_calculated->pitch, m_calculated->pitchIsMetric,
                                             most);
        };
        text = names(std::string::npos);
        // The full text's length is a starting count no smaller than the number of names: a
        // 40-character text starts at 40. The count then drops by one until the text fits the
        // label, and stops at one name even if that is still too wide.
        for (auto most = static_cast<std::size_t>(text.size());
             metrics.horizontalAdvance(text) > line.width() && most > 1; --most)
            text = names(most);
    }
    line.setText(text);
    line.setToolTip(text);
    line.setVisible(!text.isEmpty());
}

void PitchNames::identifyClicked()
{
    const Reading<calculation::Gear_list> gears = m_inputs.gearList();
    if (!gears.value)
        return m_refuse(gears.refusal);
    const Reading<calculation::Lathe> lathe = m_inputs.lathe();
    if (!lathe.value)
        return m_refuse(lathe.refusal);
    const LeadScrewChoice leadScrew = m_inputs.leadScrew();
    const identify_dialog::IdentifySource source{*gears.value, leadScrew.inches, leadScrew.exact,
                                                 *lathe.value};
    auto *dialog = new identify_dialog::IdentifyDialog(
        source,
        [this](const threads::Thread &thread) {
            // Setting the text runs pitchTyped first, so the line already shows the name when the
            // calculation starts.
            m_controls.pitch.setText(results::threadName(thread));
            m_calculate();
        },
        &m_window);
    // Each click builds a new dialog, which deletes itself on closing and takes its zoom
    // connection with it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setZoom(m_zoom.zoom());
    connect(&m_zoom, &window_layout::LayoutZoom::zoomChanged, dialog,
            &identify_dialog::IdentifyDialog::setZoom);
    dialog->open();
}

} // namespace main_window
