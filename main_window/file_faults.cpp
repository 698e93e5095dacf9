#include "main_window/file_faults.h"

#include "results/echoed_text.h"

#include <QDir>

namespace window {

namespace {

using Kind = storage::DatabaseFault::Kind;

// %1 is the file, %2 the fault's detail.
Wording wordingOf(Kind kind)
{
    switch (kind) {
    case Kind::NoFile:
        return {QT_TRANSLATE_NOOP("gearcalc", "The file %1 does not exist.")};
    case Kind::CannotCreate:
        return {QT_TRANSLATE_NOOP("gearcalc", "The file %1 could not be created (%2).")};
    case Kind::NoPermission:
        return {QT_TRANSLATE_NOOP("gearcalc", "The file %1 cannot be read: permission denied.")};
    case Kind::BrokenLink:
        return {QT_TRANSLATE_NOOP("gearcalc",
                                  "The file %1 is a symbolic link that points to nothing.")};
    case Kind::FolderInPlace:
        return {QT_TRANSLATE_NOOP("gearcalc", "There is a folder where the file %1 should be.")};
    case Kind::NotAFile:
        return {QT_TRANSLATE_NOOP(
            "gearcalc",
            "There is a named pipe, a device or a socket where the file %1 should be.")};
    case Kind::NotADatabase:
        return {QT_TRANSLATE_NOOP("gearcalc", "The file %1 is not an SQLite database.")};
    case Kind::TableMissing:
        return {QT_TRANSLATE_NOOP("gearcalc", "The file %1 has no table \"%2\".")};
    case Kind::FieldMissing:
        return {
            QT_TRANSLATE_NOOP("gearcalc", "The table \"Gears\" of the file %1 has no field %2.")};
    case Kind::NoRecord:
        return {QT_TRANSLATE_NOOP(
            "gearcalc", "The gear set is missing from the table \"Gears\" of the file %1.")};
    case Kind::ReadOnly:
        return {QT_TRANSLATE_NOOP("gearcalc", "The file %1 is read-only.")};
    case Kind::FolderReadOnly:
        return {QT_TRANSLATE_NOOP("gearcalc", "The folder of the file %1 is read-only.")};
    case Kind::InterruptedSave:
        return {QT_TRANSLATE_NOOP(
            "gearcalc",
            "An interrupted save in the file %1 could not be undone: the file is read-only.")};
    case Kind::Busy:
        return {QT_TRANSLATE_NOOP(
            "gearcalc",
            "The file %1 stayed locked too long by another program (perhaps a second copy of "
            "this one).")};
    case Kind::DiskFull:
        return {QT_TRANSLATE_NOOP("gearcalc", "The disk of the file %1 is full.")};
    case Kind::FileGone:
        return {QT_TRANSLATE_NOOP(
            "gearcalc",
            "The file %1 is gone: it was moved or deleted while the window was open. What is "
            "on screen stays as it is.")};
    case Kind::Unreadable:
        return {QT_TRANSLATE_NOOP("gearcalc", "The file %1 cannot be read: %2")};
    case Kind::SaveFailed:
        return {QT_TRANSLATE_NOOP("gearcalc", "A change could not be written to the file %1: %2")};
    }
    return {};
}

constexpr Wording kInitialList{
    QT_TRANSLATE_NOOP("gearcalc", "The window shows the initial gear list instead.")};
constexpr Wording kNotSaved{
    QT_TRANSLATE_NOOP("gearcalc", "No change will be saved for the rest of this session.")};
constexpr Wording kTitle{QT_TRANSLATE_NOOP("gearcalc", "Gear-set file")};
constexpr Wording kOtherCopy{QT_TRANSLATE_NOOP(
    "gearcalc",
    "Another window changed this gear set. This window now shows what is stored, with your "
    "latest change.")};
constexpr Wording kOtherCopyDeleted{QT_TRANSLATE_NOOP(
    "gearcalc",
    "Another window deleted this gear set, so your latest change could not be saved. This "
    "window now shows what is stored.")};

QString reason(Language language, const storage::DatabaseFault &fault)
{
    const QString words = pick(wordingOf(fault.kind), language);
    // A path or an engine's words may hold a newline, which would split the message.
    const QString file = results::escapedText(QDir::toNativeSeparators(fault.path));
    const QString detail = results::escapedText(fault.detail);
    return words.contains(QLatin1String("%2")) ? words.arg(file, detail) : words.arg(file);
}

} // namespace

FileFaultMessage fileFaultMessage(Language language, const storage::DatabaseFault &fault,
                                  const FileFaultOutcome &outcome)
{
    QStringList lines{reason(language, fault)};
    if (outcome.showsInitialList)
        lines << pick(kInitialList, language);
    if (!outcome.savesChanges)
        lines << pick(kNotSaved, language);
    return {pick(kTitle, language), lines.join(u'\n')};
}

DeleteQuestion deleteQuestion(Language language, const QString &position)
{
    constexpr Wording text{QT_TRANSLATE_NOOP(
        "gearcalc", "Delete gear set %1 from the file? It cannot be brought back.")};
    return {pick(kTitle, language), pick(text, language).arg(position),
            pick({QT_TRANSLATE_NOOP("gearcalc", "Delete")}, language),
            pick({QT_TRANSLATE_NOOP("gearcalc", "Keep")}, language)};
}

FileFaultMessage otherCopyMessage(Language language)
{
    return {pick(kTitle, language), pick(kOtherCopy, language)};
}

FileFaultMessage otherCopyDeletedMessage(Language language)
{
    return {pick(kTitle, language), pick(kOtherCopyDeleted, language)};
}

} // namespace window
