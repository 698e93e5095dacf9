// Why the gear-set file, or the preferences file, cannot be used or saved to, as a value that
// the window and gearcalc word.
#pragma once

#include <QString>

namespace storage {

struct DatabaseFault
{
    enum class Kind {
        NoFile,        // nothing at all at the path, when reading without creating
        CannotCreate,  // the missing file or its folder could not be made
        NoPermission,  // the file, or a folder on the way to it, may not be read
        BrokenLink,    // a symbolic link that points to nothing
        FolderInPlace, // a folder where the file should be
        NotAFile,      // a named pipe, device or socket where the file should be
        NotADatabase,
        TableMissing,
        FieldMissing, // detail names the missing fields
        // The table "Lathes" of a version before is damaged: no table, or detail names the
        // missing fields.
        OldLathesNotATable,
        OldLathesFieldMissing,
        NoRecord,
        ReadOnly,
        FolderReadOnly,  // the file is writable, but no journal can be made beside it
        InterruptedSave, // a cut-off save was left, and the read-only file cannot be rolled back
        Busy,            // another program kept the file locked for longer than the wait
        DiskFull,
        FileGone,       // moved or deleted since it was opened: a change would reach no file
        ForeignContent, // lines this program did not write, which a save would drop or change
        Unreadable,     // any other refusal; detail holds the engine's words
        SaveFailed,     // a change could not be written; detail holds the engine's words
    };

    Kind kind = Kind::Unreadable;
    QString path;
    QString detail;
};

} // namespace storage
