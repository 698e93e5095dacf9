#include "calculation/train_mount.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace calculation {

namespace {

// Tooth counts past this would let the products of two of them lose whole numbers.
constexpr double kLargestWholeTeeth = 1e6;

std::optional<std::int64_t> wholeTeeth(double teeth)
{
    if (!(teeth > 0 && teeth <= kLargestWholeTeeth) || std::floor(teeth) != teeth)
        return std::nullopt;
    return static_cast<std::int64_t>(teeth);
}

Mount_status judge(double r1, double r2, const Lathe_geometry &geometry)
{
    if (!geometry.distance)
        return Mount_status::NoDistance;
    const double distance = *geometry.distance;
    if (r1 + r2 < distance)
        return Mount_status::TooFar;
    if (std::abs(r1 - r2) > distance)
        return Mount_status::TooClose;
    if ((geometry.slotMin && r2 < *geometry.slotMin) ||
        (geometry.slotMax && r2 > *geometry.slotMax))
        return Mount_status::OutsideSlot;
    return Mount_status::Mounts;
}

// The gears of the list left once one slot of A's count and one of D's are taken.
std::vector<double> gearsBesides(const Train &train, const Gear_list &gears)
{
    std::vector<double> left;
    for (double teeth : gears)
        if (teeth > 0)
            left.push_back(teeth);
    for (double taken : {train.A, train.D})
        if (auto it = std::find(left.begin(), left.end(), taken); it != left.end())
            left.erase(it);
    std::sort(left.begin(), left.end());
    return left;
}

double meshDistance(double module, double first, double second)
{
    return module * (first + second) / 2;
}

} // namespace

bool Is_short_form(const Train &train)
{
    return train.B == 0 && train.C == 0;
}

std::optional<Fraction> Reduced_ratio(const Train &train)
{
    const bool shortForm = Is_short_form(train);
    const auto a = wholeTeeth(train.A);
    const auto b = shortForm ? std::optional<std::int64_t>(1) : wholeTeeth(train.B);
    const auto c = shortForm ? std::optional<std::int64_t>(1) : wholeTeeth(train.C);
    const auto d = wholeTeeth(train.D);
    if (!a || !b || !c || !d)
        return std::nullopt;
    const std::int64_t numerator = *a * *c;
    const std::int64_t denominator = *b * *d;
    const std::int64_t common = std::gcd(numerator, denominator);
    return Fraction{numerator / common, denominator / common};
}

double Lead_error_um(const Train &train, double lengthMm)
{
    return lengthMm * 1000 * std::abs(1 / train.Ratio - 1);
}

std::optional<Point> Stud_position(double r1, double r2, double distance)
{
    if (!(distance > 0) || r1 + r2 < distance || std::abs(r1 - r2) > distance)
        return std::nullopt;
    const double y = (r1 * r1 - r2 * r2 + distance * distance) / (2 * distance);
    // Where the circles only touch, rounding may leave y a hair beyond r1.
    return Point{std::sqrt(std::max(0.0, r1 * r1 - y * y)), y};
}

std::optional<double> Choose_idler(const Train &train, const Gear_list &gears,
                                   const Lathe_geometry &geometry)
{
    for (double idler : gearsBesides(train, gears)) {
        const double r1 = meshDistance(geometry.module, train.A, idler);
        const double r2 = meshDistance(geometry.module, idler, train.D);
        const Mount_status status = judge(r1, r2, geometry);
        if (status == Mount_status::Mounts || status == Mount_status::NoDistance)
            return idler;
    }
    return std::nullopt;
}

Mount_verdict Mount_train(const Train &train, const Gear_list &gears,
                          const Lathe_geometry &geometry)
{
    if (!Is_short_form(train)) {
        const double r1 = meshDistance(geometry.module, train.A, train.B);
        const double r2 = meshDistance(geometry.module, train.C, train.D);
        return {judge(r1, r2, geometry), r1, r2, std::nullopt};
    }
    const std::optional<double> idler = Choose_idler(train, gears, geometry);
    if (!idler)
        return {geometry.distance ? Mount_status::NoIdler : Mount_status::NoDistance, 0, 0,
                std::nullopt};
    const double r1 = meshDistance(geometry.module, train.A, *idler);
    const double r2 = meshDistance(geometry.module, *idler, train.D);
    return {judge(r1, r2, geometry), r1, r2, idler};
}

Train_drawing Draw_train(const Train &train, const Mount_verdict &verdict,
                         const Lathe_geometry &geometry)
{
    const double m = geometry.module;
    Train_drawing drawing;
    const bool shortForm = Is_short_form(train);
    const bool studHoldsGears = !shortForm || verdict.idler;
    std::optional<Point> stud;
    if (verdict.status == Mount_status::Mounts)
        stud = Stud_position(verdict.r1, verdict.r2, *geometry.distance);
    if (stud) {
        drawing.leadScrew = {0, *geometry.distance};
    } else if (studHoldsGears) {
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
        drawing.gears.push_back(circle('B', train.B, *stud));
        drawing.gears.push_back(circle('C', train.C, *stud));
    } else if (verdict.idler) {
        drawing.gears.push_back(circle('I', *verdict.idler, *stud));
    }
    drawing.gears.push_back(circle('D', train.D, drawing.leadScrew));
    return drawing;
}

} // namespace calculation
