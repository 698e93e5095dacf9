// The calculation state and its entry point: from a gear list, a lead screw, a unit and a
// pitch to the cleaned, ordered table of change-gear trains within +/-0.5 % of the pitch.
#pragma once

#include "calculation/exact_inputs.h"
#include "calculation/lathe.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace calculation {

inline constexpr std::size_t kGearSlots = 24;
// The display shows at most this many trains, slots 0 to 100.
inline constexpr std::size_t kResultSlots = 101;

// Tooth counts of the user's gears; 0 marks an empty slot.
using Gear_list = std::array<double, kGearSlots>;

// One slot of the result table. B and C are 0 for a two-gear train; A is 0 for an empty slot.
struct Train
{
    double A = 0;
    double B = 0;
    double C = 0;
    double D = 0;
    double Ratio = 0; // threads per inch produced / Target_tpi
    // Threads per inch produced; cleared to 0.000005, not 0, as the metric pitch divides by it.
    double Real_tpi = 0.000005;
    // Cuts the wanted lead exactly in rational arithmetic; set for the trains shown.
    bool exact = false;
    // Teeth of a short form's idler on a lathe whose distance is known; 0 otherwise.
    double idler = 0;

    bool isFilled() const { return A > 0; }
};

// The trains found, best first once the calculation is done. Only the stored slots are held;
// any slot past them reads as cleared.
struct Result_table
{
    std::vector<Train> trains;

    const Train &slot(std::size_t index) const;
    std::size_t filledSlots() const;
};

// Inches per turn of the two lead screws the window offers: 1.5 mm and 16 TPI.
inline constexpr double kMetricLeadScrewIn = 1.5 / 25.4;
inline constexpr double kInchLeadScrewIn = 0.0625;

// The threads per inch a train may cut, as factors of the target's.
struct Tpi_band
{
    double low = 0.995;
    double high = 1.005;
};

// +/-0.5 %: the trains shown.
inline constexpr Tpi_band kShownBand{};

struct Calculation_inputs
{
    Gear_list gears{};
    double leadScrewIn = kMetricLeadScrewIn; // inches the carriage moves per lead-screw turn
    bool pitchIsMetric = true;               // pitch in mm; otherwise threads per inch
    double pitch = 0;
    // The lead is this many pitches: a thread of several starts.
    double starts = 1;
    // Without them no train counts as exact (a pitch with pi in it has none).
    std::optional<Exact_inputs> exact = std::nullopt;
    // With a distance its mounting test takes the place of the built-in fit rules.
    Lathe lathe = {};
    // A narrower band finds the same first trains sooner, where it holds any.
    Tpi_band band = kShownBand;
    // Whether the trains that do not mount on the lathe are counted; a chart needs none.
    bool countsUnmounted = true;
};

struct Calculation_state
{
    Gear_list gears{};
    Result_table results;
    double Lead_screw_in = 0; // inches per lead-screw turn
    double Target_tpi = 0;
    double Tpi_low = 0;
    double Tpi_high = 0;
    // Trains the search counted, immediate repeats not, before any clean-up; what the
    // display shows is counted apart, as the filled slots of results.
    std::size_t Result_count = 0;
    // Trains in the band, mirrors counted once, that do not mount on the lathe; 0 where the
    // inputs do not ask for them.
    std::size_t unmountedTrains = 0;
};

// Runs every stage in order; the returned state holds at most kResultSlots trains.
Calculation_state Run_calculation(const Calculation_inputs &inputs);

// The Target_tpi that a calculation of these inputs sets, without the search.
double Target_tpi_of(const Calculation_inputs &inputs);

struct Calculation_buffers;

// Runs one calculation after another, keeping its buffers between them, and the search
// tables while the gear list stays the same.
class Calculator
{
public:
    Calculator();
    ~Calculator();
    Calculator(Calculator &&) noexcept;
    Calculator &operator=(Calculator &&) noexcept;

    const Calculation_state &run(const Calculation_inputs &inputs);

private:
    Calculation_state m_state;
    std::unique_ptr<Calculation_buffers> m_buffers;
};

} // namespace calculation
