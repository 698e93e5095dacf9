#include "cli/gearcalc_errors.h"

namespace cli {

QString describe(results::NumberError error)
{
    switch (error) {
    case results::NumberError::NotANumber:
        return QStringLiteral("is not a number");
    case results::NumberError::NotFinite:
        return QStringLiteral("is not a finite number");
    case results::NumberError::NegativeToothCount:
        return QStringLiteral("is not a gear (a tooth count is 0 or positive)");
    case results::NumberError::ZeroMetricPitch:
        return QStringLiteral("is not a pitch (a metric pitch of 0 has no thread)");
    }
    return {};
}

QString quoted(const QString &text)
{
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

} // namespace cli
