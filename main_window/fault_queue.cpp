/*
 * Says faults at once or holds them until the window shows, one waiting slot per kind, so a later
 * fault replaces an unsaid one.
 */
#include "main_window/fault_queue.h"

#include <utility>

namespace main_window {

FaultQueue::FaultQueue(Say say, Outcome outcome)
    : m_say(std::move(say)), m_outcome(std::move(outcome))
{
}

void FaultQueue::fileFault(const storage::DatabaseFault &fault, bool windowShows)
{
    m_lastFileFault = fault;
    if (windowShows)
        sayFileFault(fault);
    else
        m_unsaidFileFault = fault;
}

void FaultQueue::preferencesFault(const storage::DatabaseFault &fault, bool windowShows)
{
    if (windowShows)
        m_say(QStringLiteral("preferencesFault"), preferencesFaultMessage(fault));
    else
        m_unsaidPreferencesFault = fault;
}

void FaultQueue::windowShown()
{
    // The exchange empties the slot before speaking, so the fault is not said again at the next
    // showing.
    if (auto fault = std::exchange(m_unsaidFileFault, std::nullopt))
        sayFileFault(*fault);
    if (auto fault = std::exchange(m_unsaidPreferencesFault, std::nullopt))
        preferencesFault(*fault, true);
}

// savesChanges is forced to false so that the text includes the line about unsaved changes,
// whatever the outcome callback reports.
QString FaultQueue::savingRefusal() const
{
    FileFaultOutcome outcome = m_outcome();
    outcome.savesChanges = false;
    return fileFaultMessage(m_lastFileFault.value_or(storage::DatabaseFault{}), outcome).text;
}

void FaultQueue::sayFileFault(const storage::DatabaseFault &fault)
{
    m_say(QStringLiteral("fileFault"), fileFaultMessage(fault, m_outcome()));
}

} // namespace main_window
