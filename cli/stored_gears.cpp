/*
 * Fetches one gear set from the gear-set file and converts its gear texts to a Gear_list, passing
 * the lathe's texts and lead screw choice on as read. readStoredGears first sorts out a missing
 * file, an unreadable one and a missing set, then leaves the conversion to readGearTexts. The
 * caller's gears change only once the texts have converted without error.
 */
#include "cli/stored_gears.h"

#include "results/file_fault_words.h"
#include "results/gear_texts.h"
#include "storage/gears_table.h"
#include "storage/stored_gear_list.h"

namespace cli {

namespace {

// In the words the window gives the same fault.
QString describeFault(const storage::DatabaseFault &fault)
{
    return results::fileFaultReason(QString::fromUtf8(results::fileFaultWording(fault.kind).source),
                                    fault);
}

std::optional<ArgumentError> readGearTexts(const QString &path, const QStringList &texts,
                                           calculation::Gear_list &gears)
{
    const results::GearListConversion read = results::textsToGearList(texts);
    // The several-argument arg() fills its markers in one pass, so a "%3" within the path is
    // printed as it stands.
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
                                             calculation::Gear_list &gears, StoredLathe &lathe)
{
    const storage::StoredGearList stored = storage::readStoredGearList(path, setNumber - 1);
    const QString shown = escaped(path);
    const bool noFile = stored.fault && stored.fault->kind == storage::DatabaseFault::Kind::NoFile;
    // Comes before the general fault below, which would report a missing file as unreadable; lathe
    // stays as the caller passed it.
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
    // An empty list without a fault is taken as a number past the last set: set 5 of 2 ends in
    // "holds 2 gear sets".
    if (stored.gears.isEmpty())
        return ArgumentError{
            QStringLiteral("--set: there is no gear set %1: %2 holds %3")
                .arg(setNumber)
                .arg(shown, stored.setCount == 1
                                ? QStringLiteral("1 gear set")
                                : QStringLiteral("%1 gear sets").arg(stored.setCount))};
    // Assigned before the conversion, so lathe is filled even where a bad gear text then fails the
    // call.
    lathe = {stored.lathe, stored.leadScrewChoice};
    return readGearTexts(shown, stored.gears, gears);
}

} // namespace cli
