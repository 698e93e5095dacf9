// The lathe's geometry that the train card once kept in the preferences, moved into a lathe.
#pragma once

namespace settings {

class GearSetModel;
class Preferences;

// Each value kept goes into its field of the model's lathe where that field is still blank,
// and then leaves the preferences; a field already given keeps its text. The caller makes
// sure that the model's edits are stored.
void moveCardGeometry(Preferences &preferences, GearSetModel &model);

} // namespace settings
