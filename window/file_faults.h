// The words for a gear-set file that cannot be used or saved to.
#pragma once

#include "storage/database_fault.h"
#include "window/captions.h"

#include <QString>

namespace window {

struct FileFaultMessage
{
    QString title;
    QString text;
};

// What the window does about the fault, so that the message can say it.
struct FileFaultOutcome
{
    bool showsInitialList = false;
    bool savesChanges = false;
};

FileFaultMessage fileFaultMessage(Language language, const storage::DatabaseFault &fault,
                                  const FileFaultOutcome &outcome);

// Another running copy changed the gear set on view; it was read again before the edit.
FileFaultMessage otherCopyMessage(Language language);

} // namespace window
