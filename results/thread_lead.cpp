#include "results/thread_lead.h"

#include "results/number_format.h"

namespace results {

double leadOf(double pitch, double starts, bool pitchIsMetric)
{
    return pitchIsMetric ? pitch * starts : pitch / starts;
}

QString pitchWithUnit(double pitch, bool pitchIsMetric, const QString &perInch)
{
    return formatNumber(pitch) + QLatin1Char(' ') +
           (pitchIsMetric ? QStringLiteral("mm") : perInch);
}

} // namespace results
