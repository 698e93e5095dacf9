#include "chart/gear_combinations.h"

#include "calculation/gear_slots.h"
#include "calculation/train_mount.h"
#include "chart/row_facts.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <mutex>
#include <numeric>
#include <optional>
#include <span>

namespace chart {

namespace {

using calculation::Gear_list;
using calculation::holdsGear;
using calculation::kGearSlots;
using calculation::Train;

// Ranks of the list's distinct tooth counts, as bits.
using Rank_mask = std::uint32_t;

Rank_mask rankBit(std::size_t rank)
{
    return Rank_mask{1} << rank;
}

// The new gears a near train takes, by their place in the tooth range, rising.
using Candidates = std::array<std::uint16_t, kMostTogether>;

// A train of the list and some new gears near one row's lead, its variants with the same gears
// in other places included: what it tells of the row, and the gears it needs.
struct NearTrain
{
    Candidates candidates{};
    std::uint8_t candidateCount = 0;
    std::uint8_t row = 0;
    Rank_mask once = 0;  // ranks of the list it takes a gear of
    Rank_mask twice = 0; // and of which it takes two
    // A short form needs a third gear of the list as its idler, of one of these ranks; a short
    // form whose idler can always be found, or that takes a new gear as its idler, needs none.
    Rank_mask idlers = 0;
    bool needsIdler = false;
    RowFacts facts;
};

// The ranks of which the list, less the gears replaced, holds at least one, two or three gears.
struct HeldRanks
{
    Rank_mask once = 0;
    Rank_mask twice = 0;
    Rank_mask thrice = 0;

    bool holds(const NearTrain &t) const
    {
        if ((t.once & ~once) != 0 || (t.twice & ~twice) != 0)
            return false;
        if (!t.needsIdler)
            return true;
        const Rank_mask spare = (~t.once & once) | (t.once & ~t.twice & twice) | (t.twice & thrice);
        return (t.idlers & spare) != 0;
    }
};

HeldRanks heldOf(const std::vector<int> &countOfRank)
{
    HeldRanks held;
    for (std::size_t r = 0; r < countOfRank.size() && r < 32; ++r) {
        held.once |= countOfRank[r] >= 1 ? rankBit(r) : 0;
        held.twice |= countOfRank[r] >= 2 ? rankBit(r) : 0;
        held.thrice |= countOfRank[r] >= 3 ? rankBit(r) : 0;
    }
    return held;
}

// What the trains of a set of gears tell of every row at once, as bits that combine by OR:
// an exact train, an inexact one within kNearExact, the least error clearly within the close
// limit, or within kCloseGuard of it.
struct FactBits
{
    ChartRows exact, nearInexact, closeClear, edge;

    FactBits &operator|=(const FactBits &o)
    {
        exact |= o.exact;
        nearInexact |= o.nearInexact;
        closeClear |= o.closeClear;
        edge |= o.edge;
        return *this;
    }

    void note(const NearTrain &t)
    {
        exact[t.row] = exact[t.row] || t.facts.exact;
        nearInexact[t.row] = nearInexact[t.row] || t.facts.nearInexact;
        if (isOnEdge(t.facts))
            edge[t.row] = true;
        else if (t.facts.leastError <= kCloseError)
            closeClear[t.row] = true;
    }

    static bool isOnEdge(const RowFacts &facts)
    {
        return std::fabs(facts.leastError - kCloseError) <= kCloseGuard;
    }

    static bool isClearlyClose(const RowFacts &facts)
    {
        return !isOnEdge(facts) && facts.leastError <= kCloseError;
    }
};

// Decides every row as PlacementScorer's rows are decided; the open rows, where rounding
// could tip the answer, are left to the chart's calculation.
struct Verdicts
{
    ChartRows exact, close, open;

    explicit Verdicts(const FactBits &b)
        : exact(b.exact & ~b.nearInexact), close(exact | (~b.exact & b.closeClear)),
          open((b.exact & b.nearInexact) | (~b.exact & b.edge & ~b.closeClear))
    {
    }
};

// Products of two gears of the list or of the range, ascending, with the gears they take.
struct Product
{
    double value;
    std::uint16_t first, second; // symbols: a rank of the list, or past them a candidate
};

// One row as its trains are looked for. Where the list's own trains make the row exact whatever
// the boxes, an exact train through new gears tells nothing new, and it is passed over before
// its arrangements are weighed.
struct RowSearch
{
    RowTarget target;
    std::uint8_t row = 0;
    bool exactByList = false;

    bool passesOver(const Train &train) const
    {
        return exactByList && target.exactLead->holds(train);
    }
};

// Which gears take the boxes of a combination: the first empty boxes, then one box of each
// tooth count replaced.
struct Boxes
{
    std::vector<std::size_t> places; // rising
    HeldRanks held;
    std::size_t replacedCount = 0;
    // The trains of the list and of each candidate alone that the boxes leave.
    FactBits ofList;
    std::vector<FactBits> ofCandidate;
};

class Search
{
public:
    Search(const SuggestionRequest &request, std::size_t count, GrantedThreads &team,
           const std::atomic<bool> *cancelled);
    CombinedSuggestions run(std::size_t shown);

private:
    struct Chosen
    {
        Candidates candidates{};
    };

    bool isCancelled() const { return m_cancelled && m_cancelled->load(); }
    double valueOf(std::size_t symbol) const;
    bool servesAsIdler(double a, double d, double idler) const;
    void setRanksAndBoxes();
    void addBoxes(const std::vector<std::size_t> &replacedRanks);
    void findNearTrains();
    void findRowTrains(std::size_t row, std::vector<NearTrain> &found) const;
    void addListShortForms(const RowSearch &search, std::vector<NearTrain> &found) const;
    void addNewShortForms(const RowSearch &search, std::vector<NearTrain> &found) const;
    void addCompounds(const RowSearch &search, const std::vector<Product> &driving,
                      const std::vector<Product> &driven, std::vector<NearTrain> &found) const;
    bool isHeldByEveryBoxes(std::span<const NearTrain> listTrains,
                            bool (*tells)(const RowFacts &)) const;
    void addCompound(const RowSearch &search, std::array<std::uint16_t, 4> symbols,
                     std::vector<NearTrain> &found) const;
    void addShortForm(const RowSearch &search, std::uint16_t a, std::uint16_t d,
                      std::vector<NearTrain> &found) const;
    bool setNeeds(std::span<const std::uint16_t> symbols, NearTrain &train) const;
    void sortNearTrains(std::vector<NearTrain> all);
    void setBoxFacts();
    std::size_t pairIndex(std::size_t x, std::size_t y) const { return x * m_candidateCount + y; }
    std::span<const NearTrain> pairTrains(std::size_t pair) const;
    FactBits factsOf(const Chosen &chosen, const Boxes &boxes) const;
    FactBits tripleFacts(const Chosen &chosen, const Boxes &boxes) const;
    Combination combinationOf(const Chosen &chosen, const Boxes &boxes) const;
    ChartScore scoreOf(const Combination &combination, const FactBits &facts,
                       std::optional<calculation::Calculator> &calculator) const;
    std::optional<Combination> bestBoxes(const Chosen &chosen,
                                         std::optional<calculation::Calculator> &calculator) const;
    std::vector<Chosen> everyChoice() const;
    ChartScore scoreOfList() const;
    void keepBest(std::vector<Combination> &best, Combination c, std::size_t shown) const;

    SuggestionRequest m_request;
    std::size_t m_count;
    GrantedThreads &m_team;
    const std::atomic<bool> *m_cancelled;
    bool m_byDifference = false;
    std::size_t m_candidateCount = 0;

    std::vector<double> m_teethOfRank;
    std::vector<int> m_countOfRank;
    std::vector<std::vector<std::size_t>> m_slotsOfRank;
    std::vector<std::size_t> m_emptySlots;
    std::size_t m_mostReplaced = 0;
    std::vector<Boxes> m_boxes;
    // What every choice of boxes leaves of the list, at the least.
    HeldRanks m_heldByEveryBoxes;
    std::array<RowTarget, kStandardPitchCount> m_targets;
    // Products of two gears of the list, of one and a candidate, and of two candidates.
    std::array<std::vector<Product>, 3> m_products;

    // The near trains by the new gears they take: none, one, two (by pair), three (sorted).
    std::vector<NearTrain> m_ofList;
    std::vector<std::vector<NearTrain>> m_ofCandidate;
    // Those of two, by pair: the trains of pair p begin at m_pairStarts[p].
    std::vector<NearTrain> m_ofPair;
    std::vector<std::uint32_t> m_pairStarts;
    std::vector<NearTrain> m_ofTriple;
};

Search::Search(const SuggestionRequest &request, std::size_t count, GrantedThreads &team,
               const std::atomic<bool> *cancelled)
    : m_request(request), m_count(count), m_team(team), m_cancelled(cancelled)
{
    m_candidateCount = static_cast<std::size_t>(request.teeth.to - request.teeth.from + 1);
    m_byDifference =
        std::isfinite(request.leadScrewIn) && request.leadScrewIn > 0 &&
        isScoredByDifference(request.teeth.from) && isScoredByDifference(request.teeth.to) &&
        std::all_of(request.gears.begin(), request.gears.end(),
                    [](double teeth) { return teeth == 0 || isScoredByDifference(teeth); });
    for (std::size_t r = 0; m_byDifference && r < kStandardPitchCount; ++r) {
        m_targets[r] = rowTarget(r, request.leadScrewIn, request.exactLeadScrew, false);
        m_byDifference = std::isfinite(m_targets[r].targetTpi) && m_targets[r].targetTpi > 0;
    }
    setRanksAndBoxes();
    if (m_byDifference) {
        findNearTrains();
        setBoxFacts();
    }
}

double Search::valueOf(std::size_t symbol) const
{
    return symbol < m_teethOfRank.size()
               ? m_teethOfRank[symbol]
               : double(m_request.teeth.from) + double(symbol - m_teethOfRank.size());
}

// Without a distance any third gear is the idler.
bool Search::servesAsIdler(double a, double d, double idler) const
{
    return !m_request.lathe.distance || calculation::Serves_as_idler(a, d, idler, m_request.lathe);
}

// Ranks by count; a NaN count is its own rank, and such a list is scored by whole charts.
void Search::setRanksAndBoxes()
{
    const Gear_list &gears = m_request.gears;
    std::vector<std::size_t> held;
    for (std::size_t s = 0; s < kGearSlots; ++s)
        (gears[s] == 0 ? m_emptySlots : held).push_back(s);
    std::stable_sort(held.begin(), held.end(),
                     [&](std::size_t a, std::size_t b) { return gears[a] < gears[b]; });
    for (std::size_t s : held) {
        if (m_teethOfRank.empty() || !(m_teethOfRank.back() == gears[s])) {
            m_teethOfRank.push_back(gears[s]);
            m_countOfRank.push_back(0);
            m_slotsOfRank.emplace_back();
        }
        ++m_countOfRank.back();
        m_slotsOfRank.back().push_back(s);
    }
    if (m_teethOfRank.size() > 32)
        m_byDifference = false;
    m_mostReplaced = m_count > m_emptySlots.size() ? m_count - m_emptySlots.size() : 0;
    // Every choice of ranks to replace, a rank as often as the list holds it, in rising order.
    std::vector<std::size_t> ranks;
    const auto choose = [&](auto &&self, std::size_t from) -> void {
        if (ranks.size() == m_mostReplaced) {
            addBoxes(ranks);
            return;
        }
        for (std::size_t r = from; r < m_teethOfRank.size(); ++r) {
            if (std::count(ranks.begin(), ranks.end(), r) >= m_countOfRank[r])
                continue;
            ranks.push_back(r);
            self(self, r);
            ranks.pop_back();
        }
    };
    choose(choose, 0);
    m_heldByEveryBoxes = heldOf(m_countOfRank);
    for (const Boxes &boxes : m_boxes) {
        m_heldByEveryBoxes.once &= boxes.held.once;
        m_heldByEveryBoxes.twice &= boxes.held.twice;
        m_heldByEveryBoxes.thrice &= boxes.held.thrice;
    }
}

void Search::addBoxes(const std::vector<std::size_t> &replacedRanks)
{
    Boxes boxes;
    const std::size_t empties = std::min(m_count, m_emptySlots.size());
    boxes.places.assign(m_emptySlots.begin(), m_emptySlots.begin() + std::ptrdiff_t(empties));
    std::vector<int> left = m_countOfRank;
    for (std::size_t i = 0; i < replacedRanks.size(); ++i) {
        const std::size_t r = replacedRanks[i];
        const auto taken = static_cast<std::size_t>(m_countOfRank[r] - left[r]);
        boxes.places.push_back(m_slotsOfRank[r][taken]);
        --left[r];
    }
    std::sort(boxes.places.begin(), boxes.places.end());
    boxes.replacedCount = replacedRanks.size();
    boxes.held = heldOf(left);
    m_boxes.push_back(std::move(boxes));
}

bool Search::setNeeds(std::span<const std::uint16_t> symbols, NearTrain &train) const
{
    const std::size_t ranks = m_teethOfRank.size();
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        const std::uint16_t s = symbols[i];
        if (s >= ranks) {
            const auto candidate = static_cast<std::uint16_t>(s - ranks);
            const auto end = train.candidates.begin() + train.candidateCount;
            if (std::find(train.candidates.begin(), end, candidate) != end ||
                train.candidateCount == m_count)
                return false;
            train.candidates[train.candidateCount++] = candidate;
            continue;
        }
        const auto n = std::count(symbols.begin(), symbols.end(), s);
        if (n > 2 || n > m_countOfRank[s])
            return false;
        train.once |= rankBit(s);
        train.twice |= n == 2 ? rankBit(s) : 0;
    }
    std::sort(train.candidates.begin(), train.candidates.begin() + train.candidateCount);
    return true;
}

// Every arrangement of the two driving and the two driven gears, weighed as the search works
// out its Ratio; a train that reduces to a short form is the short form's. The arrangements
// share their products of teeth, so that all are exact or none is.
void Search::addCompound(const RowSearch &search, std::array<std::uint16_t, 4> symbols,
                         std::vector<NearTrain> &found) const
{
    const double n[2] = {valueOf(symbols[0]), valueOf(symbols[1])};
    const double d[2] = {valueOf(symbols[2]), valueOf(symbols[3])};
    if (search.passesOver({n[0], d[0], n[1], d[1]}))
        return;
    NearTrain train;
    train.row = search.row;
    if (!setNeeds(symbols, train))
        return;
    const RowTarget &target = search.target;
    const double L = m_request.leadScrewIn;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            const double a = n[i], c = n[1 - i], b = d[j], dd = d[1 - j];
            if (simplifiesToShortForm(a, b, c, dd))
                continue;
            const double tpi = 1 / (((c / dd) * (a / b)) * L);
            target.weigh({a, b, c, dd, tpi / target.targetTpi, tpi}, m_request.lathe, train.facts);
        }
    if (train.facts.leastError <= kLooked)
        found.push_back(train);
}

// A short form with its idler: one of the list's that serve, where the boxes may leave none
// also each new gear that serves.
void Search::addShortForm(const RowSearch &search, std::uint16_t aSymbol, std::uint16_t dSymbol,
                          std::vector<NearTrain> &found) const
{
    NearTrain train;
    train.row = search.row;
    const std::array<std::uint16_t, 2> symbols{aSymbol, dSymbol};
    if (!setNeeds(symbols, train))
        return;
    const double a = valueOf(aSymbol), d = valueOf(dSymbol);
    if (search.passesOver({a, 0, 0, d}))
        return;
    const RowTarget &target = search.target;
    const double tpi = 1 / ((a / d) * m_request.leadScrewIn);
    target.weigh({a, 0, 0, d, tpi / target.targetTpi, tpi}, m_request.lathe, train.facts);
    if (train.facts.leastError > kLooked)
        return;
    int spareIdlers = 0;
    for (std::size_t r = 0; r < m_teethOfRank.size(); ++r) {
        if (!servesAsIdler(a, d, m_teethOfRank[r]))
            continue;
        train.idlers |= rankBit(r);
        spareIdlers += m_countOfRank[r] - ((train.twice & rankBit(r))  ? 2
                                           : (train.once & rankBit(r)) ? 1
                                                                       : 0);
    }
    if (spareIdlers > int(m_mostReplaced)) {
        train.idlers = 0;
        found.push_back(train);
        return;
    }
    if (spareIdlers > 0) {
        train.needsIdler = true;
        found.push_back(train);
    }
    if (train.candidateCount == m_count)
        return;
    for (std::size_t k = 0; k < m_candidateCount; ++k) {
        const auto idler = static_cast<std::uint16_t>(m_teethOfRank.size() + k);
        if (idler == aSymbol || idler == dSymbol || !servesAsIdler(a, d, valueOf(idler)))
            continue;
        NearTrain withIdler;
        withIdler.row = train.row;
        withIdler.facts = train.facts;
        const std::array<std::uint16_t, 3> all{aSymbol, dSymbol, idler};
        if (setNeeds(all, withIdler))
            found.push_back(withIdler);
    }
}

// The first element from `from` on that is not before, where before holds of a leading run:
// steps doubling, then halving, so that a short skip costs little and a long one few looks.
template <typename It, typename Before> It gallop(It from, It end, Before before)
{
    std::ptrdiff_t step = 1;
    while (end - from > step && before(from[step - 1])) {
        from += step;
        step *= 2;
    }
    return std::partition_point(from, from + std::min(step, end - from), before);
}

// The candidates whose teeth lie within low..high, widened by the slack.
std::pair<std::size_t, std::size_t> candidatesWithin(double low, double high, int from, int to)
{
    const double first = std::max(double(from), std::ceil(low * (1 - kWindowSlack)));
    const double last = std::min(double(to), std::floor(high * (1 + kWindowSlack)));
    if (!(first <= last))
        return {0, 0};
    return {std::size_t(first - from), std::size_t(last - from) + 1};
}

void Search::addListShortForms(const RowSearch &search, std::vector<NearTrain> &found) const
{
    const double low = search.target.looked.low, high = search.target.looked.high;
    const auto ranks = static_cast<std::uint16_t>(m_teethOfRank.size());
    for (std::uint16_t i = 0; i < ranks; ++i)
        for (std::uint16_t j = 0; j < ranks; ++j) {
            const double q = m_teethOfRank[i] / m_teethOfRank[j];
            if (q >= low && q <= high)
                addShortForm(search, i, j, found);
        }
}

// Short forms with one or two new gears.
void Search::addNewShortForms(const RowSearch &search, std::vector<NearTrain> &found) const
{
    const double low = search.target.looked.low, high = search.target.looked.high;
    const auto ranks = static_cast<std::uint16_t>(m_teethOfRank.size());
    const int from = m_request.teeth.from, to = m_request.teeth.to;
    const auto candidate = [&](std::size_t k) { return static_cast<std::uint16_t>(ranks + k); };
    for (std::uint16_t i = 0; i < ranks; ++i) {
        const double t = m_teethOfRank[i];
        const auto [dBegin, dEnd] = candidatesWithin(t / high, t / low, from, to);
        for (std::size_t k = dBegin; k < dEnd; ++k)
            addShortForm(search, i, candidate(k), found);
        const auto [aBegin, aEnd] = candidatesWithin(low * t, high * t, from, to);
        for (std::size_t k = aBegin; k < aEnd; ++k)
            addShortForm(search, candidate(k), i, found);
    }
    if (m_count >= 2)
        for (std::size_t k = 0; k < m_candidateCount; ++k) {
            const double a = valueOf(candidate(k));
            const auto [dBegin, dEnd] = candidatesWithin(a / high, a / low, from, to);
            for (std::size_t m = dBegin; m < dEnd; ++m)
                if (m != k)
                    addShortForm(search, candidate(k), candidate(m), found);
        }
}

// Compound trains: driving products over driven ones. The driven products ascend, so the
// first driving one in the window only moves on; a window that starts lower than the last, as
// no positive products make, starts the search again. Both sides gallop: a driven product
// whose window ends below the first driving one in reach has no trains, and the windows rise
// with the driven products.
void Search::addCompounds(const RowSearch &search, const std::vector<Product> &driving,
                          const std::vector<Product> &driven, std::vector<NearTrain> &found) const
{
    const double low = search.target.looked.low, high = search.target.looked.high;
    auto first = driving.begin();
    double lastLow = -std::numeric_limits<double>::infinity();
    for (auto den = driven.begin(); den != driven.end(); ++den) {
        if (first != driving.end())
            den = gallop(den, driven.end(), [&](const Product &p) {
                return (high * p.value) * (1 + kWindowSlack) < first->value;
            });
        if (den == driven.end())
            break;
        const double windowLow = (low * den->value) * (1 - kWindowSlack);
        const double windowHigh = (high * den->value) * (1 + kWindowSlack);
        if (!(windowLow >= lastLow))
            first = driving.begin();
        lastLow = windowLow;
        first = gallop(first, driving.end(), [&](const Product &p) { return p.value < windowLow; });
        for (auto num = first; num != driving.end() && num->value <= windowHigh; ++num)
            addCompound(search, {num->first, num->second, den->first, den->second}, found);
    }
}

// Whether a train of the list alone, left by every choice of boxes, tells this of the row.
bool Search::isHeldByEveryBoxes(std::span<const NearTrain> listTrains,
                                bool (*tells)(const RowFacts &)) const
{
    return std::any_of(listTrains.begin(), listTrains.end(), [&](const NearTrain &t) {
        return t.candidateCount == 0 && tells(t.facts) && m_heldByEveryBoxes.holds(t);
    });
}

// The list's trains first: where they make the row clearly close whatever the boxes, a train
// through new gears only tells something new if it is exact or nearly so, and the windows
// narrow to those.
void Search::findRowTrains(std::size_t row, std::vector<NearTrain> &found) const
{
    RowSearch search{m_targets[row], static_cast<std::uint8_t>(row)};
    RowTarget &target = search.target;
    target.exactLead =
        rowTarget(row, m_request.leadScrewIn, m_request.exactLeadScrew, true).exactLead;
    const std::size_t listBegin = found.size();
    addListShortForms(search, found);
    addCompounds(search, m_products[0], m_products[0], found);
    const std::span listTrains = std::span(found).subspan(listBegin);
    if (isHeldByEveryBoxes(listTrains, FactBits::isClearlyClose))
        target.looked = RatioWindow(target.targetTpi, m_request.leadScrewIn, kNearExact);
    search.exactByList =
        isHeldByEveryBoxes(listTrains, [](const RowFacts &facts) { return facts.exact; });
    addNewShortForms(search, found);
    const std::size_t classes = std::min<std::size_t>(m_count, 2);
    for (std::size_t numNew = 0; numNew <= classes; ++numNew)
        for (std::size_t denNew = 0; denNew <= classes && numNew + denNew <= m_count; ++denNew)
            if (numNew + denNew > 0)
                addCompounds(search, m_products[numNew], m_products[denNew], found);
}

// Each row's trains are found on the threads, each thread keeping its own; a fault on any
// thread, such as memory refused, is thrown here.
void Search::findNearTrains()
{
    const auto ranks = static_cast<std::uint16_t>(m_teethOfRank.size());
    const auto symbols = static_cast<std::uint16_t>(ranks + m_candidateCount);
    for (std::uint16_t i = 0; i < symbols; ++i)
        for (std::uint16_t j = i; j < symbols; ++j) {
            const std::size_t news = (i >= ranks) + (j >= ranks);
            if ((i == j && (i >= ranks || m_countOfRank[i] < 2)) || news > m_count)
                continue;
            m_products[news].push_back({valueOf(i) * valueOf(j), i, j});
        }
    for (std::vector<Product> &products : m_products)
        std::sort(products.begin(), products.end(),
                  [](const Product &x, const Product &y) { return x.value < y.value; });
    std::vector<std::vector<NearTrain>> found(kStandardPitchCount);
    std::atomic<std::size_t> next = 0;
    std::exception_ptr fault;
    std::atomic_flag faulted;
    m_team.run([&] {
        try {
            for (std::size_t r = next++;
                 r < kStandardPitchCount && !faulted.test() && !isCancelled(); r = next++)
                findRowTrains(r, found[r]);
        } catch (...) {
            if (!faulted.test_and_set())
                fault = std::current_exception();
        }
    });
    if (fault)
        std::rethrow_exception(fault);
    std::vector<NearTrain> all;
    for (const std::vector<NearTrain> &ofRow : found)
        all.insert(all.end(), ofRow.begin(), ofRow.end());
    sortNearTrains(std::move(all));
}

// The pairs' trains are placed by counting, as most pairs have none.
void Search::sortNearTrains(std::vector<NearTrain> all)
{
    m_ofCandidate.assign(m_candidateCount, {});
    m_pairStarts.assign(m_count >= 2 ? m_candidateCount * m_candidateCount + 1 : 1, 0);
    for (const NearTrain &t : all) {
        const Candidates &c = t.candidates;
        switch (t.candidateCount) {
        case 0:
            m_ofList.push_back(t);
            break;
        case 1:
            m_ofCandidate[c[0]].push_back(t);
            break;
        case 2:
            ++m_pairStarts[pairIndex(c[0], c[1]) + 1];
            break;
        default:
            m_ofTriple.push_back(t);
        }
    }
    std::partial_sum(m_pairStarts.begin(), m_pairStarts.end(), m_pairStarts.begin());
    m_ofPair.resize(m_pairStarts.back());
    std::vector<std::uint32_t> placed(m_pairStarts.begin(), m_pairStarts.end() - 1);
    for (const NearTrain &t : all)
        if (t.candidateCount == 2)
            m_ofPair[placed[pairIndex(t.candidates[0], t.candidates[1])]++] = t;
    std::sort(m_ofTriple.begin(), m_ofTriple.end(),
              [](const NearTrain &x, const NearTrain &y) { return x.candidates < y.candidates; });
}

std::span<const NearTrain> Search::pairTrains(std::size_t pair) const
{
    return std::span(m_ofPair).subspan(m_pairStarts[pair],
                                       m_pairStarts[pair + 1] - m_pairStarts[pair]);
}

// What the list and each candidate alone still offer with each choice of boxes.
void Search::setBoxFacts()
{
    for (Boxes &boxes : m_boxes) {
        for (const NearTrain &t : m_ofList)
            if (boxes.held.holds(t))
                boxes.ofList.note(t);
        boxes.ofCandidate.assign(m_candidateCount, {});
        for (std::size_t k = 0; k < m_candidateCount; ++k)
            for (const NearTrain &t : m_ofCandidate[k])
                if (boxes.held.holds(t))
                    boxes.ofCandidate[k].note(t);
    }
}

FactBits Search::tripleFacts(const Chosen &chosen, const Boxes &boxes) const
{
    FactBits facts;
    auto t =
        std::lower_bound(m_ofTriple.begin(), m_ofTriple.end(), chosen.candidates,
                         [](const NearTrain &x, const Candidates &c) { return x.candidates < c; });
    for (; t != m_ofTriple.end() && t->candidates == chosen.candidates; ++t)
        if (boxes.held.holds(*t))
            facts.note(*t);
    return facts;
}

FactBits Search::factsOf(const Chosen &chosen, const Boxes &boxes) const
{
    const Candidates &c = chosen.candidates;
    FactBits facts = boxes.ofList;
    for (std::size_t i = 0; i < m_count; ++i)
        facts |= boxes.ofCandidate[c[i]];
    const bool replacesNone = boxes.replacedCount == 0;
    for (std::size_t i = 0; i < m_count; ++i)
        for (std::size_t j = i + 1; j < m_count; ++j) {
            for (const NearTrain &t : pairTrains(pairIndex(c[i], c[j])))
                if (replacesNone || boxes.held.holds(t))
                    facts.note(t);
        }
    if (m_count == 3)
        facts |= tripleFacts(chosen, boxes);
    return facts;
}

Combination Search::combinationOf(const Chosen &chosen, const Boxes &boxes) const
{
    Combination combination;
    for (std::size_t i = 0; i < m_count; ++i) {
        combination.teeth.push_back(double(m_request.teeth.from) + chosen.candidates[i]);
        combination.boxes.push_back(boxes.places[i]);
        combination.replaced.push_back(m_request.gears[boxes.places[i]]);
    }
    return combination;
}

ChartScore Search::scoreOf(const Combination &combination, const FactBits &facts,
                           std::optional<calculation::Calculator> &calculator) const
{
    const Verdicts verdicts(facts);
    ChartScore score;
    score.exactRows = verdicts.exact;
    score.close = verdicts.close.count();
    if (verdicts.open.any()) {
        const Gear_list changed = withCombination(m_request.gears, combination);
        for (std::size_t r = 0; r < kStandardPitchCount; ++r)
            if (verdicts.open[r])
                scoreRowOnChart(r, changed, m_request.leadScrewIn, m_request.exactLeadScrew,
                                m_request.lathe, score, calculator);
    }
    score.exact = score.exactRows.count();
    return score;
}

std::optional<Combination>
Search::bestBoxes(const Chosen &chosen, std::optional<calculation::Calculator> &calculator) const
{
    std::optional<Combination> best;
    for (const Boxes &boxes : m_boxes) {
        Combination c = combinationOf(chosen, boxes);
        if (m_byDifference) {
            c.score = scoreOf(c, factsOf(chosen, boxes), calculator);
        } else {
            ChartCalculator chart;
            c.score =
                scoreChart(chart.run(withCombination(m_request.gears, c), m_request.leadScrewIn,
                                     m_request.exactLeadScrew, m_request.lathe));
        }
        if (!best || ranksBefore(c, *best))
            best = std::move(c);
    }
    return best;
}

std::vector<Search::Chosen> Search::everyChoice() const
{
    std::vector<Chosen> all;
    Chosen chosen;
    const auto choose = [&](auto &&self, std::size_t place, std::size_t from) -> void {
        if (place == m_count) {
            all.push_back(chosen);
            return;
        }
        for (std::size_t k = from; k < m_candidateCount; ++k) {
            chosen.candidates[place] = static_cast<std::uint16_t>(k);
            self(self, place + 1, k + 1);
        }
    };
    choose(choose, 0, 0);
    return all;
}

ChartScore Search::scoreOfList() const
{
    if (!m_byDifference)
        return scoreChart(makeChart(m_request.gears, m_request.leadScrewIn,
                                    m_request.exactLeadScrew, m_request.lathe));
    FactBits facts;
    for (const NearTrain &t : m_ofList)
        facts.note(t);
    std::optional<calculation::Calculator> calculator;
    return scoreOf({}, facts, calculator);
}

void Search::keepBest(std::vector<Combination> &best, Combination c, std::size_t shown) const
{
    if (best.size() == shown && !ranksBefore(c, best.back()))
        return;
    best.insert(std::upper_bound(best.begin(), best.end(), c, ranksBefore), std::move(c));
    if (best.size() > shown)
        best.pop_back();
}

// Upper bounds of exact and close: replacing gears only takes trains away, and an open row is
// at most exact where an exact train was seen, at most close where one was near the limit.
std::pair<std::size_t, std::size_t> boundOf(const FactBits &facts)
{
    return {facts.exact.count(), (facts.exact | facts.closeClear | facts.edge).count()};
}

bool fallsShort(std::pair<std::size_t, std::size_t> bound, const ChartScore &score)
{
    return bound < std::make_pair(score.exact, score.close);
}

// The choices in falling order of their bound, taken in waves across the team, until the
// bound of the next falls short of the last combination kept.
CombinedSuggestions Search::run(std::size_t shown)
{
    CombinedSuggestions result;
    if (isCancelled())
        return result;
    result.before = scoreOfList();
    std::vector<Chosen> choices = everyChoice();
    std::vector<std::pair<std::size_t, std::size_t>> bounds(choices.size());
    const bool bounded = m_byDifference && m_mostReplaced > 0;
    if (bounded) {
        Boxes none;
        none.held = heldOf(m_countOfRank);
        none.ofCandidate.assign(m_candidateCount, {});
        for (const NearTrain &t : m_ofList)
            none.ofList.note(t);
        for (std::size_t k = 0; k < m_candidateCount; ++k)
            for (const NearTrain &t : m_ofCandidate[k])
                none.ofCandidate[k].note(t);
        for (std::size_t i = 0; i < choices.size(); ++i)
            bounds[i] = boundOf(factsOf(choices[i], none));
        std::vector<std::size_t> order(choices.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return bounds[a] > bounds[b]; });
        std::vector<Chosen> sorted;
        std::vector<std::pair<std::size_t, std::size_t>> sortedBounds;
        for (std::size_t i : order) {
            sorted.push_back(choices[i]);
            sortedBounds.push_back(bounds[i]);
        }
        choices = std::move(sorted);
        bounds = std::move(sortedBounds);
    }
    constexpr std::size_t kChunk = 64;
    std::vector<Combination> &best = result.best;
    std::size_t done = 0;
    while (done < choices.size() && !isCancelled()) {
        if (bounded && best.size() == shown && fallsShort(bounds[done], best.back().score))
            break;
        const std::size_t waveEnd =
            bounded ? std::min(choices.size(), done + kChunk * 16) : choices.size();
        std::atomic<std::size_t> next = done;
        std::mutex merging;
        std::exception_ptr fault;
        std::atomic_flag faulted;
        m_team.run([&] {
            try {
                std::vector<Combination> mine;
                std::optional<calculation::Calculator> calculator;
                for (std::size_t begin = next.fetch_add(kChunk);
                     begin < waveEnd && !faulted.test() && !isCancelled();
                     begin = next.fetch_add(kChunk))
                    for (std::size_t i = begin; i < std::min(waveEnd, begin + kChunk); ++i)
                        if (std::optional<Combination> c = bestBoxes(choices[i], calculator))
                            keepBest(mine, std::move(*c), shown);
                const std::lock_guard lock(merging);
                for (Combination &c : mine)
                    keepBest(best, std::move(c), shown);
            } catch (...) {
                if (!faulted.test_and_set())
                    fault = std::current_exception();
            }
        });
        if (fault)
            std::rethrow_exception(fault);
        done = waveEnd;
    }
    if (isCancelled())
        return {};
    return result;
}

} // namespace

Gear_list withCombination(const Gear_list &gears, const Combination &combination)
{
    Gear_list changed = gears;
    for (std::size_t i = 0; i < combination.boxes.size(); ++i)
        changed[combination.boxes[i]] = combination.teeth[i];
    return changed;
}

bool ranksBefore(const Combination &a, const Combination &b)
{
    if (a.score.exact != b.score.exact)
        return a.score.exact > b.score.exact;
    if (a.score.close != b.score.close)
        return a.score.close > b.score.close;
    if (a.teeth != b.teeth)
        return std::lexicographical_compare(a.teeth.rbegin(), a.teeth.rend(), b.teeth.rbegin(),
                                            b.teeth.rend());
    const auto replacedOf = [](const Combination &c) {
        return std::count_if(c.replaced.begin(), c.replaced.end(),
                             [](double teeth) { return teeth != 0; });
    };
    if (replacedOf(a) != replacedOf(b))
        return replacedOf(a) < replacedOf(b);
    return a.boxes < b.boxes;
}

CombinedSuggestions suggestTogether(const SuggestionRequest &request, std::size_t count,
                                    GrantedThreads &team, const std::atomic<bool> *cancelled,
                                    std::size_t shown)
{
    Search search(request, count, team, cancelled);
    return search.run(shown);
}

std::vector<ChartScore> scoresWithoutEach(const SuggestionRequest &request,
                                          const Combination &combination)
{
    std::vector<ChartScore> scores;
    for (std::size_t left = 0; left < combination.teeth.size(); ++left) {
        Combination others = combination;
        others.teeth[left] = request.gears[combination.boxes[left]];
        scores.push_back(
            scoreChart(makeChart(withCombination(request.gears, others), request.leadScrewIn,
                                 request.exactLeadScrew, request.lathe)));
    }
    return scores;
}

} // namespace chart
