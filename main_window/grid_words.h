// What the result grid says in words: the tooltips of its boxes, and what results left on view
// after a change were calculated for.
#pragma once

#include "calculation/result_table.h"
#include "main_window/captions.h"

#include <QString>

namespace main_window {

// "exact", or the lead error in µm over lengthMm of thread.
QString deviationTip(const calculation::Train &train, double lengthMm);
// The real pitch, the lead over the starts, in the unit the grid does not show.
QString realPitchTip(const calculation::Train &train, double starts, bool gridIsMetric);

// The lead that several starts of pitch make: "2 starts: lead 3 mm", or "2 starts: lead 5.5
// /inch" in the per-inch caption given.
QString startsLeadText(double starts, double pitch, bool pitchIsMetric, const QString &perInch);

// The captions a sentence about the results on view is worded in.
struct ShownCaptions
{
    QString leadScrew; // the chosen lead screw's option, "1.5 mm" or "16 Tpi"
    QString perInch;   // the per-inch unit's option, "/inch"
    QString calculate; // the command that brings the grid up to date
};

// The idler of a simple train on a lathe whose distance is known; empty for any other train.
QString idlerTip(const calculation::Train &train);

// How many trains within the band were left out for not mounting on the lathe so named.
QString unmountedText(std::size_t count, const QString &latheName);

QString shownForText(const calculation::Calculation_inputs &inputs, const ShownCaptions &captions);

} // namespace main_window
