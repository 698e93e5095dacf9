/*
 * Holds a gear set as one flat list of texts and tells its views what changes. A setter ignores a
 * text that changes nothing, otherwise stores it, announces it and emits edited. showRecord
 * replaces the whole list, announces just the fields that differ and ends with recordShown; it
 * emits no edited, so loading a record does not count as an edit.
 */
#include "settings/gear_set_model.h"

#include "results/number_input.h"

#include <utility>

namespace settings {
namespace {

bool sameChoice(const QString &held, const QString &text)
{
    if (held == text)
        return true;
    // "1.5" and "1.50" are the same choice, and the held spelling stays. If either is no number,
    // different texts count as a change.
    const results::NumberConversion a = results::textToNumber(held);
    const results::NumberConversion b = results::textToNumber(text);
    return a.ok() && b.ok() && a.value == b.value;
}

} // namespace

QStringList initialSetTexts()
{
    return storage::initialRecord() + storage::unknownLathe();
}

GearSetModel::GearSetModel(QObject *parent) : QObject(parent), m_texts(initialSetTexts()) {}

bool GearSetModel::choiceReadsAs(Choice choice, double value) const
{
    const results::NumberConversion number = results::textToNumber(choiceText(choice));
    return number.ok() && number.value == value;
}

void GearSetModel::setGearText(int slot, const QString &text)
{
    if (m_texts.at(slot) == text)
        return;
    // Stored before it is announced: a view that answers by setting the same text again is stopped
    // by the test above, not sent round in a loop.
    m_texts[slot] = text;
    announce(slot);
    emit edited(slot, text);
}

void GearSetModel::setChoiceText(Choice choice, const QString &text)
{
    const int field = fieldOf(choice);
    if (sameChoice(m_texts.at(field), text))
        return;
    m_texts[field] = text;
    announce(field);
    emit edited(field, text);
}

void GearSetModel::setLatheText(storage::LatheField latheField, const QString &text)
{
    const int field = fieldOf(latheField);
    if (m_texts.at(field) == text)
        return;
    m_texts[field] = text;
    announce(field);
    emit edited(field, text);
}

// Every text is in before the first is announced, so that a view that answers with an edit
// finds it already held.
void GearSetModel::showRecord(const QStringList &texts)
{
    // Both lists are read at every index below kSetFieldCount, so the new one must be at least
    // that long.
    const QStringList before = std::exchange(m_texts, texts);
    for (int field = 0; field < kSetFieldCount; ++field) {
        if (before.at(field) != m_texts.at(field))
            announce(field);
    }
    emit recordShown();
}

void GearSetModel::announce(int field)
{
    // The list runs gears, choices, lathe. Each test relies on the one before, and the start of
    // the section is subtracted to get the signal's own index.
    if (field < storage::kGearFieldCount)
        emit gearTextChanged(field, m_texts.at(field));
    else if (field < storage::kFieldCount)
        emit choiceChanged(Choice(field - storage::kGearFieldCount), m_texts.at(field));
    else
        emit latheTextChanged(storage::LatheField(field - storage::kFieldCount), m_texts.at(field));
}

} // namespace settings
