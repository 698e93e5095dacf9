// The window's words about the gear-set file (faults, another copy's change or deletion, a
// deletion asked for) and about the preferences file: one that cannot keep the preferences, and
// the train card's values it keeps that no lathe takes.
#pragma once

#include "settings/card_geometry_move.h"
#include "storage/database_fault.h"
#include "main_window/captions.h"

#include <QString>

#include <vector>

namespace main_window {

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

FileFaultMessage fileFaultMessage(const storage::DatabaseFault &fault,
                                  const FileFaultOutcome &outcome);

// The preferences file cannot keep the preferences, which last for the session only.
FileFaultMessage preferencesFaultMessage(const storage::DatabaseFault &fault);

// The values that the preferences keep from the train card and the lathe would refuse, each
// by its key and what is wrong with it; they stay in the preferences.
FileFaultMessage cardValuesLeftMessage(const std::vector<settings::RefusedCardValue> &refused);

// Another running copy changed the gear set on view; it was read again before the edit.
FileFaultMessage otherCopyMessage();

// Another running copy deleted the gear set on view; the edit was dropped, and the set that took
// its place is shown.
FileFaultMessage otherCopyDeletedMessage();

struct DeleteQuestion
{
    QString title;
    QString text;
    QString deleteButton;
    QString keepButton;
};

// Asked before the set on view (position "2 / 3") is deleted from the file.
DeleteQuestion deleteQuestion(const QString &position);

} // namespace main_window
