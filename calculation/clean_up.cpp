#include "calculation/stages.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <cmath>

namespace calculation {

namespace {

Gear_key gearsOf(const Train &t)
{
    return {t.A, t.B, t.C, t.D};
}

double errorOf(const Train &t)
{
    return std::fabs(t.Ratio - 1);
}

double toothSum(const Train &t)
{
    return t.A + t.B + t.C + t.D;
}

} // namespace

void Simplify_trains(Result_table &table)
{
    for (Train &t : table.trains) {
        if (t.A == t.B) {
            t.A = t.C;
            t.B = 0;
            t.C = 0;
        }
        if (t.B == t.C) {
            t.B = 0;
            t.C = 0;
        }
        if (t.C == t.D) {
            t.D = t.B;
            t.B = 0;
            t.C = 0;
        }
    }
}

void Remove_exact_duplicates(Result_table &table, Clean_up_buffers &buffers)
{
    Gear_key_set &kept = buffers.kept;
    kept.clear(table.trains.size());
    // A copy of the train just before goes without a look into the set, whether that one
    // stayed or went: the search and the simplification leave long runs of copies.
    Gear_key before{};
    bool first = true;
    std::erase_if(table.trains, [&](const Train &t) {
        const Gear_key gears = gearsOf(t);
        const bool copy = (!first && gears == before) || !kept.insert(gears);
        before = gears;
        first = false;
        return copy;
    });
}

void Keep_fit_trains(Result_table &table)
{
    std::erase_if(table.trains, [](const Train &t) { return Broken_fit_rule(t) != 0; });
}

namespace {

// A type of its own rather than a function, so that the sorts take it inline.
struct ComesBefore
{
    bool operator()(const Shown_order_key &a, const Shown_order_key &b) const
    {
        return a.error < b.error || (a.error == b.error && a.sizeThenPlace < b.sizeThenPlace);
    }
};

constexpr double kLargestPackedSum = 4294967295.0;

bool isPackedSum(double sum)
{
    return sum >= 0 && sum <= kLargestPackedSum &&
           static_cast<double>(static_cast<std::uint32_t>(sum)) == sum;
}

// Where the trains' tooth sums are whole numbers, as in practice, each gives its own rank,
// larger sums smaller ranks. False, leaving the keys unfinished, at the first other sum.
bool orderByWholeSums(const std::vector<Train> &trains, std::vector<Shown_order_key> &order)
{
    order.resize(trains.size());
    for (std::size_t p = 0; p < trains.size(); ++p) {
        const Train &t = trains[p];
        const double sum = toothSum(t);
        if (!isPackedSum(sum))
            return false;
        order[p] = {std::bit_cast<std::uint64_t>(errorOf(t)),
                    static_cast<std::uint64_t>(kLargestPackedSum - sum) << 32 | p};
    }
    return true;
}

// Otherwise the sums are ranked among themselves, larger sums first.
std::vector<std::uint64_t> &rankToothSums(const std::vector<Train> &trains,
                                          Clean_up_buffers &buffers)
{
    std::vector<double> &sums = buffers.toothSums;
    sums.clear();
    for (const Train &t : trains)
        sums.push_back(toothSum(t));
    std::vector<std::uint64_t> &ranks = buffers.sumRanks;
    ranks.clear();
    std::vector<double> distinct = sums;
    std::sort(distinct.begin(), distinct.end(), std::greater<>());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    for (const double sum : sums)
        ranks.push_back(static_cast<std::uint64_t>(
            std::lower_bound(distinct.begin(), distinct.end(), sum, std::greater<>()) -
            distinct.begin()));
    return ranks;
}

std::size_t placeOf(const Shown_order_key &key)
{
    return static_cast<std::size_t>(key.sizeThenPlace & 0xffffffffu);
}

// The two mirror tests in the order their stages run, on a train that meets the fit rules; a
// train that the first removes is not seen by the second.
bool isShown(const Train &t, Clean_up_buffers &buffers)
{
    if (buffers.keptByStageSwap.contains({t.C, t.D, t.A, t.B}))
        return false;
    buffers.keptByStageSwap.insert(gearsOf(t));
    if (buffers.kept.contains({t.A, t.D, t.C, t.B}))
        return false;
    buffers.kept.insert(gearsOf(t));
    return true;
}

} // namespace

void Order_and_keep_shown_trains(Result_table &table, Clean_up_buffers &buffers)
{
    const std::vector<Train> &trains = table.trains;
    std::vector<Shown_order_key> &order = buffers.shownOrder;
    if (!orderByWholeSums(trains, order)) {
        const std::vector<std::uint64_t> &sumRanks = rankToothSums(trains, buffers);
        for (std::size_t p = 0; p < trains.size(); ++p)
            order[p] = {std::bit_cast<std::uint64_t>(errorOf(trains[p])), sumRanks[p] << 32 | p};
    }
    buffers.kept.clear(trains.size());
    buffers.keptByStageSwap.clear(trains.size());
    std::vector<Train> &shown = buffers.trains;
    shown.clear();
    // Ordered a block at a time until enough trains are kept, each block as large as the
    // share of trains kept so far says the rest will need, and a quarter more.
    std::size_t blockSize = 2 * kResultSlots;
    for (auto begin = order.begin(); begin != order.end() && shown.size() < kResultSlots;) {
        const auto end = order.end() - begin > static_cast<std::ptrdiff_t>(blockSize)
                             ? begin + static_cast<std::ptrdiff_t>(blockSize)
                             : order.end();
        std::nth_element(begin, end, order.end(), ComesBefore{});
        std::sort(begin, end, ComesBefore{});
        for (auto k = begin; k != end && shown.size() < kResultSlots; ++k)
            if (isShown(trains[placeOf(*k)], buffers))
                shown.push_back(trains[placeOf(*k)]);
        begin = end;
        const std::size_t seen = static_cast<std::size_t>(begin - order.begin());
        const std::size_t wanted = kResultSlots - std::min(kResultSlots, shown.size());
        blockSize = std::max<std::size_t>(kResultSlots, wanted * seen * 5 / (4 * shown.size() + 1));
    }
    std::swap(table.trains, shown);
}

} // namespace calculation
