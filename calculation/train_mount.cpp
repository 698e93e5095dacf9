/*
 * Judges whether a gear train fits on a lathe, picks the idler of a short form and lays out the
 * gears for drawing. Shaft distances come from pitch radii, module times teeth over two.
 * Mount_train first puts the train's own gears to Mount_gears, then, for a short form not yet
 * ruled out, chooses an idler and judges the reach with it. Draw_train needs the same train and
 * lathe that gave its verdict, since it reads the distance whenever the status is Mounts.
 * Compound_train_mounts repeats the compound tests on bounds unpacked beforehand, so a change to
 * one set of tests must be made in the other.
 */
#include "calculation/train_mount.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <numeric>

namespace calculation {

namespace {

// Tooth counts past this would let the products of two of them lose whole numbers.
constexpr double kLargestWholeTeeth = 1e6;

std::optional<std::int64_t> wholeTeeth(double teeth)
{
    // The range is tested in the positive and then negated, so that a NaN, which fails every
    // comparison, gives nothing too.
    if (!(teeth > 0 && teeth <= kLargestWholeTeeth) || std::floor(teeth) != teeth)
        return std::nullopt;
    return static_cast<std::int64_t>(teeth);
}

// The reach of two pairs whose stud sits r1 from the spindle and r2 from the lead screw.
Mount_status judgeReach(double r1, double r2, const Lathe &lathe)
{
    if (!lathe.distance)
        return Mount_status::NoDistance;
    const double distance = *lathe.distance;
    // With a distance of 100, radii of 40 and 50 leave 10 uncovered. A sum equal to the distance
    // passes: the stud then stands on the line between the shafts.
    if (r1 + r2 < distance)
        return Mount_status::TooFar;
    // Radii of 130 and 20 over a distance of 100 differ by 110: the smaller circle lies wholly
    // inside the larger and they never meet.
    if (std::abs(r1 - r2) > distance)
        return Mount_status::TooClose;
    // The slot is measured from the lead screw, so only r2 counts. Each end is asked only if
    // given, and a stud right on an end is inside.
    if ((lathe.slotMin && r2 < *lathe.slotMin) || (lathe.slotMax && r2 > *lathe.slotMax))
        return Mount_status::OutsideSlot;
    return Mount_status::Mounts;
}

bool isLarger(double teeth, const Lathe &lathe)
{
    return lathe.largest && teeth > *lathe.largest;
}

// Where a gear's tips come within the clearance of a shaft room away from its centre.
struct Clearance_test
{
    char gear;
    double teeth;
    // mm from the gear's centre to the centre of the shaft it must miss.
    double room;
    // Given to the verdict on a clash, and also selects the clearance: the spindle's for
    // HitsSpindle, otherwise the lead screw's.
    Mount_status status;
};

// The first gear that reaches into a shaft's clearance, or is larger than the cover takes.
std::optional<Mount_verdict> firstClash(std::initializer_list<Clearance_test> tests,
                                        const Lathe &lathe, Mount_verdict verdict)
{
    // Every clearance is tested before any size, so a gear that is both too large and in a shaft's
    // way is reported as hitting the shaft. Of several clashes the first in the caller's list is
    // named.
    for (const Clearance_test &test : tests) {
        // The tips stand one module outside the pitch circle, hence teeth + 2. With module 1, 60
        // teeth and a clearance of 10, the gear needs 31 + 10 = 41 mm; a room of 40 is an
        // intrusion of 1.
        const double needed = lathe.module * (test.teeth + 2) / 2 +
                              (test.status == Mount_status::HitsSpindle ? lathe.spindleClearance
                                                                        : lathe.leadScrewClearance);
        if (test.room < needed) {
            verdict.status = test.status;
            verdict.clash = test.gear;
            verdict.intrusion = needed - test.room;
            return verdict;
        }
    }
    for (const Clearance_test &test : tests) {
        if (isLarger(test.teeth, lathe)) {
            verdict.status = Mount_status::TooLarge;
            verdict.clash = test.gear;
            return verdict;
        }
    }
    return std::nullopt;
}

// The gears of the list left once one slot of A's count and one of D's are taken.
std::vector<double> gearsBesides(const Train &train, const Gear_list &gears)
{
    std::vector<double> left;
    for (double teeth : gears)
        if (teeth > 0)
            left.push_back(teeth);
    // One slot goes for each of the two: with A = D = 40, the list 40, 40, 60 leaves 60, and a
    // third 40 would stay. A count that is not in the list removes nothing.
    for (double taken : {train.A, train.D})
        if (auto it = std::find(left.begin(), left.end(), taken); it != left.end())
            left.erase(it);
    // Choose_idler takes the first gear that serves when it has no middle to aim for, and that is
    // the smallest only because of this order.
    std::sort(left.begin(), left.end());
    return left;
}

double meshDistance(double module, double first, double second)
{
    return module * (first + second) / 2;
}

} // namespace

std::optional<Fraction> Reduced_ratio(const Train &train)
{
    const bool shortForm = Is_short_form(train);
    const auto a = wholeTeeth(train.A);
    // A short form holds 0 for B and C, which wholeTeeth refuses; 1 in their place leaves A / D.
    const auto b = shortForm ? std::optional<std::int64_t>(1) : wholeTeeth(train.B);
    const auto c = shortForm ? std::optional<std::int64_t>(1) : wholeTeeth(train.C);
    const auto d = wholeTeeth(train.D);
    if (!a || !b || !c || !d)
        return std::nullopt;
    // No factor exceeds a million, so neither product exceeds 1e12, far inside 64 bits.
    const std::int64_t numerator = *a * *c;
    const std::int64_t denominator = *b * *d;
    // For A = 40, B = 60, C = 50, D = 80 this is 2000 / 4800 with the common divisor 400, giving 5
    // / 12. It is never 0, as both products are positive.
    const std::int64_t common = std::gcd(numerator, denominator);
    return Fraction{numerator / common, denominator / common};
}

double Lead_error_um(const Train &train, double lengthMm)
{
    // The factor of 1000 turns mm into µm, and the sign is dropped. A ratio of 1.001 over 25 mm
    // gives about 25 µm.
    return lengthMm * 1000 * std::abs(1 / train.Ratio - 1);
}

std::optional<Point> Stud_position(double r1, double r2, double distance)
{
    if (!(distance > 0) || r1 + r2 < distance || std::abs(r1 - r2) > distance)
        return std::nullopt;
    // Subtracting the equations of the two circles removes x and leaves y along the line of
    // shafts. With r1 = 30, r2 = 40 and distance 50, y = (900 - 1600 + 2500) / 100 = 18, and x =
    // 24.
    const double y = (r1 * r1 - r2 * r2 + distance * distance) / (2 * distance);
    // Where the circles only touch, rounding may leave y a hair beyond r1.
    return Point{std::sqrt(std::max(0.0, r1 * r1 - y * y)), y};
}

bool Serves_as_idler(double a, double d, double idler, const Lathe &lathe)
{
    if (isLarger(idler, lathe))
        return false;
    const Mount_status status = judgeReach(meshDistance(lathe.module, a, idler),
                                           meshDistance(lathe.module, idler, d), lathe);
    // Without a distance no gear can be ruled out by reach, so NoDistance counts as serving.
    return status == Mount_status::Mounts || status == Mount_status::NoDistance;
}

std::optional<double> Choose_idler(const Train &train, const Gear_list &gears, const Lathe &lathe)
{
    const bool towardsMiddle = lathe.distance && lathe.slotMin && lathe.slotMax;
    // With module 1, a slot from 40 to 60 and D = 40, the middle is 50: an idler of 50 puts the
    // stud at 45, one of 60 at 50, so 60 is chosen.
    const double middle = towardsMiddle ? (*lathe.slotMin + *lathe.slotMax) / 2 : 0;
    std::optional<double> chosen;
    double chosenOffset = 0;
    for (double idler : gearsBesides(train, gears)) {
        if (!Serves_as_idler(train.A, train.D, idler, lathe))
            continue;
        if (!towardsMiddle)
            return idler;
        // The gears come smallest first, so a tie keeps the smaller.
        const double offset = std::abs(meshDistance(lathe.module, idler, train.D) - middle);
        if (!chosen || offset < chosenOffset) {
            chosen = idler;
            chosenOffset = offset;
        }
    }
    return chosen;
}

Mount_verdict Mount_gears(const Train &train, const Lathe &lathe)
{
    const double m = lathe.module;
    if (!Is_short_form(train)) {
        const double r1 = meshDistance(m, train.A, train.B);
        const double r2 = meshDistance(m, train.C, train.D);
        // The radii go into the verdict even when the reach fails, because Draw_train lays the
        // gears out in a line by them.
        const Mount_verdict reached{judgeReach(r1, r2, lathe), r1, r2, std::nullopt};
        if (reached.status != Mount_status::Mounts)
            return reached;
        // judgeReach answers Mounts only when the distance is given, so it can be read here.
        const double h = *lathe.distance;
        // B and C share the stud, r2 from the lead screw and r1 from the spindle. A sits on the
        // spindle and D on the lead screw, so each has the full distance to the other shaft.
        return firstClash({{'B', train.B, r2, Mount_status::HitsLeadScrew},
                           {'C', train.C, r1, Mount_status::HitsSpindle},
                           {'A', train.A, h, Mount_status::HitsLeadScrew},
                           {'D', train.D, h, Mount_status::HitsSpindle}},
                          lathe, reached)
            .value_or(reached);
    }
    if (!lathe.distance)
        return {};
    const double h = *lathe.distance;
    // Each tip circle adds one module to its pitch radius. With module 1, A = 60, D = 80 and a
    // distance of 71, the tips need 72 and overlap by 1; tips that just touch pass.
    const double tipsApart = h - (meshDistance(m, train.A, train.D) + 2 * m);
    if (tipsApart < 0)
        return {Mount_status::TipsCollide, 0, 0, std::nullopt, 0, -tipsApart};
    return firstClash({{'A', train.A, h, Mount_status::HitsLeadScrew},
                       {'D', train.D, h, Mount_status::HitsSpindle}},
                      lathe, {})
        .value_or(Mount_verdict{Mount_status::Mounts, 0, 0, std::nullopt});
}

// The lathe must have a distance: it is read here without being asked for.
Mount_limits::Mount_limits(const Lathe &lathe)
    : module(lathe.module), distance(*lathe.distance),
      slotMin(lathe.slotMin.value_or(-std::numeric_limits<double>::infinity())),
      slotMax(lathe.slotMax.value_or(std::numeric_limits<double>::infinity())),
      spindleClearance(lathe.spindleClearance), leadScrewClearance(lathe.leadScrewClearance),
      largest(lathe.largest.value_or(std::numeric_limits<double>::infinity()))
{
}

bool Compound_train_mounts(const Train &train, const Mount_limits &limits)
{
    const double m = limits.module;
    const double r1 = meshDistance(m, train.A, train.B);
    const double r2 = meshDistance(m, train.C, train.D);
    const double h = limits.distance;
    const auto clears = [&](double teeth, double room, double clearance) {
        return !(room < m * (teeth + 2) / 2 + clearance) && !(teeth > limits.largest);
    };
    // Negated tests, not reversed ones, keep the answer equal to Mount_gears' even for a NaN,
    // which neither rejects. The order of the tests is free here, as no reason is reported.
    return !(r1 + r2 < h) && !(std::abs(r1 - r2) > h) && !(r2 < limits.slotMin) &&
           !(r2 > limits.slotMax) && clears(train.B, r2, limits.leadScrewClearance) &&
           clears(train.C, r1, limits.spindleClearance) &&
           clears(train.A, h, limits.leadScrewClearance) &&
           clears(train.D, h, limits.spindleClearance);
}

Mount_verdict Mount_train(const Train &train, const Gear_list &gears, const Lathe &lathe)
{
    const Mount_verdict verdict = Mount_gears(train, lathe);
    // NoDistance goes on to the idler, since one is chosen even where nothing can be judged.
    if (!Is_short_form(train) ||
        (verdict.status != Mount_status::Mounts && verdict.status != Mount_status::NoDistance))
        return verdict;
    const std::optional<double> idler = Choose_idler(train, gears, lathe);
    if (!idler)
        return {lathe.distance ? Mount_status::NoIdler : Mount_status::NoDistance, 0, 0,
                std::nullopt};
    const double r1 = meshDistance(lathe.module, train.A, *idler);
    const double r2 = meshDistance(lathe.module, *idler, train.D);
    return {judgeReach(r1, r2, lathe), r1, r2, idler};
}

Train_drawing Draw_train(const Train &train, const Mount_verdict &verdict, const Lathe &lathe)
{
    const double m = lathe.module;
    Train_drawing drawing;
    const bool shortForm = Is_short_form(train);
    const bool studHoldsGears = !shortForm || verdict.idler;
    std::optional<Point> stud;
    // Mount_gears alone gives a mounting short form radii of 0, for which Stud_position finds
    // nothing; such a train falls through to the layouts in a line.
    if (verdict.status == Mount_status::Mounts)
        stud = Stud_position(verdict.r1, verdict.r2, *lathe.distance);
    if (stud) {
        drawing.leadScrew = {0, *lathe.distance};
    } else if (studHoldsGears) {
        // The shafts stand along x at 0, r1 and r1 + r2, so both pairs are seen meshing even where
        // they cannot span the lathe: radii of 40 and 50 put the lead screw at 90.
        stud = Point{verdict.r1, 0};
        drawing.leadScrew = {verdict.r1 + verdict.r2, 0};
    } else {
        // Nothing to put on the stud: A and D are shown meshing.
        drawing.leadScrew = {meshDistance(m, train.A, train.D), 0};
    }
    drawing.stud = stud;
    auto circle = [m](char letter, double teeth, Point centre) {
        return Gear_circle{letter, teeth, centre, m * teeth / 2};
    };
    drawing.gears.push_back(circle('A', train.A, drawing.spindle));
    if (!shortForm) {
        // The stud is set by now: a compound train that found no place on the lathe took the
        // branch that puts it at r1. The same holds for an idler.
        drawing.gears.push_back(circle('B', train.B, *stud));
        drawing.gears.push_back(circle('C', train.C, *stud));
    } else if (verdict.idler) {
        drawing.gears.push_back(circle('I', *verdict.idler, *stud));
    }
    drawing.gears.push_back(circle('D', train.D, drawing.leadScrew));
    return drawing;
}

} // namespace calculation
