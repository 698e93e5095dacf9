#include "chart/placement_scores.h"

#include "chart/row_facts.h"

#include "calculation/exact_lead.h"
#include "calculation/gear_slots.h"
#include "calculation/train_mount.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <exception>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace chart {

namespace {

using calculation::bitOf;
using calculation::Gear_list;
using calculation::holdsGear;
using calculation::kGearSlots;
using calculation::Slot_mask;
using calculation::Train;

// Ranks of distinct tooth counts, as bits.
using Rank_mask = std::uint32_t;

using Ranks = std::array<std::uint8_t, 3>;

// Sorts by value in counts rather than comparisons, a byte at a time from the lowest: the bits
// of a positive double order as the double does. A byte that every value shares is passed over.
void sortByValue(std::vector<std::pair<double, Ranks>> &triples)
{
    constexpr std::size_t kBytes = sizeof(double);
    const auto byteOf = [](double value, std::size_t b) {
        return static_cast<std::size_t>(std::bit_cast<std::uint64_t>(value) >> (8 * b) & 0xff);
    };
    std::array<std::array<std::uint32_t, 256>, kBytes> counts{};
    for (const auto &triple : triples)
        for (std::size_t b = 0; b < kBytes; ++b)
            ++counts[b][byteOf(triple.first, b)];
    std::vector<std::pair<double, Ranks>> sorted(triples.size());
    for (std::size_t b = 0; b < kBytes; ++b) {
        std::array<std::uint32_t, 256> &places = counts[b];
        if (std::find(places.begin(), places.end(), triples.size()) != places.end())
            continue;
        std::uint32_t place = 0;
        for (std::uint32_t &count : places)
            place += std::exchange(count, place);
        for (const auto &triple : triples)
            sorted[places[byteOf(triple.first, b)]++] = triple;
        triples.swap(sorted);
    }
}

// Quotients of products of three tooth counts, ascending, each with the ranks of its distinct
// counts: n / (d1 x d2) for the counts around a new gear that drives, n1 x n2 / d for one that
// is driven.
//
// Every placement searches them once a row: std::lower_bound would take a dozen steps that
// the processor cannot foresee, so an index on the top bits of the values, which order
// positive doubles as their values do, finds the place in one.
struct Triples
{
    std::vector<double> values;
    std::vector<Ranks> ranks;
    std::vector<Rank_mask> usesUp; // the ranks of which the triple takes every gear of the list
    std::uint64_t firstKey = 0;
    std::vector<std::uint32_t> firstOfKey; // the first value whose key is at least firstKey + k

    // Sign, exponent and the first 10 bits of the mantissa: 1024 steps to a factor of 2.
    static std::uint64_t keyOf(double value) { return std::bit_cast<std::uint64_t>(value) >> 42; }

    void assign(std::vector<std::pair<double, Ranks>> triples, const std::vector<int> &counts)
    {
        sortByValue(triples);
        values.reserve(triples.size());
        ranks.reserve(triples.size());
        usesUp.reserve(triples.size());
        for (const auto &[value, r] : triples) {
            values.push_back(value);
            ranks.push_back(r);
            usesUp.push_back(usesUpOf(r, counts));
        }
        if (values.empty())
            return;
        // The values of each key are counted, and the counts of the keys below summed: a walk
        // of keys and values together would stop on a branch at every key.
        firstKey = keyOf(values.front());
        firstOfKey.assign(keyOf(values.back()) - firstKey + 1, 0);
        for (double value : values)
            ++firstOfKey[keyOf(value) - firstKey];
        std::exclusive_scan(firstOfKey.begin(), firstOfKey.end(), firstOfKey.begin(),
                            std::uint32_t{0});
    }

    // The first value not below low; every value is above 0.
    std::size_t firstNotBelow(double low) const
    {
        const std::uint64_t key = keyOf(low);
        if (key < firstKey)
            return 0;
        if (key - firstKey >= firstOfKey.size())
            return values.size();
        std::size_t v = firstOfKey[key - firstKey];
        while (v < values.size() && values[v] < low)
            ++v;
        return v;
    }

    // Calls use with the ranks and the ranks used up of each triple whose value lies between
    // low and high.
    template <typename Use> void forEachWithin(double low, double high, Use use) const
    {
        for (std::size_t v = firstNotBelow(low); v < values.size() && values[v] <= high; ++v)
            use(ranks[v], usesUp[v]);
    }

    static Rank_mask usesUpOf(const Ranks &r, const std::vector<int> &counts)
    {
        Rank_mask used = 0;
        for (std::uint8_t rank : r)
            if ((r[0] == rank) + (r[1] == rank) + (r[2] == rank) == counts[rank])
                used |= Rank_mask{1} << rank;
        return used;
    }

    static bool heldIn(const Ranks &r, const std::vector<int> &counts)
    {
        for (std::uint8_t rank : r)
            if ((r[0] == rank) + (r[1] == rank) + (r[2] == rank) > counts[rank])
                return false;
        return true;
    }
};

// The counts of the list once one slot is emptied, and the ranks held once and twice.
struct CountsBesides
{
    std::vector<int> counts;
    Rank_mask once = 0;
    Rank_mask twice = 0;
    Rank_mask emptied = 0; // the rank of the slot, where it holds a gear
};

// A short-form train of the list near a row's lead, and the slots that can be its idler.
struct ListShortForm
{
    std::uint8_t driver, driven; // slots of A and D
    RowFacts facts;
    Slot_mask idlers = 0;
};

// Trains through the new gear near a row's lead, of three gears of the list or, for a short
// form, one and an idler among the ranks of idlers.
struct NewGearTrains
{
    RowFacts facts;
    Ranks ranks{};
    bool shortForm = false;
    Rank_mask idlers = 0;
    // The ranks of which a compound train takes every gear of the list: the list holds all
    // three, so it no longer does just where one of these is emptied.
    Rank_mask usesUp = 0;

    bool heldIn(const CountsBesides &c) const
    {
        if (!shortForm)
            return (usesUp & c.emptied) == 0;
        const Rank_mask other = Rank_mask{1} << ranks[0];
        return c.counts[ranks[0]] > 0 &&
               ((idlers & c.once & ~other) != 0 || (idlers & c.twice & other) != 0);
    }
};

// The facts of compound trains that are held once a slot of one rank is emptied.
struct RankFacts
{
    std::uint8_t rank = 0;
    RowFacts facts;
};

// A compound train is held unless the emptied slot's rank is one it uses up, so one row's
// compound trains are taken together: every rank that leaves the best, the first exact and the
// first near-inexact train in place has the facts of them all, which are returned, and only the
// few of the asked ranks that those use up are worked out apart and handed to apart.
template <typename Compound, typename Apart>
RowFacts takeTogether(std::span<const Compound> trains, Rank_mask asked, Apart apart)
{
    RowFacts all;
    Rank_mask best = 0, exact = 0, nearInexact = 0;
    for (const Compound &train : trains) {
        if (train.facts.leastError < all.leastError)
            best = train.usesUp;
        if (train.facts.exact && !all.exact)
            exact = train.usesUp;
        if (train.facts.nearInexact && !all.nearInexact)
            nearInexact = train.usesUp;
        all.add(train.facts);
    }
    for (Rank_mask ranks = (best | exact | nearInexact) & asked; ranks != 0; ranks &= ranks - 1) {
        const std::size_t rank = static_cast<std::size_t>(std::countr_zero(ranks));
        RankFacts held{static_cast<std::uint8_t>(rank), {}};
        for (const Compound &train : trains)
            if ((train.usesUp & Rank_mask{1} << rank) == 0)
                held.facts.add(train.facts);
        apart(held);
    }
    return all;
}

// The new gear's count over each count of the list, and each over it, by rank, made once for
// every row: a division takes several times a product's time.
struct NewGearQuotients
{
    std::vector<double> over;
    std::vector<double> under;
};

// The counts of a compound train, with the quotients c / d and a / b from the tables.
struct Arrangement
{
    double a, b, c, d;
    double cOverD, aOverB;
};

// The trains through the new gear of every row, one row after another in one buffer that each
// thread keeps from one tooth count to the next; the compound ones taken together.
struct TrainsThrough
{
    std::vector<NewGearTrains> shortForms;
    std::array<std::uint32_t, kStandardPitchCount + 1> rowBegin{};
    std::vector<std::uint8_t> rows; // that have any train
    std::array<RowFacts, kStandardPitchCount> compound;
    std::array<Rank_mask, kStandardPitchCount> ranksApart{};
    std::vector<RankFacts> apart;
    std::array<std::uint32_t, kStandardPitchCount + 1> apartBegin{};
    std::vector<NewGearTrains> rowCompounds; // of the row at hand
    NewGearQuotients quotients;

    std::span<const NewGearTrains> shortFormsOf(std::size_t r) const
    {
        return {shortForms.data() + rowBegin[r], shortForms.data() + rowBegin[r + 1]};
    }

    const RowFacts &compoundHeld(std::size_t r, Rank_mask emptied) const
    {
        if ((ranksApart[r] & emptied) == 0)
            return compound[r];
        auto a = apart.begin() + apartBegin[r];
        while ((Rank_mask{1} << a->rank) != emptied)
            ++a;
        return a->facts;
    }

    // The facts of the row's compound trains, for any of the emptied ranks.
    void takeCompounds(std::size_t r, Rank_mask emptiedRanks)
    {
        apartBegin[r] = static_cast<std::uint32_t>(apart.size());
        ranksApart[r] = 0;
        compound[r] = takeTogether(std::span<const NewGearTrains>(rowCompounds), emptiedRanks,
                                   [&](const RankFacts &held) {
                                       ranksApart[r] |= Rank_mask{1} << held.rank;
                                       apart.push_back(held);
                                   });
    }
};

// A row's answer, where rounding does not leave it open.
struct RowAnswer
{
    bool exact = false;
    bool close = false;
};

inline std::optional<RowAnswer> answerOf(const RowFacts &facts)
{
    if (facts.exact) {
        if (facts.nearInexact)
            return std::nullopt;
        return RowAnswer{true, true};
    }
    if (std::fabs(facts.leastError - kCloseError) <= kCloseGuard)
        return std::nullopt;
    return RowAnswer{false, facts.leastError <= kCloseError};
}

// A short form of the list that keeps clear of a slot, and, on a lathe, has no idler among
// the other gears: it counts only where the new gear serves.
struct ShortFormWanting
{
    std::size_t row = 0;
    double driver = 0, driven = 0;
    RowFacts facts;
};

// What the list offers every row once a slot is emptied for the new gear, made once: the
// facts and answers of the trains that keep clear of it. A row the new gear reaches is worked
// out again; every other row keeps these answers.
struct SlotRows
{
    std::array<RowFacts, kStandardPitchCount> facts;
    ChartRows exact{};
    ChartRows close{};
    ChartRows open{}; // rounding leaves them to the chart's calculation
    std::vector<ShortFormWanting> wantingIdler;
};

// The quotient of two slots' gears, or of two ranks' counts.
struct GearPair
{
    double quotient;
    std::uint8_t numerator, denominator;
};

bool byQuotient(const GearPair &x, const GearPair &y)
{
    return x.quotient < y.quotient;
}

bool quotientBelow(const GearPair &x, double value)
{
    return x.quotient < value;
}

// A compound train of the list near a row's lead.
struct ListCompound
{
    RowFacts facts;
    Rank_mask usesUp = 0;
};

} // namespace

struct PlacementScorer::Tables
{
    Gear_list gears{};
    double leadScrewIn = 0;
    calculation::Exact_lead_screw exactLeadScrew;
    calculation::Lathe lathe;
    bool byDifference = false; // otherwise every placement is scored on a whole chart

    std::vector<double> teethOfRank; // distinct counts, ascending
    std::vector<int> countOfRank;
    std::array<std::uint8_t, kGearSlots> rankOfSlot{};
    // The quotient of every two ranks' counts.
    std::array<std::array<double, kGearSlots>, kGearSlots> rankQuotients{};
    std::array<CountsBesides, kGearSlots> besides;

    std::array<RowTarget, kStandardPitchCount> rows;
    // The facts of the compound trains of the list that avoid each slot, for every row.
    std::array<std::array<RowFacts, kStandardPitchCount>, kGearSlots> avoiding;
    std::array<RowFacts, kStandardPitchCount> compoundFacts; // of every compound train
    std::array<std::vector<ListShortForm>, kStandardPitchCount> shortForms;
    std::array<SlotRows, kGearSlots> slotRows;
    Triples driving; // n / (d1 x d2), d1 <= d2 by rank
    Triples driven;  // n1 x n2 / d, n1 <= n2 by rank

    void rankGears();
    void setRows();
    void setExactLead(std::size_t row);
    void weighListTrains(GrantedThreads &threads);
    void weighListShortForms(std::size_t row, const std::vector<GearPair> &slotPairs);
    // The ranks of which a train of these ranks takes every gear of the list; none when the
    // list lacks one.
    std::optional<Rank_mask> usesUp(const std::array<std::uint8_t, 4> &ranks) const;
    void weighListCompounds(std::size_t row, const std::vector<GearPair> &rankPairs);
    void makeTriples(bool drivingOnes);
    void setSlotRows(std::size_t slot);

    bool servesAsIdler(double a, double d, double idler) const;
    Rank_mask idlerRanks(double a, double d) const;
    void findTrainsThrough(double teeth, Rank_mask emptiedRanks, TrainsThrough &through) const;
    void addTrainsThrough(std::size_t row, double teeth, const NewGearQuotients &quotients,
                          std::vector<NewGearTrains> &shortForms,
                          std::vector<NewGearTrains> &compounds) const;
    ChartScore scoreWith(std::size_t slot, double teeth, const TrainsThrough &through) const;
    bool decide(std::size_t row, const RowFacts &facts, ChartScore &score) const;
    void scoreOnChart(std::size_t row, const Gear_list &gears, ChartScore &score,
                      std::optional<calculation::Calculator> &calculator) const;
};

void PlacementScorer::Tables::rankGears()
{
    std::vector<double> present;
    for (double teeth : gears)
        if (holdsGear(teeth))
            present.push_back(teeth);
    std::sort(present.begin(), present.end());
    for (double teeth : present) {
        if (teethOfRank.empty() || teethOfRank.back() != teeth) {
            teethOfRank.push_back(teeth);
            countOfRank.push_back(0);
        }
        ++countOfRank.back();
    }
    for (std::size_t p = 0; p < teethOfRank.size(); ++p)
        for (std::size_t q = 0; q < teethOfRank.size(); ++q)
            rankQuotients[p][q] = teethOfRank[p] / teethOfRank[q];
    for (std::size_t s = 0; s < kGearSlots; ++s) {
        CountsBesides &c = besides[s];
        c.counts = countOfRank;
        if (holdsGear(gears[s])) {
            rankOfSlot[s] = static_cast<std::uint8_t>(
                std::lower_bound(teethOfRank.begin(), teethOfRank.end(), gears[s]) -
                teethOfRank.begin());
            --c.counts[rankOfSlot[s]];
            c.emptied = Rank_mask{1} << rankOfSlot[s];
        }
        for (std::size_t rank = 0; rank < c.counts.size(); ++rank) {
            c.once |= c.counts[rank] >= 1 ? Rank_mask{1} << rank : 0;
            c.twice |= c.counts[rank] >= 2 ? Rank_mask{1} << rank : 0;
        }
    }
}

// The exact leads take long to make, and are made with the row's other facts, on the threads.
void PlacementScorer::Tables::setRows()
{
    for (std::size_t r = 0; r < kStandardPitchCount; ++r) {
        rows[r] = rowTarget(r, leadScrewIn, exactLeadScrew, false);
        if (!(std::isfinite(rows[r].targetTpi) && rows[r].targetTpi > 0))
            byDifference = false;
    }
}

void PlacementScorer::Tables::setExactLead(std::size_t r)
{
    rows[r].exactLead = rowTarget(r, leadScrewIn, exactLeadScrew, true).exactLead;
}

// Every fit train of the list itself near a row's lead: a compound train noted for each slot
// it leaves free, a short form with the slots that can be its idler; each row's exact lead; and
// the triples.
void PlacementScorer::Tables::weighListTrains(GrantedThreads &threads)
{
    std::vector<GearPair> slotPairs;
    for (std::size_t p = 0; p < kGearSlots; ++p)
        for (std::size_t q = 0; q < kGearSlots; ++q)
            if (p != q && holdsGear(gears[p]) && holdsGear(gears[q]))
                slotPairs.push_back({gears[p] / gears[q], static_cast<std::uint8_t>(p),
                                     static_cast<std::uint8_t>(q)});
    std::sort(slotPairs.begin(), slotPairs.end(), byQuotient);
    const std::vector<double> &t = teethOfRank;
    std::vector<GearPair> rankPairs;
    for (std::size_t p = 0; p < t.size(); ++p)
        for (std::size_t q = 0; q < t.size(); ++q)
            if (p != q || countOfRank[p] > 1)
                rankPairs.push_back(
                    {t[p] / t[q], static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(q)});
    std::sort(rankPairs.begin(), rankPairs.end(), byQuotient);
    const auto weighRow = [&](std::size_t r) {
        setExactLead(r);
        weighListShortForms(r, slotPairs);
        weighListCompounds(r, rankPairs);
    };
    // Each row writes only its own facts, and the two kinds of triples are made beside them,
    // first as they take the longest; a fault on any thread is thrown here.
    std::atomic<std::size_t> next = 0;
    std::exception_ptr fault;
    std::atomic_flag faulted;
    threads.run([&] {
        try {
            for (std::size_t w = next++; w < kStandardPitchCount + 2 && !faulted.test();
                 w = next++) {
                if (w < 2)
                    makeTriples(w == 0);
                else
                    weighRow(w - 2);
            }
        } catch (...) {
            if (!faulted.test_and_set())
                fault = std::current_exception();
        }
    });
    if (fault)
        std::rethrow_exception(fault);
}

void PlacementScorer::Tables::weighListShortForms(std::size_t r,
                                                  const std::vector<GearPair> &slotPairs)
{
    const RowTarget &row = rows[r];
    const RatioWindow &window = row.looked;
    const Gear_list &g = gears;
    for (auto p = std::lower_bound(slotPairs.begin(), slotPairs.end(), window.low, quotientBelow);
         p != slotPairs.end() && p->quotient <= window.high; ++p) {
        const double tpi = 1 / (p->quotient * leadScrewIn);
        ListShortForm shortForm{p->numerator, p->denominator, {}, 0};
        const double a = g[p->numerator], d = g[p->denominator];
        row.weigh({a, 0, 0, d, tpi / row.targetTpi, tpi}, lathe, shortForm.facts);
        if (shortForm.facts.leastError > kLooked)
            continue;
        for (std::size_t s = 0; s < kGearSlots; ++s)
            if (s != p->numerator && s != p->denominator && holdsGear(g[s]) &&
                servesAsIdler(a, d, g[s]))
                shortForm.idlers |= bitOf(s);
        shortForms[r].push_back(shortForm);
    }
}

std::optional<Rank_mask> PlacementScorer::Tables::usesUp(const std::array<std::uint8_t, 4> &r) const
{
    Rank_mask ranks = 0;
    for (std::uint8_t rank : r) {
        const int uses = (r[0] == rank) + (r[1] == rank) + (r[2] == rank) + (r[3] == rank);
        if (uses > countOfRank[rank])
            return std::nullopt;
        ranks |= uses == countOfRank[rank] ? Rank_mask{1} << rank : 0;
    }
    return ranks;
}

// The compound trains are found by pairs of counts, not of slots: the same counts in other
// slots make the same train. A train leaves a slot free unless it uses up the slot's count.
void PlacementScorer::Tables::weighListCompounds(std::size_t r,
                                                 const std::vector<GearPair> &rankPairs)
{
    const RowTarget &row = rows[r];
    const RatioWindow &window = row.looked;
    const std::vector<double> &t = teethOfRank;
    std::vector<ListCompound> compounds;
    // A train and its mirror C, D, A, B are the same two pairs, outer and inner swapped, with
    // the same Ratio and counts: each is taken once, with the inner pair not before the outer.
    // The outer quotients grow, so the first inner pair in the window only moves down, and once
    // the window lies below the outer pair no later one reaches it.
    auto first = rankPairs.end();
    for (auto outer = rankPairs.begin(); outer != rankPairs.end(); ++outer) {
        const std::size_t i = outer->numerator, j = outer->denominator;
        const double q2 = outer->quotient;
        const double low = window.low / q2 * (1 - kWindowSlack);
        const double high = window.high / q2 * (1 + kWindowSlack);
        if (high < q2)
            break;
        while (first != rankPairs.begin() && std::prev(first)->quotient >= low)
            --first;
        while (first != rankPairs.end() && first->quotient < low)
            ++first;
        for (auto p = std::max(first, outer); p != rankPairs.end() && p->quotient <= high; ++p) {
            const std::size_t k = p->numerator, l = p->denominator;
            const bool trainCounts = !simplifiesToShortForm(t[i], t[j], t[k], t[l]);
            const bool mirrorCounts = p != outer && !simplifiesToShortForm(t[k], t[l], t[i], t[j]);
            if (!trainCounts && !mirrorCounts)
                continue;
            const std::optional<Rank_mask> ranksUsedUp =
                usesUp({outer->numerator, outer->denominator, p->numerator, p->denominator});
            if (!ranksUsedUp)
                continue;
            const double tpi = 1 / ((p->quotient * q2) * leadScrewIn);
            const Train train{t[i], t[j], t[k], t[l], tpi / row.targetTpi, tpi};
            const Train mirror{t[k], t[l], t[i], t[j], tpi / row.targetTpi, tpi};
            ListCompound compound{{}, *ranksUsedUp};
            row.weighAlike(trainCounts ? &train : nullptr, mirrorCounts ? &mirror : nullptr, lathe,
                           compound.facts);
            if (compound.facts.leastError <= kLooked)
                compounds.push_back(compound);
        }
    }
    // A row's facts are gathered apart from the other rows' and stored once: rows side by side
    // in memory, written by several threads, would make each thread wait on the others.
    std::array<RowFacts, kGearSlots> avoidingRank;
    Rank_mask apart = 0;
    const RowFacts all = takeTogether(std::span<const ListCompound>(compounds), ~Rank_mask{0},
                                      [&](const RankFacts &held) {
                                          avoidingRank[held.rank] = held.facts;
                                          apart |= Rank_mask{1} << held.rank;
                                      });
    compoundFacts[r] = all;
    for (std::size_t s = 0; s < kGearSlots; ++s) {
        const bool isApart = holdsGear(gears[s]) && (apart >> rankOfSlot[s] & 1) != 0;
        avoiding[s][r] = isApart ? avoidingRank[rankOfSlot[s]] : all;
    }
}

// Every choice of three distinct gears by count, once, as its counts allow, as the driving
// triples or as the driven ones.
void PlacementScorer::Tables::makeTriples(bool drivingOnes)
{
    const std::size_t ranks = teethOfRank.size();
    const std::vector<double> &t = teethOfRank;
    std::vector<std::pair<double, Ranks>> triples;
    triples.reserve(ranks * ranks * (ranks + 1) / 2);
    for (std::uint8_t a = 0; a < ranks; ++a)
        for (std::uint8_t b = 0; b < ranks; ++b)
            for (std::uint8_t c = b; c < ranks; ++c) {
                if (!Triples::heldIn({a, b, c}, countOfRank))
                    continue;
                if (drivingOnes)
                    triples.push_back({t[a] / (t[b] * t[c]), {a, b, c}});
                else
                    triples.push_back({(t[b] * t[c]) / t[a], {b, c, a}});
            }
    (drivingOnes ? driving : driven).assign(std::move(triples), countOfRank);
}

// Without a distance any third gear is the idler.
bool PlacementScorer::Tables::servesAsIdler(double a, double d, double idler) const
{
    return !lathe.distance || calculation::Serves_as_idler(a, d, idler, lathe);
}

// The ranks of the counts that can stand between a and d.
Rank_mask PlacementScorer::Tables::idlerRanks(double a, double d) const
{
    Rank_mask idlers = 0;
    for (std::size_t rank = 0; rank < teethOfRank.size(); ++rank)
        if (servesAsIdler(a, d, teethOfRank[rank]))
            idlers |= Rank_mask{1} << rank;
    return idlers;
}

// The fit trains through the new gear near every row's lead, whichever slot it takes.
void PlacementScorer::Tables::findTrainsThrough(double teeth, Rank_mask emptiedRanks,
                                                TrainsThrough &through) const
{
    through.shortForms.clear();
    through.rows.clear();
    through.apart.clear();
    through.quotients.over.clear();
    through.quotients.under.clear();
    for (double count : teethOfRank) {
        through.quotients.over.push_back(teeth / count);
        through.quotients.under.push_back(count / teeth);
    }
    for (std::size_t r = 0; r < kStandardPitchCount; ++r) {
        through.rowBegin[r] = static_cast<std::uint32_t>(through.shortForms.size());
        through.rowCompounds.clear();
        addTrainsThrough(r, teeth, through.quotients, through.shortForms, through.rowCompounds);
        through.takeCompounds(r, emptiedRanks);
        if (through.shortForms.size() > through.rowBegin[r] || !through.rowCompounds.empty())
            through.rows.push_back(static_cast<std::uint8_t>(r));
    }
    through.rowBegin[kStandardPitchCount] = static_cast<std::uint32_t>(through.shortForms.size());
}

void PlacementScorer::Tables::addTrainsThrough(std::size_t r, double n,
                                               const NewGearQuotients &quotients,
                                               std::vector<NewGearTrains> &shortForms,
                                               std::vector<NewGearTrains> &compounds) const
{
    const std::vector<double> &over = quotients.over;
    const std::vector<double> &under = quotients.under;
    const RowTarget &row = rows[r];
    const RatioWindow &window = row.looked;
    const double L = leadScrewIn;
    const double target = row.targetTpi;
    const std::vector<double> &t = teethOfRank;
    // A train and its mirror C, D, A, B: their products of the same two quotients are equal.
    const auto weighWithMirror = [&](const Arrangement &x, RowFacts &facts) {
        const bool trainCounts = !simplifiesToShortForm(x.a, x.b, x.c, x.d);
        const bool mirrorCounts = !simplifiesToShortForm(x.c, x.d, x.a, x.b);
        if (!trainCounts && !mirrorCounts)
            return;
        const double tpi = 1 / ((x.cOverD * x.aOverB) * L);
        const Train train{x.a, x.b, x.c, x.d, tpi / target, tpi};
        const Train mirror{x.c, x.d, x.a, x.b, tpi / target, tpi};
        row.weighAlike(trainCounts ? &train : nullptr, mirrorCounts ? &mirror : nullptr, lathe,
                       facts);
    };
    // The two trains of one triple's counts around the new gear, taken as one.
    const auto weighTriple = [&](const Ranks &ranks, Rank_mask usesUp, const Arrangement &one,
                                 const Arrangement &other) {
        NewGearTrains found{{}, ranks, false, 0, usesUp};
        weighWithMirror(one, found.facts);
        weighWithMirror(other, found.facts);
        if (found.facts.leastError <= kLooked)
            compounds.push_back(found);
    };
    const double slackLow = 1 - kWindowSlack, slackHigh = 1 + kWindowSlack;
    // n drives d, or a drives n.
    const auto ranksBetween = [&](double low, double high) {
        return std::pair{std::lower_bound(t.begin(), t.end(), low) - t.begin(),
                         std::upper_bound(t.begin(), t.end(), high) - t.begin()};
    };
    const auto weigh2 = [&](double a, double d, double q, std::size_t rank) {
        if (q < window.low || q > window.high)
            return;
        const double tpi = 1 / (q * L);
        NewGearTrains found{{}, {static_cast<std::uint8_t>(rank), 0, 0}, true, 0};
        row.weigh({a, 0, 0, d, tpi / target, tpi}, lathe, found.facts);
        if (found.facts.leastError > kLooked)
            return;
        found.idlers = idlerRanks(a, d);
        shortForms.push_back(found);
    };
    const auto [dBegin, dEnd] =
        ranksBetween(n / window.high * slackLow, n / window.low * slackHigh);
    for (auto rank = dBegin; rank < dEnd; ++rank) {
        const auto d = static_cast<std::size_t>(rank);
        weigh2(n, t[d], over[d], d);
    }
    const auto [aBegin, aEnd] =
        ranksBetween(window.low * n * slackLow, window.high * n * slackHigh);
    for (auto rank = aBegin; rank < aEnd; ++rank) {
        const auto a = static_cast<std::size_t>(rank);
        weigh2(t[a], n, under[a], a);
    }
    const auto &q = rankQuotients;
    driving.forEachWithin(window.low / n * slackLow, window.high / n * slackHigh,
                          [&](const Ranks &ranks, Rank_mask usesUp) {
                              // n, b, c, d and c, b, n, d; the mirrors are those with b and d
                              // swapped.
                              const std::uint8_t rc = ranks[0], rb = ranks[1], rd = ranks[2];
                              const double c = t[rc], b = t[rb], d = t[rd];
                              weighTriple(ranks, usesUp, {n, b, c, d, q[rc][rd], over[rb]},
                                          {c, b, n, d, over[rd], q[rc][rb]});
                          });
    driven.forEachWithin(window.low * n * slackLow, window.high * n * slackHigh,
                         [&](const Ranks &ranks, Rank_mask usesUp) {
                             // a, n, c, d and a, d, c, n; the mirrors are those with a and c
                             // swapped.
                             const std::uint8_t ra = ranks[0], rc = ranks[1], rd = ranks[2];
                             const double a = t[ra], c = t[rc], d = t[rd];
                             weighTriple(ranks, usesUp, {a, n, c, d, q[rc][rd], under[ra]},
                                         {a, d, c, n, under[rc], q[ra][rd]});
                         });
}

// Adds the row to the score, or returns false when rounding leaves the answer open.
bool PlacementScorer::Tables::decide(std::size_t r, const RowFacts &facts, ChartScore &score) const
{
    const std::optional<RowAnswer> answer = answerOf(facts);
    if (!answer)
        return false;
    score.exactRows[r] = answer->exact;
    score.close += answer->close ? 1 : 0;
    return true;
}

void PlacementScorer::Tables::scoreOnChart(std::size_t r, const Gear_list &list, ChartScore &score,
                                           std::optional<calculation::Calculator> &calculator) const
{
    scoreRowOnChart(r, list, leadScrewIn, exactLeadScrew, lathe, score, calculator);
}

// The short forms of the list that keep clear of the slot: those with an idler among the other
// gears count whatever the new gear, the others only where it serves (any third gear serves
// without a distance).
void PlacementScorer::Tables::setSlotRows(std::size_t slot)
{
    SlotRows &clearOfSlot = slotRows[slot];
    for (std::size_t r = 0; r < kStandardPitchCount; ++r) {
        RowFacts facts = avoiding[slot][r];
        for (const ListShortForm &shortForm : shortForms[r]) {
            if (shortForm.driver == slot || shortForm.driven == slot)
                continue;
            if ((shortForm.idlers & ~bitOf(slot)) != 0 || !lathe.distance)
                facts.add(shortForm.facts);
            else
                clearOfSlot.wantingIdler.push_back(
                    {r, gears[shortForm.driver], gears[shortForm.driven], shortForm.facts});
        }
        clearOfSlot.facts[r] = facts;
        const std::optional<RowAnswer> answer = answerOf(facts);
        clearOfSlot.open[r] = !answer;
        clearOfSlot.exact[r] = answer && answer->exact;
        clearOfSlot.close[r] = answer && answer->close;
    }
}

// The list's own trains that keep clear of the slot, and the trains through the new gear that
// the other slots can make; only the rows these reach are worked out again.
ChartScore PlacementScorer::Tables::scoreWith(std::size_t slot, double teeth,
                                              const TrainsThrough &through) const
{
    const SlotRows &clearOfSlot = slotRows[slot];
    const CountsBesides &counts = besides[slot];
    std::array<RowFacts, kStandardPitchCount> facts;
    std::array<bool, kStandardPitchCount> isReached{};
    std::array<std::uint8_t, kStandardPitchCount> reachedRows;
    std::size_t reachedCount = 0;
    const auto reach = [&](std::size_t r, const RowFacts &more) {
        if (!isReached[r]) {
            isReached[r] = true;
            facts[r] = clearOfSlot.facts[r];
            reachedRows[reachedCount++] = static_cast<std::uint8_t>(r);
        }
        facts[r].add(more);
    };
    for (const ShortFormWanting &shortForm : clearOfSlot.wantingIdler)
        if (servesAsIdler(shortForm.driver, shortForm.driven, teeth))
            reach(shortForm.row, shortForm.facts);
    // A row without a train held keeps its answer, reached or not.
    for (const std::uint8_t r : through.rows) {
        RowFacts held = through.compoundHeld(r, counts.emptied);
        for (const NewGearTrains &train : through.shortFormsOf(r))
            if (train.heldIn(counts))
                held.add(train.facts);
        reach(r, held);
    }
    ChartScore score;
    score.exactRows = clearOfSlot.exact;
    ChartRows close = clearOfSlot.close;
    ChartRows open = clearOfSlot.open;
    for (std::size_t n = 0; n < reachedCount; ++n) {
        const std::size_t r = reachedRows[n];
        const std::optional<RowAnswer> answer = answerOf(facts[r]);
        open[r] = !answer;
        score.exactRows[r] = answer && answer->exact;
        close[r] = answer && answer->close;
    }
    score.close = close.count();
    if (open.any()) {
        Gear_list changed = gears;
        changed[slot] = teeth;
        std::optional<calculation::Calculator> calculator;
        for (std::size_t r = 0; r < kStandardPitchCount; ++r)
            if (open[r])
                scoreOnChart(r, changed, score, calculator);
    }
    score.exact = score.exactRows.count();
    return score;
}

PlacementScorer::PlacementScorer(const Gear_list &gears, double leadScrewIn,
                                 const calculation::Exact_lead_screw &exactLeadScrew,
                                 const calculation::Lathe &lathe, GrantedThreads &threads)
{
    auto tables = std::make_unique<Tables>();
    tables->gears = gears;
    tables->leadScrewIn = leadScrewIn;
    tables->exactLeadScrew = exactLeadScrew;
    tables->lathe = lathe;
    tables->byDifference = std::isfinite(leadScrewIn) && leadScrewIn > 0 &&
                           std::all_of(gears.begin(), gears.end(), [](double teeth) {
                               return !holdsGear(teeth) || isScoredByDifference(teeth);
                           });
    if (tables->byDifference) {
        tables->rankGears();
        tables->setRows();
    }
    if (tables->byDifference) {
        tables->weighListTrains(threads);
        for (std::size_t slot = 0; slot < kGearSlots; ++slot)
            tables->setSlotRows(slot);
    }
    m_tables = std::move(tables);
}

PlacementScorer::~PlacementScorer() = default;

std::vector<ChartScore> PlacementScorer::scores(double teeth,
                                                const std::vector<std::size_t> &slotsOfTeeth) const
{
    const Tables &m = *m_tables;
    std::vector<ChartScore> scored;
    if (!m.byDifference || !isScoredByDifference(teeth)) {
        ChartCalculator calculator;
        for (std::size_t slot : slotsOfTeeth) {
            Gear_list changed = m.gears;
            changed[slot] = teeth;
            scored.push_back(
                scoreChart(calculator.run(changed, m.leadScrewIn, m.exactLeadScrew, m.lathe)));
        }
        return scored;
    }
    Rank_mask emptiedRanks = 0;
    for (std::size_t slot : slotsOfTeeth)
        emptiedRanks |= m.besides[slot].emptied;
    thread_local TrainsThrough through;
    m.findTrainsThrough(teeth, emptiedRanks, through);
    for (std::size_t slot : slotsOfTeeth)
        scored.push_back(m.scoreWith(slot, teeth, through));
    return scored;
}

ChartScore PlacementScorer::scoreOfList() const
{
    const Tables &m = *m_tables;
    if (!m.byDifference)
        return scoreChart(makeChart(m.gears, m.leadScrewIn, m.exactLeadScrew, m.lathe));
    ChartScore score;
    std::optional<calculation::Calculator> calculator;
    for (std::size_t r = 0; r < kStandardPitchCount; ++r) {
        RowFacts facts = m.compoundFacts[r];
        for (const ListShortForm &shortForm : m.shortForms[r])
            if (shortForm.idlers != 0)
                facts.add(shortForm.facts);
        if (!m.decide(r, facts, score))
            m.scoreOnChart(r, m.gears, score, calculator);
    }
    score.exact = score.exactRows.count();
    return score;
}

} // namespace chart
