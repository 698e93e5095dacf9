// The faults of the gear-set file and the preferences, said in a message where the user sees
// it: a fault met before the window shows is said when it shows, not behind it. The last file
// fault is kept, as it may be what stopped the saving of changes.
#pragma once

#include "main_window/file_faults.h"
#include "storage/database_fault.h"

#include <QString>

#include <functional>
#include <optional>

namespace main_window {

class FaultQueue
{
public:
    // Opens the message so named.
    using Say = std::function<void(const QString &name, const FileFaultMessage &message)>;
    // What the window does about a file fault at the time it is said.
    using Outcome = std::function<FileFaultOutcome()>;

    FaultQueue(Say say, Outcome outcome);

    // Said at once while the window shows, else when it next shows.
    void fileFault(const storage::DatabaseFault &fault, bool windowShows);
    void preferencesFault(const storage::DatabaseFault &fault, bool windowShows);
    void windowShown();

    // Why a change cannot be saved now, in the words of the last fault; only asked while none
    // can.
    QString savingRefusal() const;

private:
    void sayFileFault(const storage::DatabaseFault &fault);

    Say m_say;
    Outcome m_outcome;
    std::optional<storage::DatabaseFault> m_unsaidFileFault;
    std::optional<storage::DatabaseFault> m_unsaidPreferencesFault;
    std::optional<storage::DatabaseFault> m_lastFileFault;
};

} // namespace main_window
