// Whether a train cuts the wanted lead exactly, in rational arithmetic rather than in the
// doubles that order and show the trains.
#pragma once

#include "calculation/result_table.h"

#include <memory>

namespace calculation {

// The wanted gear ratio as a reduced fraction, from the exact inputs, the unit and the
// number of starts.
class Exact_lead
{
public:
    Exact_lead(const Exact_inputs &exact, bool pitchIsMetric, double starts);
    ~Exact_lead();
    Exact_lead(const Exact_lead &);
    Exact_lead &operator=(const Exact_lead &);

    // (A x C) / (B x D), or A / D for a short form, at the exact values of the doubles.
    bool holds(const Train &train) const;

private:
    struct Fraction;
    std::unique_ptr<Fraction> m_wanted;
};

} // namespace calculation
