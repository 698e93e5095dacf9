/*
 * Ranks the ratios a gear list can give and keeps the smallest that can be mounted. everyTrain
 * collects the candidates, Finest_feeds sorts them by ratio and then by tooth counts, and mounts
 * judges them in that order. Judging waits for the sorted walk, so trains past the last feed
 * wanted are never tested.
 */
#include "calculation/feeds.h"

#include "calculation/fit_rules.h"
#include "calculation/train_mount.h"

#include <algorithm>
#include <tuple>

namespace calculation {

namespace {

struct Candidate
{
    double ratio;
    Train train;
};

std::vector<Candidate> everyTrain(const Gear_list &gears)
{
    std::vector<Candidate> trains;
    const std::size_t n = gears.size();
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = 0; b < n; ++b)
            for (std::size_t c = 0; c < n; ++c)
                for (std::size_t d = 0; d < n; ++d) {
                    // The slots must differ, not the tooth counts: two 40-tooth gears in two slots
                    // can both be used.
                    if (a == b || a == c || a == d || b == c || b == d || c == d)
                        continue;
                    const double A = gears[a], B = gears[b], C = gears[c], D = gears[d];
                    if (A <= 0 || B <= 0 || C <= 0 || D <= 0)
                        continue;
                    if (B == C)
                        trains.push_back({A / D, Train{A, 0, 0, D}});
                    else
                        trains.push_back({(A * C) / (B * D), Train{A, B, C, D}});
                }
    return trains;
}

bool mounts(Train &train, const Gear_list &gears, const Lathe &lathe)
{
    // A short form has 0 for B and C, so these rules only ask at least 18 teeth of its A and D.
    if (!lathe.distance)
        return Broken_fit_rule(train) == 0;
    const Mount_verdict verdict = Mount_train(train, gears, lathe);
    if (verdict.status != Mount_status::Mounts)
        return false;
    train.idler = verdict.idler.value_or(0);
    return true;
}

} // namespace

std::vector<Feed> Finest_feeds(const Gear_list &gears, double leadScrewIn, const Lathe &lathe,
                               std::size_t count)
{
    std::vector<Candidate> trains = everyTrain(gears);
    auto order = [](const Candidate &c) {
        return std::tuple(c.ratio, c.train.A, c.train.B, c.train.C, c.train.D);
    };
    std::sort(trains.begin(), trains.end(),
              [&](const Candidate &x, const Candidate &y) { return order(x) < order(y); });
    std::vector<Feed> feeds;
    for (Candidate &c : trains) {
        if (feeds.size() == count)
            break;
        // Trains of one ratio stand together after the sort: 20 / 80 and (20 x 30) / (40 x 60) are
        // both 0.25. Where the first of them does not mount, feeds does not hold the ratio yet and
        // the next is tried.
        if (!feeds.empty() && feeds.back().inchesPerTurn == c.ratio * leadScrewIn)
            continue;
        if (!mounts(c.train, gears, lathe))
            continue;
        feeds.push_back({c.train, c.ratio * leadScrewIn * 25.4, c.ratio * leadScrewIn});
    }
    return feeds;
}

} // namespace calculation
