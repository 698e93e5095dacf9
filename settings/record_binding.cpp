#include "settings/record_binding.h"

#include "settings/gear_set_model.h"
#include "storage/gears_table.h"

#include <algorithm>
#include <utility>

namespace settings {

RecordBinding::RecordBinding(GearSetModel &model, QObject *parent) : QObject(parent), m_model(model)
{
    connect(&m_model, &GearSetModel::edited, this, &RecordBinding::save);
}

std::optional<storage::DatabaseFault> RecordBinding::open(const QString &path)
{
    return showFirstRecord(m_database.open(path));
}

std::optional<storage::DatabaseFault> RecordBinding::openDeferringWriteCheck(const QString &path)
{
    return showFirstRecord(m_database.openDeferringWriteCheck(path));
}

// After the file was opened with fault.
std::optional<storage::DatabaseFault>
RecordBinding::showFirstRecord(std::optional<storage::DatabaseFault> fault)
{
    m_saving = false;
    m_current = -1;
    if (!m_database.recordKeys().isEmpty()) {
        if (auto unread = moveTo(0))
            fault = unread;
    }
    if (m_current < 0)
        m_model.showRecord(storage::initialSetTexts());
    m_saving = !fault && (m_database.isWritable() || m_database.isWriteCheckDue());
    emit positionChanged();
    return fault;
}

// After a fault at the start nothing is saved anyway, and the check would only say it twice.
void RecordBinding::checkWritable()
{
    runWriteCheck();
}

bool RecordBinding::runWriteCheck()
{
    if (!m_saving || !m_database.isWriteCheckDue())
        return m_saving;
    // A file of a version before takes keys at the check, by which the record on view is then
    // known.
    const QString shown = m_current >= 0 ? shownKey() : QString();
    if (auto fault = m_database.checkWritable()) {
        stopSaving(*fault);
        return false;
    }
    if (m_current >= 0 && !findShown(shown)) {
        showReplacement();
        return false;
    }
    return true;
}

bool RecordBinding::findShown(const QString &key)
{
    const int index = m_database.indexOf(key);
    if (index < 0)
        return false;
    m_current = index;
    return true;
}

int RecordBinding::recordCount() const
{
    return int(m_database.recordKeys().size());
}

void RecordBinding::moveFirst()
{
    moveRequested(0);
}

void RecordBinding::movePrevious()
{
    moveRequested(m_current - 1);
}

void RecordBinding::moveNext()
{
    moveRequested(m_current + 1);
}

void RecordBinding::moveLast()
{
    moveRequested(recordCount() - 1);
}

void RecordBinding::addCopy()
{
    if (!runWriteCheck() || !catchUp())
        return;
    if (auto fault = m_database.addCopy(shownKey()))
        return stopSaving(*fault);
    moveRequested(recordCount() - 1);
}

void RecordBinding::deleteShown()
{
    if (!runWriteCheck() || !catchUp())
        return;
    if (recordCount() <= 1)
        return;
    if (auto fault = m_database.deleteRecord(shownKey()))
        return stopSaving(*fault);
    m_current = std::min(m_current, recordCount() - 1);
    if (auto fault = moveTo(m_current))
        stopSaving(*fault);
}

std::optional<storage::DatabaseFault> RecordBinding::moveTo(int index)
{
    // Asked before the read, so that a change made after it is noticed at the next write.
    m_database.changedElsewhere();
    const storage::RecordTexts record = m_database.readRecord(m_database.recordKeys().at(index));
    if (record.fault)
        return record.fault;
    m_current = index;
    m_model.showRecord(record.texts);
    emit positionChanged();
    return std::nullopt;
}

// Moves past either end, or onto the record already shown, do nothing.
void RecordBinding::moveRequested(int index)
{
    // With nothing shown m_current is -1, and moveNext() would ask for 0; the first test stops
    // that.
    if (m_current < 0 || index < 0 || index >= recordCount() || index == m_current)
        return;
    if (auto fault = moveTo(index))
        emit fileFault(*fault);
}

void RecordBinding::save(const storage::FieldTexts &fields)
{
    if (!runWriteCheck() || !catchUp(fields))
        return;
    if (auto fault = m_database.writeFields(shownKey(), fields))
        stopSaving(*fault);
}

bool RecordBinding::catchUp(const storage::FieldTexts &edit)
{
    if (!m_database.changedElsewhere())
        return true;
    const QString shown = shownKey();
    if (auto fault = m_database.readRecordKeys()) {
        stopSaving(*fault);
        return false;
    }
    if (!findShown(shown)) {
        showReplacement();
        return false;
    }
    if (auto fault = takeOtherChanges(edit)) {
        stopSaving(*fault);
        return false;
    }
    return true;
}

std::optional<storage::DatabaseFault>
RecordBinding::takeOtherChanges(const storage::FieldTexts &edit)
{
    storage::RecordTexts record = m_database.readRecord(shownKey());
    if (record.fault)
        return record.fault;
    for (auto text = edit.cbegin(); text != edit.cend(); ++text)
        record.texts[text.key()] = text.value();
    m_model.showRecord(record.texts);
    emit positionChanged();
    if (!std::exchange(m_otherChangesSaid, true))
        emit changedElsewhere();
    return std::nullopt;
}

// The edit at hand had no record left to go to; the one that took the deleted one's place is
// what the file now holds there.
void RecordBinding::showReplacement()
{
    m_current = std::min(m_current, recordCount() - 1);
    if (auto fault = moveTo(m_current))
        return stopSaving(*fault);
    emit deletedElsewhere();
}

void RecordBinding::stopSaving(const storage::DatabaseFault &fault)
{
    // Cleared before the signals, so that a listener asking savesChanges() gets the new answer.
    m_saving = false;
    emit positionChanged();
    emit fileFault(fault);
}

} // namespace settings
