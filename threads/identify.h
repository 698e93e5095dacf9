// A thread named from a measurement: the length over a count of threads, and perhaps the
// outside diameter.
#pragma once

#include "threads/catalogue.h"

#include <optional>
#include <vector>

namespace threads {

// Threads whose pitch lies within this part of the measured one are offered.
inline constexpr double kIdentifyBand = 0.02;

struct Identified_thread
{
    const Thread *thread = nullptr;
    double differencePercent = 0; // of the thread's pitch from the measured one
};

// The threads within kIdentifyBand of the measured pitch, best first: nearest in diameter
// where one is measured, else nearest in pitch; worms are no bolts and are left out.
std::vector<Identified_thread> Identify_thread(double pitchMm,
                                               std::optional<double> diameterMm = std::nullopt);

} // namespace threads
