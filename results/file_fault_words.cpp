/*
 * Words a database fault in two steps. fileFaultWording picks a clause by the fault's kind, and
 * fileFaultReason joins a clause with the fault's detail. QT_TRANSLATE_NOOP only marks a text for
 * translation and returns it unchanged, so a caller that wants the clause translated has to do so
 * between the two steps.
 */
#include "results/file_fault_words.h"

#include "results/echoed_text.h"

namespace results {

Wording fileFaultWording(storage::DatabaseFault::Kind kind)
{
    using Kind = storage::DatabaseFault::Kind;
    // There is no default, so a compiler that warns about unhandled enumerators will point out a
    // kind added without a clause.
    switch (kind) {
    case Kind::NoFile:
        return {QT_TRANSLATE_NOOP("gearcalc", "there is no such file")};
    case Kind::CannotCreate:
        return {QT_TRANSLATE_NOOP("gearcalc", "it could not be created")};
    case Kind::NoPermission:
        return {QT_TRANSLATE_NOOP("gearcalc", "permission denied")};
    case Kind::BrokenLink:
        return {QT_TRANSLATE_NOOP("gearcalc", "the link points to nothing")};
    case Kind::FolderInPlace:
        return {QT_TRANSLATE_NOOP("gearcalc", "it is a folder, not a file")};
    case Kind::NotAFile:
        return {
            QT_TRANSLATE_NOOP("gearcalc", "it is a named pipe, a device or a socket, not a file")};
    case Kind::NotADatabase:
        return {QT_TRANSLATE_NOOP("gearcalc", "it is not an SQLite database")};
    case Kind::TableMissing:
        // The %1 is where fileFaultReason puts the detail, so a translation has to keep it;
        // without it the detail would follow in brackets.
        return {QT_TRANSLATE_NOOP("gearcalc", "it has no table \"%1\"")};
    case Kind::FieldMissing:
        return {QT_TRANSLATE_NOOP("gearcalc", "its table \"Gears\" lacks the fields %1")};
    case Kind::OldLathesNotATable:
        return {QT_TRANSLATE_NOOP("gearcalc", "its \"Lathes\" is not a table")};
    case Kind::OldLathesFieldMissing:
        return {QT_TRANSLATE_NOOP("gearcalc", "its table \"Lathes\" lacks the fields %1")};
    case Kind::NoRecord:
        return {QT_TRANSLATE_NOOP("gearcalc", "its table \"Gears\" holds no gear set")};
    case Kind::ReadOnly:
        return {QT_TRANSLATE_NOOP("gearcalc", "it is read-only")};
    case Kind::FolderReadOnly:
        return {QT_TRANSLATE_NOOP("gearcalc", "its folder is read-only")};
    case Kind::InterruptedSave:
        return {QT_TRANSLATE_NOOP(
            "gearcalc", "an interrupted save could not be undone, as the file is read-only")};
    case Kind::Busy:
        return {QT_TRANSLATE_NOOP(
            "gearcalc",
            "another program (perhaps a second copy of this one) kept it locked too long")};
    case Kind::DiskFull:
        return {QT_TRANSLATE_NOOP("gearcalc", "the disk is full")};
    case Kind::FileGone:
        return {QT_TRANSLATE_NOOP("gearcalc", "it was moved or deleted since it was opened")};
    case Kind::ForeignContent:
        return {QT_TRANSLATE_NOOP("gearcalc", "it holds lines that this program did not write")};
    case Kind::Unreadable:
        return {QT_TRANSLATE_NOOP("gearcalc", "it cannot be read")};
    case Kind::SaveFailed:
        return {QT_TRANSLATE_NOOP("gearcalc", "a change could not be written to it")};
    }
    // Reached only by a value that is none of the enumerators above; it gives an empty wording.
    return {};
}

QString fileFaultReason(const QString &clause, const storage::DatabaseFault &fault)
{
    // The engine's words may hold a newline, which would split the message.
    const QString detail = escapedText(fault.detail);
    // Asked first because arg on a text without a place marker drops the detail and prints a
    // warning.
    if (clause.contains(QLatin1String("%1")))
        return clause.arg(detail);
    // With the detail "error 5", "the disk is full" becomes "the disk is full (error 5)"; with
    // none it stays as it is. The two-argument arg replaces both markers in one pass, so a percent
    // sign in the clause is not taken for a marker.
    return detail.isEmpty() ? clause : QStringLiteral("%1 (%2)").arg(clause, detail);
}

} // namespace results
