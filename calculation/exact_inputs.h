// The exact values behind the doubles of a calculation's lead screw and pitch, as their
// texts wrote them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace calculation {

// A number exactly as a text wrote it: -digits x 10^exponent when negative.
struct Exact_decimal
{
    bool negative = false;
    std::string digits = "0"; // ASCII 0 to 9, at least one
    int exponent = 0;

    friend bool operator==(const Exact_decimal &, const Exact_decimal &) = default;
};

// Reads "[+-]digits[.digits][(e|E)[+-]digits]" (".5" and "5." too) and nothing around it.
std::optional<Exact_decimal> Read_exact_decimal(std::string_view text);

// A lead screw as its size is written: mm of pitch, or threads per inch.
struct Exact_lead_screw
{
    Exact_decimal size;
    bool metric = true;

    friend bool operator==(const Exact_lead_screw &, const Exact_lead_screw &) = default;
};

// The exact sizes of kMetricLeadScrewIn and kInchLeadScrewIn.
inline const Exact_lead_screw kMetricLeadScrew{{false, "15", -1}, true};
inline const Exact_lead_screw kInchLeadScrew{{false, "16", 0}, false};

// The exact values behind the doubles of a calculation's lead screw and pitch.
struct Exact_inputs
{
    Exact_lead_screw leadScrew = kMetricLeadScrew;
    Exact_decimal pitch; // mm, or threads per inch, as the calculation's unit says
};

} // namespace calculation
