/*
 * Words the errors of gearcalc's arguments and puts the user's text into a form fit for an error
 * line.
 */
#include "cli/gearcalc_errors.h"

#include "results/echoed_text.h"

namespace cli {

// The words are a predicate to follow the quoted text, as in --pitch: 'abc' is not a number, so
// they carry no subject and no full stop.
QString describe(results::NumberError error)
{
    switch (error) {
    case results::NumberError::NotANumber:
        return QStringLiteral("is not a number");
    case results::NumberError::NotFinite:
        return QStringLiteral("is not a finite number");
    case results::NumberError::OutOfRange:
        return QStringLiteral("is out of range");
    case results::NumberError::NegativeToothCount:
        return QStringLiteral("is not a gear (a tooth count is 0 or positive)");
    case results::NumberError::ZeroPitch:
        return QStringLiteral("is not a pitch (a pitch of 0 has no thread)");
    case results::NumberError::NegativePitch:
        return QStringLiteral("is not a pitch (a pitch cannot be negative)");
    case results::NumberError::NotANumberOfStarts:
        return QStringLiteral("is not a number of starts (a whole number from 1 to %1)")
            .arg(results::kMostStarts);
    }
    // No enumerator listed above gets here; any other value yields an empty text.
    return {};
}

QString quoted(const QString &text)
{
    return QLatin1Char('\'') + results::echoedText(text) + QLatin1Char('\'');
}

QString escaped(const QString &text)
{
    return results::escapedText(text);
}

} // namespace cli
