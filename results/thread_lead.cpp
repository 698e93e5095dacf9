/*
 * Works out a lead from pitch and starts, and sets a pitch's unit after its figure.
 */
#include "results/thread_lead.h"

#include "results/number_format.h"
#include "results/wording.h"

namespace results {

double leadOf(double pitch, double starts, bool pitchIsMetric)
{
    // Two starts double the advance per turn: 1.5 mm becomes 3 mm, and 20 per inch becomes 10 per
    // inch. For an inch pitch, starts must not be 0.
    return pitchIsMetric ? pitch * starts : pitch / starts;
}

QString pitchWithUnit(double pitch, bool pitchIsMetric, const QString &perInch)
{
    return formatNumber(pitch) + QLatin1Char(' ') +
           (pitchIsMetric ? QStringLiteral("mm") : perInch);
}

namespace {

constexpr Wording kMillimetres{QT_TRANSLATE_NOOP("gearcalc", "%1 mm")};
constexpr Wording kPerInch{QT_TRANSLATE_NOOP("gearcalc", "%1 TPI")};

} // namespace

QString pitchInWords(const QString &figure, bool pitchIsMetric)
{
    return shown(pitchIsMetric ? kMillimetres : kPerInch).arg(figure);
}

} // namespace results
