// The lathe's geometry that the train card once kept in the preferences, moved into a lathe.
#pragma once

#include "results/lathe_input.h"
#include "settings/preferences.h"
#include "calculation/lathe_fields.h"

#include <QString>

#include <vector>

namespace settings {

class GearSetModel;
class RecordBinding;

// A value kept that the lathe dialog would refuse, and that the preferences therefore keep.
struct RefusedCardValue
{
    Preference preference;
    calculation::Lathe_field field;
    QString text;
    results::LatheTextError error;
    // The slot as it would have stood, where the error is SlotReversed.
    double slotMin = 0;
    double slotMax = 0;
};

// Each value kept goes into its field of the model's lathe where that field is still blank,
// and leaves the preferences once binding, which binds model, has stored it; a field already
// given keeps its text, and the value just leaves. Nothing moves while the binding saves no
// changes, and the move stops at the first failed write. A value the lathe dialog would refuse
// stays where it is, and is returned.
std::vector<RefusedCardValue> moveCardGeometry(Preferences &preferences, GearSetModel &model,
                                               const RecordBinding &binding);

} // namespace settings
