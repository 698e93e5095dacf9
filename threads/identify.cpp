/*
 * Scans the whole catalogue once, keeps the threads of near pitch and sorts them by closeness; the
 * results point into the catalogue's own table.
 */
#include "threads/identify.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace threads {

std::vector<Identified_thread> Identify_thread(double pitchMm, std::optional<double> diameterMm)
{
    std::vector<Identified_thread> found;
    for (const Thread &t : Catalogue()) {
        if (t.diameterMm == 0)
            continue;
        // Relative to the measured pitch: 1.27 measured against a 1.25 mm thread gives -0.0157,
        // inside the band, reported as about -1.57 percent.
        const double difference = Pitch_mm(t) / pitchMm - 1;
        if (std::fabs(difference) <= kIdentifyBand)
            found.push_back({&t, difference * 100});
    }
    // Ties keep the catalogue's order, which puts the commoner series first.
    auto key = [&](const Identified_thread &i) {
        const double diameterGap = diameterMm ? std::fabs(i.thread->diameterMm - *diameterMm) : 0;
        return std::tuple(diameterGap, std::fabs(i.differencePercent), i.thread->diameterMm);
    };
    std::stable_sort(found.begin(), found.end(),
                     [&](const auto &a, const auto &b) { return key(a) < key(b); });
    return found;
}

} // namespace threads
