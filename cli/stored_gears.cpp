#include "cli/stored_gears.h"

#include "results/gear_texts.h"
#include "storage/gears_table.h"
#include "storage/stored_gear_list.h"

namespace cli {

namespace {

QString describeFault(const storage::DatabaseFault &fault)
{
    using Kind = storage::DatabaseFault::Kind;
    switch (fault.kind) {
    case Kind::NoFile:
        return QStringLiteral("there is no such file");
    case Kind::NoPermission:
        return QStringLiteral("permission denied");
    case Kind::BrokenLink:
        return QStringLiteral("the link points to nothing");
    case Kind::FolderInPlace:
        return QStringLiteral("it is a folder, not a file");
    case Kind::NotAFile:
        return QStringLiteral("it is a named pipe, a device or a socket, not a file");
    case Kind::NotADatabase:
        return QStringLiteral("it is not a gear-set database");
    case Kind::TableMissing:
        return QStringLiteral("it has no table \"Gears\"");
    case Kind::FieldMissing:
        return QStringLiteral("its table \"Gears\" lacks the fields %1").arg(fault.detail);
    case Kind::NoRecord:
        return QStringLiteral("its table \"Gears\" holds no record");
    case Kind::InterruptedSave:
        return QStringLiteral("an interrupted save could not be undone: the file is read-only");
    case Kind::FolderReadOnly:
        return QStringLiteral("an interrupted save could not be undone: its folder is read-only");
    case Kind::Busy:
        return QStringLiteral("another program keeps it locked");
    case Kind::DiskFull:
        return QStringLiteral("the disk is full");
    case Kind::CannotCreate:
    case Kind::FileGone:
    case Kind::ReadOnly:
    case Kind::Unreadable:
    case Kind::SaveFailed:
        break;
    }
    return fault.detail.isEmpty() ? QStringLiteral("it cannot be read") : escaped(fault.detail);
}

std::optional<ArgumentError> readGearTexts(const QString &path, const QStringList &texts,
                                           calculation::Gear_list &gears)
{
    const results::GearListConversion read = results::textsToGearList(texts);
    if (!read.ok())
        return ArgumentError{QStringLiteral("gear %1 of %2: %3 %4; give --gears")
                                 .arg(read.error->position)
                                 .arg(path, quoted(read.error->text), describe(read.error->error)),
                             1};
    gears = read.gears;
    return std::nullopt;
}

} // namespace

std::optional<ArgumentError> readStoredGears(const QString &path, qsizetype setNumber,
                                             calculation::Gear_list &gears, QStringList &latheTexts)
{
    const storage::StoredGearList stored = storage::readStoredGearList(path, setNumber - 1);
    const QString shown = escaped(path);
    const bool noFile = stored.fault && stored.fault->kind == storage::DatabaseFault::Kind::NoFile;
    if (noFile && setNumber == 1)
        return readGearTexts(shown, storage::initialGearTexts(), gears);
    if (noFile)
        return ArgumentError{QStringLiteral("--set: %1 does not exist yet, so there is only gear "
                                            "set 1, the initial list")
                                 .arg(shown)};
    if (stored.fault)
        return ArgumentError{QStringLiteral("cannot read the gear list from %1: %2; give --gears")
                                 .arg(shown, describeFault(*stored.fault)),
                             1};
    if (stored.gears.isEmpty())
        return ArgumentError{
            QStringLiteral("--set: there is no gear set %1: %2 holds %3")
                .arg(setNumber)
                .arg(shown, stored.setCount == 1
                                ? QStringLiteral("1 gear set")
                                : QStringLiteral("%1 gear sets").arg(stored.setCount))};
    latheTexts = stored.lathe;
    return readGearTexts(shown, stored.gears, gears);
}

} // namespace cli
