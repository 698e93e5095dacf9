#include "settings/card_geometry_move.h"

#include "settings/gear_set_model.h"
#include "settings/record_binding.h"

#include <array>
#include <optional>
#include <utility>

namespace settings {

namespace {

using LatheField = calculation::Lathe_field;

constexpr std::array<std::pair<Preference, LatheField>, 5> kMoves{{
    {Preference::CardModule, LatheField::Module},
    {Preference::CardDistance, LatheField::Distance},
    {Preference::CardSlotMin, LatheField::SlotMin},
    {Preference::CardSlotMax, LatheField::SlotMax},
    {Preference::CardLength, LatheField::Length},
}};

bool isBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

results::LatheValueReading reading(LatheField field, const QString &text)
{
    return results::readLatheValue(text, field);
}

// The lathe's texts with each value kept in its blank field; a text that does not read by
// itself gives no value to judge the other end of the slot with.
QStringList latheAfterMove(const Preferences &preferences, const GearSetModel &model)
{
    QStringList texts = model.latheTexts();
    for (const auto &[preference, field] : kMoves) {
        if (isBlank(texts[int(field)]))
            texts[int(field)] = preferences.text(preference);
    }
    return texts;
}

// Why the lathe dialog would refuse the text in the field, judged as the lathe would stand.
std::optional<RefusedCardValue> refusal(Preference preference, LatheField field,
                                        const QString &text, const QStringList &after)
{
    const results::LatheValueReading value = reading(field, text);
    if (value.error)
        return RefusedCardValue{preference, field, text, *value.error};
    if (field != LatheField::SlotMin && field != LatheField::SlotMax)
        return std::nullopt;
    const std::optional<double> slotMin =
        reading(LatheField::SlotMin, after[int(LatheField::SlotMin)]).value;
    const std::optional<double> slotMax =
        reading(LatheField::SlotMax, after[int(LatheField::SlotMax)]).value;
    if (slotMin && slotMax && *slotMin > *slotMax)
        return RefusedCardValue{.preference = preference,
                                .field = field,
                                .text = text,
                                .error = results::LatheTextError::SlotReversed,
                                .slotMin = *slotMin,
                                .slotMax = *slotMax};
    return std::nullopt;
}

} // namespace

std::vector<RefusedCardValue> moveCardGeometry(Preferences &preferences, GearSetModel &model,
                                               const RecordBinding &binding)
{
    std::vector<RefusedCardValue> refused;
    if (!binding.savesChanges() || binding.currentRecord() < 0)
        return refused;
    const QStringList after = latheAfterMove(preferences, model);
    for (const auto &[preference, field] : kMoves) {
        const QString kept = preferences.text(preference);
        if (kept.isEmpty())
            continue;
        if (isBlank(model.latheText(field))) {
            if (auto refusedValue = refusal(preference, field, kept, after)) {
                refused.push_back(*refusedValue);
                continue;
            }
            model.setLatheText(field, kept);
            // The binding stores the edit at once; a failed write stops its saving, and a set
            // deleted by another copy puts another in the model.
            if (!binding.savesChanges())
                break;
            if (model.latheText(field) != kept)
                continue;
        }
        preferences.remove(preference);
    }
    return refused;
}

} // namespace settings
