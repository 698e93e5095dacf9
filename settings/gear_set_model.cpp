/*
 * Keeps the current gear set as one list of texts, gears first, then choices, then the lathe, and
 * reports its changes. An edit that alters a text stores it, has announce tell the views, and last
 * emits edited for storage; showRecord goes the same way without edited. Refused lathe texts are
 * kept apart in m_refused and join the held ones only in shownLatheTexts.
 */
#include "settings/gear_set_model.h"

#include "results/number_input.h"

#include <utility>

namespace settings {
namespace {

// Equal texts match even when neither is a number. Otherwise both must read: "2" and "2.0" match,
// while "2" and an empty text differ.
bool sameChoice(const QString &held, const QString &text)
{
    if (held == text)
        return true;
    const results::NumberConversion a = results::textToNumber(held);
    const results::NumberConversion b = results::textToNumber(text);
    return a.ok() && b.ok() && a.value == b.value;
}

} // namespace

GearSetModel::GearSetModel(QObject *parent) : QObject(parent), m_texts(storage::initialSetTexts())
{
}

QStringList GearSetModel::shownLatheTexts() const
{
    QStringList texts = latheTexts();
    for (auto refused = m_refused.cbegin(); refused != m_refused.cend(); ++refused)
        texts[int(refused.key())] = refused.value();
    return texts;
}

bool GearSetModel::choiceReadsAs(Choice choice, double value) const
{
    const results::NumberConversion number = results::textToNumber(choiceText(choice));
    return number.ok() && number.value == value;
}

void GearSetModel::setGearText(int slot, const QString &text)
{
    // Also ends the round when a view sets back the text it was just told of, as that text is
    // already held.
    if (m_texts.at(slot) == text)
        return;
    m_texts[slot] = text;
    announce(slot);
    emit edited({{slot, text}});
}

// Every text is in before the first is announced, as for a record shown.
void GearSetModel::setGearTexts(const storage::FieldTexts &texts)
{
    storage::FieldTexts changed;
    for (auto text = texts.cbegin(); text != texts.cend(); ++text) {
        if (m_texts.at(text.key()) != text.value())
            changed.insert(text.key(), text.value());
    }
    if (changed.isEmpty())
        return;
    for (auto text = changed.cbegin(); text != changed.cend(); ++text)
        m_texts[text.key()] = text.value();
    for (int slot : changed.keys())
        announce(slot);
    emit edited(changed);
}

void GearSetModel::setChoiceText(Choice choice, const QString &text)
{
    const int field = fieldOf(choice);
    if (sameChoice(m_texts.at(field), text))
        return;
    m_texts[field] = text;
    announce(field);
    emit edited({{field, text}});
}

void GearSetModel::setLatheText(calculation::Lathe_field latheField, const QString &text)
{
    // The refused text goes even when the new text equals the held one. If "30" is held while a
    // box shows a refused "abc", setting "30" is no edit, yet the box's text has changed and
    // shownLatheChanged must say so.
    const int field = fieldOf(latheField);
    const bool wasRefused = dropRefused(latheField);
    if (m_texts.at(field) == text) {
        if (wasRefused)
            emit shownLatheChanged();
        return;
    }
    m_texts[field] = text;
    announce(field);
    emit edited({{field, text}});
}

void GearSetModel::setRefusedLatheText(calculation::Lathe_field field, const QString &text)
{
    if (text.isEmpty()) {
        if (dropRefused(field))
            emit shownLatheChanged();
        return;
    }
    // A field with no refused text gives an empty one here, which cannot equal text, so a first
    // refusal gets through.
    if (m_refused.value(field) == text)
        return;
    m_refused.insert(field, text);
    emit shownLatheChanged();
}

bool GearSetModel::dropRefused(calculation::Lathe_field field)
{
    return m_refused.remove(field);
}

// Every text is in before the first is announced, so that a view that answers with an edit
// finds it already held.
void GearSetModel::showRecord(const QStringList &texts)
{
    const QStringList before = std::exchange(m_texts, texts);
    // Cleared before any signal goes out, so a view that asks for shownLatheTexts in answer does
    // not get the former record's refused texts.
    const bool hadRefused = !std::exchange(m_refused, {}).isEmpty();
    for (int field = 0; field < kSetFieldCount; ++field) {
        if (before.at(field) != m_texts.at(field))
            announce(field);
    }
    if (hadRefused)
        emit shownLatheChanged();
    emit recordShown();
}

void GearSetModel::announce(int field)
{
    // Turns the position in the list back into the group's own index: with 24 gears, field 25 is
    // choice 1, LeadScrew.
    if (field < storage::kGearFieldCount)
        emit gearTextChanged(field, m_texts.at(field));
    else if (field < storage::kFieldCount)
        emit choiceChanged(Choice(field - storage::kGearFieldCount), m_texts.at(field));
    else
        emit latheTextChanged(calculation::Lathe_field(field - storage::kFieldCount),
                              m_texts.at(field));
}

} // namespace settings
