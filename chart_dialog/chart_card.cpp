/*
 * Builds the train card's data for a chart row from its best train. The train is looked up by its
 * four gears in a full calculation of the same thread, made with the source's gears, lead screw
 * and lathe, and its place there becomes the card's number.
 */
#include "chart_dialog/chart_card.h"

#include <algorithm>

namespace chart_dialog {

namespace {

bool sameGears(const calculation::Train &a, const calculation::Train &b)
{
    return a.A == b.A && a.B == b.B && a.C == b.C && a.D == b.D;
}

// The chart searches a narrower band first; the grid's numbers are those of the whole band.
int numberAmongAll(const calculation::Train &train, const chart::StandardPitch &thread,
                   const ChartSource &source)
{
    calculation::Calculator calculator;
    const calculation::Result_table &all =
        calculator
            .run(chart::rowInputs(thread, source.gears, source.leadScrewIn, source.exactLeadScrew,
                                  calculationLathe(source)))
            .results;
    const auto filled = all.trains.begin() + static_cast<std::ptrdiff_t>(all.filledSlots());
    const auto found = std::find_if(all.trains.begin(), filled, [&](const calculation::Train &t) {
        return sameGears(t, train);
    });
    // Numbers count from 1, so slot 0 gives 1. A train that is not among the filled slots gets the
    // number after the last: 41 when 40 are filled.
    return static_cast<int>(std::min(found, filled) - all.trains.begin()) + 1;
}

} // namespace

std::optional<train_card::CardSource> chartRowCard(const chart::ChartRow &row,
                                                   const ChartSource &source)
{
    if (!row.best)
        return std::nullopt;
    const chart::StandardPitch &thread = row.thread;
    return train_card::CardSource{*row.best,       numberAmongAll(*row.best, thread, source),
                                  source.gears,    1,
                                  thread.pitch,    thread.pitchIsMetric,
                                  perInchCaption()};
}

} // namespace chart_dialog
