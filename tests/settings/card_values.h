// The five values that the train card once kept in the preferences, written and read back in
// the preferences file and in the lathe of a gear-set file's first set.
#pragma once

#include "settings/preferences.h"
#include "calculation/lathe_fields.h"

#include <QString>
#include <QStringList>

#include <array>
#include <utility>

namespace cardvalues {

// Module, distance, slot from, slot to and length: the preference and the lathe's field.
inline constexpr std::array<std::pair<settings::Preference, calculation::Lathe_field>, 5> kValues{{
    {settings::Preference::CardModule, calculation::Lathe_field::Module},
    {settings::Preference::CardDistance, calculation::Lathe_field::Distance},
    {settings::Preference::CardSlotMin, calculation::Lathe_field::SlotMin},
    {settings::Preference::CardSlotMax, calculation::Lathe_field::SlotMax},
    {settings::Preference::CardLength, calculation::Lathe_field::Length},
}};

// Five texts in that order; an empty one is left out of the file.
void writeKept(const QString &preferencesPath, const QStringList &texts);
QStringList kept(const QString &preferencesPath);

// Gives the first set's lathe the five texts, blank ones included.
void writeStored(const QString &filePath, const QStringList &texts);
// Read as the window reads them.
QStringList stored(const QString &filePath);

} // namespace cardvalues
