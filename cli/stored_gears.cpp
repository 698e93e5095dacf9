#include "cli/stored_gears.h"

#include "storage/stored_gear_list.h"

#include <array>

namespace cli {

namespace {

constexpr std::array<double, 13> kInitialGears{20, 40, 30, 35, 80, 40, 42, 50, 54, 60, 63, 80, 20};

QString describe(const storage::DatabaseFault &fault)
{
    using Kind = storage::DatabaseFault::Kind;
    switch (fault.kind) {
    case Kind::NoFile:
        return QStringLiteral("there is no such file");
    case Kind::NotADatabase:
        return QStringLiteral("it is not a gear-set database");
    case Kind::TableMissing:
        return QStringLiteral("it has no table \"Gears\"");
    case Kind::FieldMissing:
        return QStringLiteral("its table \"Gears\" lacks the fields %1").arg(fault.detail);
    case Kind::NoRecord:
        return QStringLiteral("its table \"Gears\" holds no record");
    case Kind::Busy:
        return QStringLiteral("another program keeps it locked");
    case Kind::CannotCreate:
    case Kind::ReadOnly:
    case Kind::Unreadable:
    case Kind::SaveFailed:
        break;
    }
    return fault.detail.isEmpty() ? QStringLiteral("it cannot be read") : fault.detail;
}

} // namespace

std::optional<ArgumentError> readStoredGears(const QString &path, calculation::Gear_list &gears)
{
    const storage::StoredGearList stored = storage::readStoredGearList(path);
    if (stored.fault && stored.fault->kind == storage::DatabaseFault::Kind::NoFile) {
        std::copy(kInitialGears.begin(), kInitialGears.end(), gears.begin());
        return std::nullopt;
    }
    if (stored.fault)
        return ArgumentError{QStringLiteral("cannot read the gear list from %1: %2; give --gears")
                                 .arg(path, describe(*stored.fault)),
                             1};
    gears.fill(0);
    for (qsizetype i = 0; i < stored.gears.size(); ++i) {
        const results::NumberConversion count = results::textToToothCount(stored.gears[i]);
        if (!count.ok())
            return ArgumentError{QStringLiteral("gear %1 of %2: %3 %4; give --gears")
                                     .arg(i + 1)
                                     .arg(path, quoted(stored.gears[i]), describe(*count.error)),
                                 1};
        gears[static_cast<std::size_t>(i)] = count.value;
    }
    return std::nullopt;
}

} // namespace cli
