/*
 * Reads typed text into a double or the reason it is refused, and into an exact decimal.
 * textToNumber does the basic reading: it trims, tries the user's locale, then the C locale, and
 * asks about the range only when both refuse. The readers for tooth counts, pitches and starts
 * call it first, hand on the refusals they do not deal with, and then apply bounds of their own.
 * textToExactDecimal tries the locales in the same order, so both take a text for the same number.
 */
#include "results/number_input.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

namespace results {

namespace {

std::optional<double> readIn(QLocale locale, const QString &text)
{
    // Without this, "1,234" would read as 1234 where the comma groups digits. The locale came by
    // value, so the caller's options stay as they were.
    locale.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

NumberConversion refused(NumberError error)
{
    return {0, error};
}

// The locale's digits, signs, decimal point and exponent as the C locale writes them; a text
// that reads in the locale reads alike in C syntax then.
std::string inCSyntax(const QLocale &locale, const QString &text)
{
    QString plain = text;
    const QString zero = locale.zeroDigit();
    // A zero digit that takes two UTF-16 units is left alone, since the shift below works on
    // single units. With the zero at U+0660, U+0663 lies 3 above it and becomes '3'.
    if (zero.size() == 1 && zero != u'0')
        for (QChar &c : plain)
            if (c.unicode() >= zero[0].unicode() && c.unicode() <= zero[0].unicode() + 9)
                c = QChar(static_cast<char16_t>(u'0' + (c.unicode() - zero[0].unicode())));
    const std::pair<QString, QString> marks[] = {{locale.negativeSign(), QStringLiteral("-")},
                                                 {locale.positiveSign(), QStringLiteral("+")},
                                                 {locale.exponential(), QStringLiteral("e")},
                                                 {locale.decimalPoint(), QStringLiteral(".")}};
    // An empty mark is skipped because QString::replace would insert the replacement around every
    // character. Case is ignored, so "e" and "E" both become "e".
    for (const auto &[mark, inC] : marks)
        if (!mark.isEmpty())
            plain.replace(mark, inC, Qt::CaseInsensitive);
    return plain.toStdString();
}

// QLocale refuses a number beyond a double's range just as it refuses a word.
bool isOutOfRange(const QLocale &locale, const QString &text)
{
    std::string plain = inCSyntax(locale, text);
    // from_chars takes no plus sign; a sign after it stays, and is refused.
    if (plain.starts_with('+') && !plain.starts_with("+-"))
        plain.erase(0, 1);
    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // from_chars reports the range error for a leading number even when other characters follow,
    // so the end must be reached as well: "1e999" is out of range, "1e999x" is no number.
    return error == std::errc::result_out_of_range && end == plain.data() + plain.size();
}

} // namespace

NumberConversion textToNumber(const QString &text, const QLocale &userLocale)
{
    const QString trimmed = text.trimmed();
    std::optional<double> value = readIn(userLocale, trimmed);
    // Lets a user whose locale has a decimal comma type a point: "1.5", refused there, reads as
    // 1.5 here.
    if (!value)
        value = readIn(QLocale::c(), trimmed);
    if (!value && (isOutOfRange(userLocale, trimmed) || isOutOfRange(QLocale::c(), trimmed)))
        return refused(NumberError::OutOfRange);
    if (!value)
        return refused(NumberError::NotANumber);
    if (!std::isfinite(*value))
        return refused(NumberError::NotFinite);
    return {*value, std::nullopt};
}

NumberConversion textToToothCount(const QString &text, const QLocale &userLocale)
{
    // Must come before textToNumber, which would refuse a blank text as no number.
    if (text.trimmed().isEmpty())
        return {0, std::nullopt};
    NumberConversion conversion = textToNumber(text, userLocale);
    // Where the comma groups digits, "2,5" fails in both locales and is read again as "2.5". A
    // text with two commas, such as "1,2,3", becomes "1.2.3" and is still refused.
    if (conversion.error == NumberError::NotANumber && text.contains(u','))
        conversion = textToNumber(QString(text).replace(u',', u'.'), QLocale::c());
    if (conversion.ok() && conversion.value < 0)
        return refused(NumberError::NegativeToothCount);
    return conversion;
}

NumberConversion textToPitch(const QString &text, bool pitchIsMetric, const QLocale &userLocale)
{
    NumberConversion conversion = textToNumber(text, userLocale);
    if (!conversion.ok())
        return conversion;
    // Zero and negative pitches are dealt with before the division below, so that they get their
    // own error rather than OutOfRange.
    if (conversion.value == 0)
        return refused(NumberError::ZeroPitch);
    if (conversion.value < 0)
        return refused(NumberError::NegativePitch);
    // Both the inches per turn and their reciprocal must be finite: 1.27 mm gives 0.05 inch and 20
    // threads per inch, while a pitch of 1e-310 per inch overflows in 1 / value. The result serves
    // this check only; the value returned stays in the unit typed.
    const double inchesPerTurn = pitchIsMetric ? conversion.value / 25.4 : 1 / conversion.value;
    if (!std::isfinite(inchesPerTurn) || !std::isfinite(1 / inchesPerTurn))
        return refused(NumberError::OutOfRange);
    return conversion;
}

NumberConversion textToStarts(const QString &text, const QLocale &userLocale)
{
    NumberConversion conversion = textToNumber(text, userLocale);
    if (!conversion.ok())
        return conversion;
    const QString trimmed = text.trimmed();
    // The spelling counts as well as the value: "2.0", "+2" and "1e1" read as whole numbers but
    // are refused.
    const bool digitsAlone =
        std::all_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!digitsAlone || conversion.value < 1 || conversion.value > kMostStarts)
        return refused(NumberError::NotANumberOfStarts);
    return conversion;
}

std::optional<calculation::Exact_decimal> textToExactDecimal(const QString &text,
                                                             const QLocale &userLocale)
{
    const QString trimmed = text.trimmed();
    // The first locale that reads the text settles the result, even if Read_exact_decimal then
    // gives nothing. With a decimal comma, "1,5" is passed on as "1.5".
    for (const QLocale &locale : {userLocale, QLocale::c()})
        if (readIn(locale, trimmed))
            return calculation::Read_exact_decimal(inCSyntax(locale, trimmed));
    return std::nullopt;
}

} // namespace results
