#include "calculation/exact_lead.h"

#include "calculation/stages.h"

#include <gmpxx.h>

#include <cmath>
#include <cstdint>

namespace calculation {

namespace {

// An inch is 127/5 mm.
const mpq_class kMmPerInch(127, 5);

// No ratio of four finite doubles reaches 10^1270 or falls below 10^-1270.
constexpr long long kLargestRatioExponent = 1300;

mpz_class powerOfTen(long long exponent)
{
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
    return power;
}

// A product and quotient of decimals, kept as whole numbers and a power of ten until the end,
// so that the power is only raised once it is known to be moderate.
struct Decimal_fraction
{
    mpz_class numerator = 1;
    mpz_class denominator = 1;
    long long exponent = 0;
    long long order = 0; // of magnitude, within a few units

    void multiply(const Exact_decimal &d) { place(d, numerator, 1); }
    void divide(const Exact_decimal &d) { place(d, denominator, -1); }

    mpq_class value() const
    {
        mpq_class v(numerator, denominator);
        v.canonicalize();
        if (exponent >= 0)
            v *= powerOfTen(exponent);
        else
            v /= powerOfTen(-exponent);
        return v;
    }

private:
    void place(const Exact_decimal &d, mpz_class &side, int sign)
    {
        side *= mpz_class(d.digits, 10);
        if (d.negative)
            numerator = -numerator;
        exponent += sign * static_cast<long long>(d.exponent);
        order += sign * (d.exponent + static_cast<long long>(d.digits.size()));
    }
};

// A tooth count that is a whole number small enough for the 128-bit products.
bool isSmallWholeCount(double teeth, std::uint64_t &whole)
{
    if (!(teeth >= 1 && teeth <= 4294967295.0))
        return false;
    whole = static_cast<std::uint64_t>(teeth);
    return static_cast<double>(whole) == teeth;
}

// Wide enough for any product of two 32-bit counts and a 64-bit term.
__extension__ typedef unsigned __int128 Product;

} // namespace

struct Exact_lead::Fraction
{
    // False when no train can cut the lead: a lead or a lead screw of 0, or out of range.
    bool defined = false;
    mpq_class ratio; // (A x C) / (B x D) that cuts the wanted lead
    // The same ratio as 64-bit numbers, when it is above 0 and they suffice.
    bool small = false;
    std::uint64_t numerator = 0;
    std::uint64_t denominator = 1;

    bool holdsExactly(const Train &t) const;
    bool holdsInWholeNumbers(const Train &t, bool &decided) const;
};

Exact_lead::Exact_lead(const Exact_inputs &exact, bool pitchIsMetric, double starts)
    : m_wanted(std::make_unique<Fraction>())
{
    Fraction &f = *m_wanted;
    const Exact_decimal &pitch = exact.pitch;
    const Exact_decimal &screw = exact.leadScrew.size;
    const bool screwIsMetric = exact.leadScrew.metric;
    if (!std::isfinite(starts) || pitch.digits == "0" || screw.digits == "0")
        return;
    // The lead over the lead screw's, both in mm: a pitch in mm or a lead screw's threads
    // per inch multiply, a pitch in threads per inch or a lead screw in mm divide.
    Decimal_fraction wanted;
    if (pitchIsMetric)
        wanted.multiply(pitch);
    else
        wanted.divide(pitch);
    if (screwIsMetric)
        wanted.divide(screw);
    else
        wanted.multiply(screw);
    if (std::llabs(wanted.order) > kLargestRatioExponent)
        return;
    f.ratio = wanted.value() * mpq_class(starts);
    if (pitchIsMetric && !screwIsMetric)
        f.ratio /= kMmPerInch;
    if (!pitchIsMetric && screwIsMetric)
        f.ratio *= kMmPerInch;
    f.ratio.canonicalize();
    if (f.ratio == 0)
        return;
    f.defined = true;
    f.small = f.ratio > 0 && f.ratio.get_num().fits_ulong_p() && f.ratio.get_den().fits_ulong_p();
    if (f.small) {
        f.numerator = f.ratio.get_num().get_ui();
        f.denominator = f.ratio.get_den().get_ui();
    }
}

Exact_lead::~Exact_lead() = default;

Exact_lead::Exact_lead(const Exact_lead &other)
    : m_wanted(std::make_unique<Fraction>(*other.m_wanted))
{
}

Exact_lead &Exact_lead::operator=(const Exact_lead &other)
{
    *m_wanted = *other.m_wanted;
    return *this;
}

bool Exact_lead::holds(const Train &train) const
{
    const Fraction &f = *m_wanted;
    if (!f.defined)
        return false;
    bool decided = false;
    if (f.small) {
        const bool holds = f.holdsInWholeNumbers(train, decided);
        if (decided)
            return holds;
    }
    return f.holdsExactly(train);
}

// Decides only when every count is a small whole number: 32 bits each, so that no product
// of two counts and a 64-bit term can pass 128 bits.
bool Exact_lead::Fraction::holdsInWholeNumbers(const Train &t, bool &decided) const
{
    std::uint64_t a = 0, b = 0, c = 0, d = 0;
    if (!isSmallWholeCount(t.A, a) || !isSmallWholeCount(t.D, d))
        return false;
    if (t.B == 0 && t.C == 0) {
        decided = true;
        return Product{a} * denominator == Product{d} * numerator;
    }
    if (!isSmallWholeCount(t.B, b) || !isSmallWholeCount(t.C, c))
        return false;
    decided = true;
    return Product{a * c} * denominator == Product{b * d} * numerator;
}

bool Exact_lead::Fraction::holdsExactly(const Train &t) const
{
    for (const double teeth : {t.A, t.B, t.C, t.D})
        if (!std::isfinite(teeth))
            return false;
    const mpq_class a(t.A), d(t.D);
    if (t.B == 0 && t.C == 0)
        return d != 0 && a == ratio * d;
    const mpq_class driven = mpq_class(t.B) * d;
    return driven != 0 && a * mpq_class(t.C) == ratio * driven;
}

void Mark_exact_trains(Result_table &table, const Calculation_inputs &inputs)
{
    if (!inputs.exact) {
        for (Train &t : table.trains)
            t.exact = false;
        return;
    }
    const Exact_lead lead(*inputs.exact, inputs.pitchIsMetric, inputs.starts);
    for (Train &t : table.trains)
        t.exact = lead.holds(t);
}

} // namespace calculation
