#include "settings/record_binding.h"

#include <QLabel>
#include <QLineEdit>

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

std::optional<storage::DatabaseFault> RecordBinding::moveTo(int index)
{
    const storage::RecordTexts record = m_database.readRecord(m_database.recordIds().at(index));
    if (record.fault)
        return record.fault;
    m_current = index;
    show(record.texts);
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

void RecordBinding::show(const QStringList &texts)
{
    m_showing = true;
    for (int field = 0; field < storage::kGearFieldCount; ++field)
        m_gearBoxes[field]->setText(texts.at(field));
    for (int i = 0; i < storage::kChoiceFieldCount; ++i)
        m_labels[i]->setText(texts.at(storage::kGearFieldCount + i));
    m_showing = false;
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
    if (auto fault = m_database.writeField(m_database.recordIds().at(m_current), field, text)) {
        m_saving = false;
        emit fileFault(*fault);
    }
}

} // namespace settings
