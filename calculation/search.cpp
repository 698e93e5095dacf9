#include "calculation/stages.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

namespace calculation {

namespace {

std::size_t lowestSlot(Slot_mask mask)
{
    return static_cast<std::size_t>(std::countr_zero(mask));
}

bool severalSlots(Slot_mask mask)
{
    return (mask & (mask - 1)) != 0;
}

// The ranks of a train's four counts, one number: equal for two trains exactly when their
// counts are.
using Train_ranks = std::uint32_t;

Train_ranks ranksOf(std::size_t a, std::size_t b, std::size_t c, std::size_t d)
{
    return static_cast<Train_ranks>(a | b << 5 | c << 10 | d << 15);
}

// Counts the trains in the order found, less each one found again right after itself, and
// stores them, less the trains of an outer pair of counts met before: each of those is a copy
// of a train stored already.
class Train_store
{
public:
    explicit Train_store(std::vector<Train> &trains) : m_trains(trains) { m_trains.clear(); }

    // Whether the trains of the next outer pair are stored; they are counted all the same.
    void storeOuterPair(bool firstOfItsCounts) { m_storing = firstOfItsCounts; }
    bool isStoring() const { return m_storing; }

    // The train that trainOf makes; only a train that is stored is made.
    template <typename TrainOf> void add(Train_ranks ranks, TrainOf trainOf)
    {
        if (m_counted > 0 && ranks == m_lastRanks)
            return;
        ++m_counted;
        if (m_storing)
            m_trains.push_back(trainOf());
        m_lastRanks = ranks;
    }

    std::size_t counted() const { return m_counted; }

private:
    std::vector<Train> &m_trains;
    bool m_storing = true;
    std::size_t m_counted = 0;
    Train_ranks m_lastRanks = 0;
};

void rankGears(Search_tables &tables, const Gear_list &gears)
{
    std::array<std::size_t, kGearSlots> slots{};
    std::size_t count = 0;
    for (std::size_t s = 0; s < kGearSlots; ++s)
        if (holdsGear(gears[s]))
            slots[count++] = s;
    std::sort(slots.begin(), slots.begin() + static_cast<std::ptrdiff_t>(count),
              [&gears](std::size_t a, std::size_t b) { return gears[a] < gears[b]; });
    tables.gearSlots = 0;
    tables.slotsOfRank.fill(0);
    std::size_t ranks = 0;
    for (std::size_t n = 0; n < count; ++n) {
        const std::size_t s = slots[n];
        if (ranks == 0 || gears[s] != tables.teethOfRank[ranks - 1])
            tables.teethOfRank[ranks++] = gears[s];
        tables.rankOfSlot[s] = static_cast<std::uint8_t>(ranks - 1);
        tables.slotsOfRank[ranks - 1] |= bitOf(s);
        tables.gearSlots |= bitOf(s);
    }
    tables.pairs.clear();
    for (std::size_t a = 0; a < ranks; ++a)
        for (std::size_t b = 0; b < ranks; ++b)
            if (a != b || severalSlots(tables.slotsOfRank[a]))
                tables.pairs.push_back({tables.teethOfRank[a] / tables.teethOfRank[b],
                                        static_cast<std::uint8_t>(a),
                                        static_cast<std::uint8_t>(b)});
}

void prepareTables(Search_tables &tables, const Gear_list &gears)
{
    if (tables.built && tables.gears == gears)
        return;
    tables.gears = gears;
    tables.built = true;
    rankGears(tables, gears);
    std::vector<Gear_pair> &pairs = tables.pairs;
    tables.quotientsOrdered =
        std::all_of(pairs.begin(), pairs.end(), [](const Gear_pair &p) { return p.quotient > 0; });
    if (tables.quotientsOrdered)
        std::sort(pairs.begin(), pairs.end(),
                  [](const Gear_pair &x, const Gear_pair &y) { return x.quotient < y.quotient; });
    tables.reciprocals.clear();
    for (std::size_t p = 0; p < pairs.size(); ++p) {
        tables.pairOfRanks[pairs[p].numerator][pairs[p].denominator] =
            static_cast<std::uint16_t>(p);
        tables.reciprocals.push_back(1 / pairs[p].quotient);
    }
}

// One edge of the band, met by the threads per inch 1 / x of a train whose quotients and lead
// screw multiply to x. A division takes several times a product's time, so x is compared with
// the edge's reciprocal instead wherever it lies more than a hair from it: rounding moves 1 / x
// by far less than that, and 1 / x falls as x grows. Within the hair, or where the reciprocal
// is no comfortable double, it divides as the definition does.
class Band_edge
{
public:
    Band_edge(double tpi, double leadScrewIn) : m_tpi(tpi)
    {
        const bool onPositiveProducts = std::isfinite(leadScrewIn) && leadScrewIn > 0;
        const double reciprocal = 1 / tpi;
        if (onPositiveProducts && reciprocal > kLeastTrusted && reciprocal < kMostTrusted) {
            m_productsBelow = reciprocal * (1 - kHair);
            m_productsAbove = reciprocal * (1 + kHair);
            const double perQuotient = reciprocal / leadScrewIn;
            if (perQuotient > kLeastScaled && perQuotient < kMostScaled) {
                m_innerBelow = perQuotient * (1 - kInnerHair);
                m_innerAbove = perQuotient * (1 + kInnerHair);
            }
        }
    }

    // The same two tests, decided on the inner quotient q of the product (q * q2) * leadScrewIn
    // from the outer quotient's reciprocal, without the product: a q beyond above surely
    // passes, one short of below surely does not. The wider hair covers the roundings of the
    // reciprocal and of the bounds.
    struct Inner_bounds
    {
        double below;
        double above;
    };
    Inner_bounds innerBounds(double reciprocalOfOuter) const
    {
        if (!(reciprocalOfOuter > kLeastScaled && reciprocalOfOuter < kMostScaled))
            return {-std::numeric_limits<double>::infinity(),
                    std::numeric_limits<double>::infinity()};
        return {m_innerBelow * reciprocalOfOuter, m_innerAbove * reciprocalOfOuter};
    }

    // Whether 1 / x < the edge.
    bool tpiBelow(double x) const
    {
        if (surelyPasses(x))
            return true;
        if (!mayPass(x))
            return false;
        return 1 / x < m_tpi;
    }

    // Whether 1 / x is not above the edge.
    bool tpiNotAbove(double x) const
    {
        if (surelyPasses(x))
            return true;
        if (!mayPass(x))
            return false;
        return !(1 / x > m_tpi);
    }

    // Whether 1 / x is surely below the edge, and whether it may be at or below it.
    bool surelyPasses(double x) const { return x > m_productsAbove; }
    bool mayPass(double x) const { return !(x < m_productsBelow); }

private:
    static constexpr double kHair = 1e-12;
    static constexpr double kLeastTrusted = 1e-300;
    static constexpr double kMostTrusted = 1e300;
    // Two factors in this range multiply to a comfortable double.
    static constexpr double kInnerHair = 1e-11;
    static constexpr double kLeastScaled = 1e-140;
    static constexpr double kMostScaled = 1e140;

    double m_tpi;
    // Where the edge is not trusted, every product lies between them.
    double m_productsBelow = -std::numeric_limits<double>::infinity();
    double m_productsAbove = std::numeric_limits<double>::infinity();
    // Where the edge is not trusted, every inner bound lies beyond every quotient.
    double m_innerBelow = -std::numeric_limits<double>::infinity();
    double m_innerAbove = std::numeric_limits<double>::infinity();
};

struct Band
{
    double leadScrewIn, low, high;
    // The products the edges are decided on are never negative: the quotients are ordered,
    // so above 0, as is a finite lead screw above 0.
    Band_edge lowEdge{low, leadScrewIn};
    Band_edge highEdge{high, leadScrewIn};

    // The same operations, in the same order, as the definition of the search.
    double productOf(double q1, double q2) const { return (q1 * q2) * leadScrewIn; }
    double productOf(double q) const { return q * leadScrewIn; }
    double tpiOf(double q1, double q2) const { return 1 / productOf(q1, q2); }
    double tpiOf(double q) const { return 1 / productOf(q); }
    bool holds(double tpi) const { return tpi > low && tpi < high; }
};

// With the quotients ordered, steps down from index past every pair whose train with q2 passes
// the edge, as passes says of the product. Four pairs at a time while none lies within a hair
// of the edge, so that where the walk stops costs no branch the processor mispredicts.
// The four are judged on their quotients alone, from the outer quotient's reciprocal.
template <typename Passes>
std::size_t stepDownPassing(const std::vector<Gear_pair> &pairs, std::size_t index, double q2,
                            double reciprocalOfQ2, const Band &band, const Band_edge &edge,
                            Passes passes)
{
    constexpr std::size_t kStep = 4;
    const Band_edge::Inner_bounds bounds = edge.innerBounds(reciprocalOfQ2);
    while (index >= kStep) {
        std::size_t sure = 0;
        std::size_t possible = 0;
        for (std::size_t k = 1; k <= kStep; ++k) {
            const double q = pairs[index - k].quotient;
            sure += q > bounds.above ? 1 : 0;
            possible += q < bounds.below ? 0 : 1;
        }
        if (sure != possible)
            break;
        index -= sure;
        if (sure < kStep)
            return index;
    }
    while (index > 0 && passes(band.productOf(pairs[index - 1].quotient, q2)))
        --index;
    return index;
}

// Where the runs of the outer pairs from outer on begin and end: the ends of each are stepped
// down from those of the outer pair before it.
struct Run_walk
{
    std::size_t outer;
    std::size_t begin;
    std::size_t end;
};

// The outer pairs whose runs are walked: those up to the square root of the largest product
// of two quotients that a train in the band can have, with room for every rounding. The inner
// pairs of any other outer pair all lie among these, and a train's product is the same
// whichever of its pairs is outer. All of them where the band gives no such root.
std::size_t walkedOuterPairs(const std::vector<Gear_pair> &pairs, const Band &band)
{
    constexpr double kRoom = 1 + 1e-9;
    const double largest = 1 / band.low / band.leadScrewIn * kRoom;
    if (!(band.low > 0 && band.leadScrewIn > 0 && largest > 1e-300 && largest < 1e300))
        return pairs.size();
    const double root = std::sqrt(largest) * kRoom;
    return static_cast<std::size_t>(
        std::partition_point(pairs.begin(), pairs.end(),
                             [root](const Gear_pair &p) { return p.quotient <= root; }) -
        pairs.begin());
}

// The run of each outer pair past those walked: the walked outer pairs whose runs hold it,
// those whose runs begin at or before it less those whose runs end at or before it. As runs
// fall while their outer quotients grow, each of the two is the walked pairs from some place
// on, counted from the runs' ends without a branch on them.
void readRunsOffWalked(Search_tables &tables, std::size_t walked)
{
    const std::size_t n = tables.pairs.size();
    std::vector<std::uint16_t> &begunBy = tables.runsBegunBy;
    std::vector<std::uint16_t> &endedBy = tables.runsEndedBy;
    begunBy.assign(n + 1, 0);
    endedBy.assign(n + 1, 0);
    for (std::size_t p = 0; p < walked; ++p) {
        ++begunBy[tables.runBegin[p]];
        ++endedBy[tables.runEnd[p]];
    }
    std::size_t begun = 0;
    std::size_t ended = 0;
    for (std::size_t outer = 0; outer < n; ++outer) {
        begun += begunBy[outer];
        ended += endedBy[outer];
        if (outer < walked)
            continue;
        const std::size_t first = walked - begun;
        const std::size_t last = walked - ended;
        tables.runBegin[outer] = static_cast<std::uint16_t>(first);
        tables.runEnd[outer] = static_cast<std::uint16_t>(std::max(first, last));
        if (first < last)
            tables.bSlotsWithTrains[tables.pairs[outer].numerator] |=
                tables.slotsOfRank[tables.pairs[outer].denominator];
    }
}

// With the quotients ordered, every rounding step of tpiOf is monotone, so for each outer
// quotient the inner pairs in the band form one run, and its ends only move down as the outer
// quotient grows. Otherwise every inner pair is tried. (A lead screw that is not above 0
// cuts no thread inside a band that Set_target makes, whatever the runs.) The outer pairs up to
// the root are walked in two halves side by side, so that each step waits only on the one
// before it in its own half; the second half starts from its first pair's ends, found by
// bisection. The runs of the others are read off theirs.
void findRuns(Search_tables &tables, const Band &band)
{
    const std::vector<Gear_pair> &pairs = tables.pairs;
    const std::size_t n = pairs.size();
    tables.runBegin.assign(n, 0);
    tables.runEnd.assign(n, static_cast<std::uint16_t>(n));
    tables.tpiOfInner.resize(n);
    tables.ratioOfInner.resize(n);
    tables.bSlotsWithTrains.fill(tables.gearSlots);
    if (!tables.quotientsOrdered || n == 0)
        return;
    tables.bSlotsWithTrains.fill(0);
    const auto belowHigh = [&](double x) { return band.highEdge.tpiBelow(x); };
    const auto notAboveLow = [&](double x) { return band.lowEdge.tpiNotAbove(x); };
    const auto step = [&](Run_walk &walk) {
        const std::size_t outer = walk.outer++;
        const double q2 = pairs[outer].quotient;
        const double r2 = tables.reciprocals[outer];
        walk.begin = stepDownPassing(pairs, walk.begin, q2, r2, band, band.highEdge, belowHigh);
        walk.end = stepDownPassing(pairs, walk.end, q2, r2, band, band.lowEdge, notAboveLow);
        tables.runBegin[outer] = static_cast<std::uint16_t>(walk.begin);
        tables.runEnd[outer] = static_cast<std::uint16_t>(walk.end);
        if (walk.begin < walk.end)
            tables.bSlotsWithTrains[pairs[outer].numerator] |=
                tables.slotsOfRank[pairs[outer].denominator];
    };
    const std::size_t walked = walkedOuterPairs(pairs, band);
    const std::size_t half = walked / 2;
    const double q2 = pairs[std::min(half, n - 1)].quotient;
    const auto firstPassing = [&](auto passes) {
        const auto passing = [&](const Gear_pair &p) {
            return passes(band.productOf(p.quotient, q2));
        };
        return static_cast<std::size_t>(
            std::partition_point(pairs.begin(), pairs.end(), std::not_fn(passing)) - pairs.begin());
    };
    Run_walk first{0, n, n};
    Run_walk second{half, firstPassing(belowHigh), firstPassing(notAboveLow)};
    while (first.outer < half) {
        step(first);
        step(second);
    }
    while (second.outer < walked)
        step(second);
    readRunsOffWalked(tables, walked);
}

// The slots of mask that come before the first slot of others; all of them without others.
Slot_mask slotsBefore(Slot_mask mask, Slot_mask others)
{
    return others == 0 ? mask : mask & (bitOf(lowestSlot(others)) - 1);
}

// Whether one of the C slots, at least one, and another slot at D can be chosen.
bool canPair(Slot_mask cSlots, Slot_mask dSlots)
{
    return severalSlots(dSlots) || (dSlots != 0 && (cSlots & ~dSlots) != 0);
}

// Where the trains of one outer pair can put C and D: the C slots, and for each count at C
// the slots whose counts fit at D. An entry of atD is set only for the counts of ranksAtC, so
// that the array need not be cleared for every outer pair.
struct Fits
{
    Slot_mask atC = 0;
    Slot_mask ranksAtC = 0;
    std::array<Slot_mask, kGearSlots> atD;

    void add(std::size_t rankAtC, Slot_mask slotsAtC, Slot_mask slotsAtD)
    {
        const Slot_mask rank = bitOf(rankAtC);
        if ((ranksAtC & rank) == 0) {
            ranksAtC |= rank;
            atD[rankAtC] = 0;
        }
        atD[rankAtC] |= slotsAtD;
        atC |= slotsAtC;
    }
};

// Also notes the threads per inch and Ratio of each inner pair that fits, when asked to. With
// the quotients ordered, every inner pair of the run fits.
Fits fitsOf(Search_tables &tables, const Band &band, double targetTpi, std::size_t outer,
            Slot_mask taken, bool notesValues)
{
    Fits fits;
    const double q2 = tables.pairs[outer].quotient;
    const bool runFits = tables.quotientsOrdered;
    for (std::size_t p = tables.runBegin[outer]; p < tables.runEnd[outer]; ++p) {
        const Gear_pair &inner = tables.pairs[p];
        if (notesValues || !runFits) {
            const double t = band.tpiOf(inner.quotient, q2);
            if (!band.holds(t))
                continue;
            tables.tpiOfInner[p] = t;
            tables.ratioOfInner[p] = t / targetTpi;
        }
        fits.add(inner.numerator, tables.slotsOfRank[inner.numerator] & ~taken,
                 tables.slotsOfRank[inner.denominator] & ~taken);
    }
    return fits;
}

// Stores the trains with A and B in slots i and j, in the order of their C and D slots; their
// run of inner pairs is not empty.
void storeTrainsOf(Train_store &store, const Calculation_state &state, Search_tables &tables,
                   const Band &band, std::size_t i, std::size_t j)
{
    const std::size_t outer = tables.pairOfRanks[tables.rankOfSlot[i]][tables.rankOfSlot[j]];
    const Fits fits =
        fitsOf(tables, band, state.Target_tpi, outer, bitOf(i) | bitOf(j), store.isStoring());
    const Gear_list &g = state.gears;
    const Train_ranks ranksAtAB = ranksOf(tables.rankOfSlot[i], tables.rankOfSlot[j], 0, 0);
    const auto add = [&](std::size_t k, std::size_t l) {
        const std::size_t rankAtC = tables.rankOfSlot[k];
        const std::size_t rankAtD = tables.rankOfSlot[l];
        store.add(ranksAtAB | ranksOf(0, 0, rankAtC, rankAtD), [&] {
            const std::size_t inner = tables.pairOfRanks[rankAtC][rankAtD];
            return Train{
                g[i], g[j], g[k], g[l], tables.ratioOfInner[inner], tables.tpiOfInner[inner]};
        });
    };
    for (Slot_mask cSlots = fits.atC; cSlots != 0;) {
        const std::size_t k = lowestSlot(cSlots);
        const Slot_mask sameAtC = tables.slotsOfRank[tables.rankOfSlot[k]];
        const Slot_mask dSlots = fits.atD[tables.rankOfSlot[k]];
        const Slot_mask sameAtD =
            dSlots == 0 ? 0 : tables.slotsOfRank[tables.rankOfSlot[lowestSlot(dSlots)]];
        if ((dSlots & ~sameAtD) == 0) {
            // One count fits at D: the C slots of this count, up to the next C slot of another
            // count, all give this one train, found where C and D can differ in slot.
            const Slot_mask block = slotsBefore(cSlots & sameAtC, cSlots & ~sameAtC);
            if (canPair(block, dSlots))
                add(k, lowestSlot(dSlots));
            cSlots &= ~block;
            continue;
        }
        // Neighbouring D slots of one count give one train again and again.
        for (Slot_mask rest = dSlots & ~bitOf(k); rest != 0;) {
            const Slot_mask sameCount = tables.slotsOfRank[tables.rankOfSlot[lowestSlot(rest)]];
            const Slot_mask run = slotsBefore(rest & sameCount, rest & ~sameCount);
            add(k, lowestSlot(rest));
            rest &= ~run;
        }
        cSlots &= cSlots - 1;
    }
}

// The pairs that can lie in the band as short-form trains: with the quotients ordered, one run
// found by bisection, as in findRuns; otherwise all of them.
std::pair<std::size_t, std::size_t> shortFormRun(const Search_tables &tables, const Band &band)
{
    const std::vector<Gear_pair> &pairs = tables.pairs;
    if (!tables.quotientsOrdered)
        return {0, pairs.size()};
    const auto begin = std::partition_point(pairs.begin(), pairs.end(), [&](const Gear_pair &p) {
        return !band.highEdge.tpiBelow(band.productOf(p.quotient));
    });
    const auto end = std::partition_point(begin, pairs.end(), [&](const Gear_pair &p) {
        return !band.lowEdge.tpiNotAbove(band.productOf(p.quotient));
    });
    return {static_cast<std::size_t>(begin - pairs.begin()),
            static_cast<std::size_t>(end - pairs.begin())};
}

} // namespace

void Set_target(Calculation_state &state, double leadScrewIn, bool pitchIsMetric, double pitch,
                double starts, const Tpi_band &band)
{
    state.Lead_screw_in = leadScrewIn;
    state.Target_tpi = pitchIsMetric ? 1 / ((pitch * starts) / 25.4) : pitch / starts;
    state.Result_count = 0;
    state.Tpi_low = state.Target_tpi * band.low;
    state.Tpi_high = state.Target_tpi * band.high;
}

// Which trains of an outer pair of slots the search can store depends on the two counts
// alone, not on their slots: the counts left for C and D are the same.
void Search_distinct_trains(Calculation_state &state, Search_tables &tables)
{
    prepareTables(tables, state.gears);
    const Band band{state.Lead_screw_in, state.Tpi_low, state.Tpi_high};
    findRuns(tables, band);
    Train_store store(state.results.trains);
    std::array<Slot_mask, kGearSlots> outerRanksMet{};
    for (Slot_mask is = tables.gearSlots; is != 0; is &= is - 1) {
        const std::size_t i = lowestSlot(is);
        const Slot_mask bSlots = tables.bSlotsWithTrains[tables.rankOfSlot[i]] & ~bitOf(i);
        for (Slot_mask js = bSlots; js != 0; js &= js - 1) {
            const std::size_t j = lowestSlot(js);
            Slot_mask &met = outerRanksMet[tables.rankOfSlot[i]];
            store.storeOuterPair((met & bitOf(tables.rankOfSlot[j])) == 0);
            met |= bitOf(tables.rankOfSlot[j]);
            storeTrainsOf(store, state, tables, band, i, j);
        }
    }
    state.Result_count = store.counted();
}

void Add_short_form_trains(Calculation_state &state, Search_tables &tables)
{
    prepareTables(tables, state.gears);
    if (std::popcount(tables.gearSlots) < 3)
        return;
    const Band band{state.Lead_screw_in, state.Tpi_low, state.Tpi_high};
    // The slots that can be driven by each count in one short-form train in the band.
    std::array<Slot_mask, kGearSlots> drivenOf{};
    tables.tpiOfInner.resize(tables.pairs.size());
    tables.ratioOfInner.resize(tables.pairs.size());
    const auto [begin, end] = shortFormRun(tables, band);
    for (std::size_t p = begin; p < end; ++p) {
        const Gear_pair &pair = tables.pairs[p];
        const double t = band.tpiOf(pair.quotient);
        if (!band.holds(t))
            continue;
        tables.tpiOfInner[p] = t;
        tables.ratioOfInner[p] = t / state.Target_tpi;
        drivenOf[pair.numerator] |= tables.slotsOfRank[pair.denominator];
    }
    const Gear_list &g = state.gears;
    std::vector<Train> &trains = state.results.trains;
    const std::size_t before = trains.size();
    for (Slot_mask is = tables.gearSlots; is != 0; is &= is - 1) {
        const std::size_t i = lowestSlot(is);
        for (Slot_mask ls = drivenOf[tables.rankOfSlot[i]] & ~bitOf(i); ls != 0; ls &= ls - 1) {
            const std::size_t l = lowestSlot(ls);
            const std::size_t p = tables.pairOfRanks[tables.rankOfSlot[i]][tables.rankOfSlot[l]];
            trains.push_back({g[i], 0, 0, g[l], tables.ratioOfInner[p], tables.tpiOfInner[p]});
        }
    }
    state.Result_count += trains.size() - before;
}

} // namespace calculation
