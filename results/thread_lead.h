// A thread's lead over its starts, and a pitch or lead with its unit, for the grid and the card.
#pragma once

#include <QString>

namespace results {

// The lead that starts of pitch make, in the pitch's unit: per inch, pitch / starts.
double leadOf(double pitch, double starts, bool pitchIsMetric);
// A pitch or lead with its unit: "2.5 mm", or "5.5 /inch" in the per-inch caption given.
QString pitchWithUnit(double pitch, bool pitchIsMetric, const QString &perInch);
// A pitch's figure with its unit in the caption language: "1.25 mm", "20 TPI".
QString pitchInWords(const QString &figure, bool pitchIsMetric);

} // namespace results
