// Why the gear-set file cannot be used or saved to, as a value that the window words.
#pragma once

#include <QString>

namespace storage {

struct DatabaseFault
{
    enum class Kind {
        NoFile,       // only when reading without creating
        CannotCreate, // the missing file or its folder could not be made
        NotADatabase,
        TableMissing,
        FieldMissing, // detail names the missing fields
        NoRecord,
        ReadOnly,
        Busy,       // another program kept the file locked for longer than the wait
        Unreadable, // any other refusal; detail holds the engine's words
        SaveFailed, // a change could not be written; detail holds the engine's words
    };

    Kind kind = Kind::Unreadable;
    QString path;
    QString detail;
};

} // namespace storage
