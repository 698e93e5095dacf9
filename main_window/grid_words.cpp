/*
 * Words the grid's tooltips and the lines about its results from figures the caller passes in;
 * nothing here keeps state. The templates are constants only marked for translation, and shown()
 * turns one into text each time a function runs. Numbers go through the results formatters before
 * they fill the places.
 */
#include "main_window/grid_words.h"

#include "calculation/train_mount.h"
#include "main_window/result_grid.h"
#include "results/number_format.h"
#include "results/thread_lead.h"
#include "results/train_texts.h"
#include "results/wording.h"

namespace main_window {

namespace {

using results::Wording;

constexpr Wording kLeadError{QT_TRANSLATE_NOOP("gearcalc", "%1 µm over %2 mm")};
// %1 the pitch and its unit, %2 the lead screw, %3 the command.
constexpr Wording kShownFor{
    QT_TRANSLATE_NOOP("gearcalc", "Shown: %1 on the %2 lead screw; press %3")};
// %1 the starts, %2 the pitch and its unit.
constexpr Wording kSeveralStarts{QT_TRANSLATE_NOOP("gearcalc", "%1 starts of %2")};
// %1 the starts, %2 the lead and its unit.
constexpr Wording kStartsLead{QT_TRANSLATE_NOOP("gearcalc", "%1 starts: lead %2")};
constexpr Wording kIdler{QT_TRANSLATE_NOOP("gearcalc", "Idler on the stud: %1")};
// %1 the lathe's name.
constexpr Wording kOneUnmounted{
    QT_TRANSLATE_NOOP("gearcalc", "1 train within 0.5 % does not mount on %1")};
// %1 the count, %2 the lathe's name.
constexpr Wording kUnmounted{
    QT_TRANSLATE_NOOP("gearcalc", "%1 trains within 0.5 % do not mount on %2")};

} // namespace

QString idlerTip(const calculation::Train &train)
{
    // An idler of 0 stands for none, and the empty text then means no tip.
    if (train.idler == 0)
        return {};
    return shown(kIdler).arg(results::formatNumber(train.idler));
}

QString unmountedText(std::size_t count, const QString &latheName)
{
    // The singular has its own template, whose %1 is the lathe's name and not the count.
    if (count == 1)
        return shown(kOneUnmounted).arg(latheName);
    // The name goes in last, so a percent sign in it cannot be taken for a place still to fill.
    return shown(kUnmounted).arg(count).arg(latheName);
}

QString deviationTip(const calculation::Train &train, double lengthMm)
{
    if (train.exact)
        return shown(results::kExact);
    return shown(kLeadError)
        .arg(results::formatLeadError(calculation::Lead_error_um(train, lengthMm)),
             results::formatNumber(lengthMm));
}

QString realPitchTip(const calculation::Train &train, double starts, bool gridIsMetric)
{
    // The opposite unit is chosen on purpose: a metric grid gets a per-inch tip, and the reverse.
    const bool tipIsMetric = !gridIsMetric;
    return results::pitchInWords(
        results::formatRealPitch(pitchTpi(train.Real_tpi, starts), tipIsMetric), tipIsMetric);
}

QString startsLeadText(double starts, double pitch, bool pitchIsMetric, const QString &perInch)
{
    // In mm the lead grows with the starts, 2 of 1.5 mm making 3 mm; per inch it shrinks, 2 of 11
    // making 5.5.
    const QString lead = results::pitchWithUnit(results::leadOf(pitch, starts, pitchIsMetric),
                                                pitchIsMetric, perInch);
    return shown(kStartsLead).arg(results::formatNumber(starts), lead);
}

QString shownForText(const calculation::Calculation_inputs &inputs, const ShownCaptions &captions)
{
    const QString unit = inputs.pitchIsMetric ? QStringLiteral("mm") : captions.perInch;
    QString pitch = results::formatNumber(inputs.pitch) + QLatin1Char(' ') + unit;
    // Several starts wrap the pitch before it enters the sentence: 2 starts at 1.5 mm read "2
    // starts of 1.5 mm", while a single start leaves "1.5 mm".
    if (inputs.starts > 1)
        pitch = shown(kSeveralStarts).arg(results::formatNumber(inputs.starts), pitch);
    return shown(kShownFor).arg(pitch, captions.leadScrew, captions.calculate);
}

} // namespace main_window
