/*
 * Turns a number's text into sign, digits and power of ten without passing through a double, so
 * nothing is rounded. The take helpers each cut what they read off the front of the text, so their
 * calls must follow the order of the grammar; normalised then gives equal values one form.
 */
#include "calculation/exact_inputs.h"

#include <limits>
#include <utility>

namespace calculation {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads a run of digits at the front of text; false when there is none.
bool takeDigits(std::string_view &text, std::string &digits)
{
    std::size_t n = 0;
    while (n < text.size() && isDigit(text[n]))
        ++n;
    // Appended, not assigned, so that the whole and fractional digits join: "12.50" gives "1250".
    digits.append(text.substr(0, n));
    text.remove_prefix(n);
    return n > 0;
}

bool takeSign(std::string_view &text)
{
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    return negative;
}

// The written exponent, or nothing when it leaves the range of int.
std::optional<long long> readExponent(bool negative, const std::string &digits)
{
    long long value = 0;
    for (const char c : digits) {
        // Checked after each digit, so value is at most an int's maximum here and the product
        // cannot overflow.
        value = value * 10 + (c - '0');
        if (value > std::numeric_limits<int>::max())
            return std::nullopt;
    }
    return negative ? -value : value;
}

// Leading and trailing zeros go, so that equal values compare equal.
std::optional<Exact_decimal> normalised(Exact_decimal d, long long exponent)
{
    const std::size_t first = d.digits.find_first_not_of('0');
    // Every zero becomes the default, so "-0.00" loses its sign and equals "0".
    if (first == std::string::npos)
        return Exact_decimal{};
    const std::size_t last = d.digits.find_last_not_of('0');
    // Each trailing zero dropped raises the exponent by one: "1250" with -2 becomes "125" with -1.
    // Leading zeros leave it alone.
    exponent += static_cast<long long>(d.digits.size() - 1 - last);
    if (exponent < std::numeric_limits<int>::min() || exponent > std::numeric_limits<int>::max())
        return std::nullopt;
    d.digits = d.digits.substr(first, last + 1 - first);
    d.exponent = static_cast<int>(exponent);
    return d;
}

} // namespace

std::optional<Exact_decimal> Read_exact_decimal(std::string_view text)
{
    Exact_decimal d;
    d.negative = takeSign(text);
    // The default "0" would otherwise stand before the digits read.
    d.digits.clear();
    bool anyDigit = takeDigits(text, d.digits);
    const std::size_t wholeDigits = d.digits.size();
    if (!text.empty() && text.front() == '.') {
        text.remove_prefix(1);
        // The call comes first in the condition, so that the fraction is read even after whole
        // digits.
        anyDigit = takeDigits(text, d.digits) || anyDigit;
    }
    if (!anyDigit)
        return std::nullopt;
    long long exponent = -static_cast<long long>(d.digits.size() - wholeDigits);
    if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
        text.remove_prefix(1);
        const bool negative = takeSign(text);
        std::string written;
        if (!takeDigits(text, written))
            return std::nullopt;
        const std::optional<long long> e = readExponent(negative, written);
        if (!e)
            return std::nullopt;
        exponent += *e;
    }
    // Anything left over, even a space, refuses the text.
    if (!text.empty())
        return std::nullopt;
    return normalised(std::move(d), exponent);
}

} // namespace calculation
