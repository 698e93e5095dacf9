#include "settings/record_binding.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <utility>

namespace settings {

RecordBinding::RecordBinding(const std::array<QLineEdit *, storage::kGearFieldCount> &gearBoxes,
                             QLabel *FILET_CHOIX, QLabel *LSP_CHOIX, QLabel *lang, QObject *parent)
    : QObject(parent), m_gearBoxes(gearBoxes), m_labels{FILET_CHOIX, LSP_CHOIX, lang}
{
    for (int field = 0; field < storage::kGearFieldCount; ++field) {
        connect(m_gearBoxes[field], &QLineEdit::textChanged, this,
                [this, field](const QString &text) { gearTextChanged(field, text); });
    }
}

std::optional<storage::DatabaseFault> RecordBinding::open(const QString &path)
{
    m_saving = false;
    m_current = -1;
    auto fault = m_database.open(path);
    if (!m_database.recordIds().isEmpty()) {
        if (auto unread = moveTo(0))
            fault = unread;
    }
    if (m_current < 0)
        show(storage::initialRecord());
    m_saving = !fault && m_database.isWritable();
    emit positionChanged();
    return fault;
}

int RecordBinding::recordCount() const
{
    return int(m_database.recordIds().size());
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

void RecordBinding::boundLabelWritten(QLabel *label)
{
    for (int i = 0; i < storage::kChoiceFieldCount; ++i) {
        if (m_labels[i] == label)
            save(storage::kGearFieldCount + i, label->text());
    }
}

void RecordBinding::addCopy()
{
    if (!m_saving)
        return;
    if (auto fault = catchUp())
        return stopSaving(*fault);
    if (auto fault = m_database.addCopy(shownId()))
        return stopSaving(*fault);
    moveRequested(recordCount() - 1);
}

void RecordBinding::deleteShown()
{
    if (!m_saving)
        return;
    if (auto fault = catchUp())
        return stopSaving(*fault);
    if (recordCount() <= 1)
        return;
    if (auto fault = m_database.deleteRecord(shownId()))
        return stopSaving(*fault);
    m_current = std::min(m_current, recordCount() - 1);
    if (auto fault = moveTo(m_current))
        stopSaving(*fault);
}

std::optional<storage::DatabaseFault> RecordBinding::moveTo(int index)
{
    // Asked before the read, so that a change made after it is noticed at the next write.
    m_database.changedElsewhere();
    const storage::RecordTexts record = m_database.readRecord(m_database.recordIds().at(index));
    if (record.fault)
        return record.fault;
    m_current = index;
    show(record.texts);
    emit positionChanged();
    return std::nullopt;
}

// Moves past either end, or onto the record already shown, do nothing.
void RecordBinding::moveRequested(int index)
{
    if (m_current < 0 || index < 0 || index >= recordCount() || index == m_current)
        return;
    if (auto fault = moveTo(index))
        emit fileFault(*fault);
}

// A box keeps its cursor where its text stays the same, as the one being typed into does.
void RecordBinding::show(const QStringList &texts)
{
    m_showing = true;
    for (int field = 0; field < storage::kGearFieldCount; ++field) {
        if (m_gearBoxes[field]->text() != texts.at(field))
            m_gearBoxes[field]->setText(texts.at(field));
    }
    for (int i = 0; i < storage::kChoiceFieldCount; ++i)
        m_labels[i]->setText(texts.at(storage::kGearFieldCount + i));
    m_showing = false;
    emit recordShown();
}

void RecordBinding::gearTextChanged(int field, const QString &text)
{
    if (!m_showing)
        save(field, text);
}

void RecordBinding::save(int field, const QString &text)
{
    if (!m_saving)
        return;
    if (auto fault = catchUp(field, text))
        return stopSaving(*fault);
    if (auto fault = m_database.writeField(shownId(), field, text))
        stopSaving(*fault);
}

std::optional<storage::DatabaseFault> RecordBinding::catchUp(std::optional<int> field,
                                                             const QString &text)
{
    if (!m_database.changedElsewhere())
        return std::nullopt;
    const qint64 shown = shownId();
    if (auto fault = m_database.readRecordIds())
        return fault;
    const int index = int(m_database.recordIds().indexOf(shown));
    // The set on view was deleted elsewhere: its edit has no record to go to.
    m_current = index < 0 ? std::min(m_current, recordCount() - 1) : index;
    if (index < 0)
        return m_database.readRecord(shown).fault;
    return takeOtherChanges(field, text);
}

std::optional<storage::DatabaseFault> RecordBinding::takeOtherChanges(std::optional<int> field,
                                                                      const QString &text)
{
    storage::RecordTexts record = m_database.readRecord(shownId());
    if (record.fault)
        return record.fault;
    if (field)
        record.texts[*field] = text;
    show(record.texts);
    emit positionChanged();
    if (!std::exchange(m_otherChangesSaid, true))
        emit changedElsewhere();
    return std::nullopt;
}

void RecordBinding::stopSaving(const storage::DatabaseFault &fault)
{
    m_saving = false;
    emit positionChanged();
    emit fileFault(fault);
}

} // namespace settings
