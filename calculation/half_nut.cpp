#include "calculation/half_nut.h"

#include "calculation/train_mount.h"

#include <gmpxx.h>

#include <cmath>

namespace calculation {

namespace {

// The ratio at the exact values of the doubles; nothing for a train of no finite ratio.
std::optional<mpq_class> exactRatio(const Train &t)
{
    const bool shortForm = Is_short_form(t);
    for (const double teeth : {t.A, t.B, t.C, t.D})
        if (!std::isfinite(teeth))
            return std::nullopt;
    const mpq_class driven = shortForm ? mpq_class(t.D) : mpq_class(t.B) * mpq_class(t.D);
    const mpq_class driving = shortForm ? mpq_class(t.A) : mpq_class(t.A) * mpq_class(t.C);
    if (driven == 0 || driving == 0)
        return std::nullopt;
    mpq_class ratio = driving / driven;
    ratio.canonicalize();
    return ratio;
}

} // namespace

std::optional<int> Dial_marks_to_wait(const Train &train, const Threading_dial &dial)
{
    const std::optional<mpq_class> ratio = exactRatio(train);
    if (!ratio || !(dial.teeth > 0) || !(dial.marks >= 1) || !std::isfinite(dial.teeth) ||
        !std::isfinite(dial.marks))
        return std::nullopt;
    // k marks bring the groove round when k x teeth / (marks x r) is whole: when k is a
    // multiple of that fraction's denominator, once it is reduced.
    mpq_class perMark = mpq_class(dial.teeth) / (mpq_class(dial.marks) * *ratio);
    perMark.canonicalize();
    const mpz_class &wait = perMark.get_den();
    if (wait > mpz_class(std::floor(dial.marks)))
        return std::nullopt;
    return int(wait.get_si());
}

Half_nut_without_dial Half_nut_rule(const Train &train)
{
    const std::optional<mpq_class> ratio = exactRatio(train);
    if (!train.exact || !ratio)
        return Half_nut_without_dial::StaysClosed;
    const bool has127 = mpz_divisible_ui_p(ratio->get_num().get_mpz_t(), 127) != 0 ||
                        mpz_divisible_ui_p(ratio->get_den().get_mpz_t(), 127) != 0;
    return has127 ? Half_nut_without_dial::StaysClosed : Half_nut_without_dial::DialServes;
}

} // namespace calculation
