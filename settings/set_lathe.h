// The lathe of the gear set on view, read from its texts.
#pragma once

#include "results/lathe_input.h"

#include <QLocale>

namespace settings {

class GearSetModel;

// The lathe as the boxes show it: blank texts take the lathe's defaults; the first wrong text
// is named by its field.
results::LatheReading latheOf(const GearSetModel &model, const QLocale &userLocale = QLocale());

// Whether the lathe gives another lead screw than the window's two options, which then stand
// unchecked; otherwise the gear set's choice LST alone says which of the two.
bool hasOtherLeadScrew(const GearSetModel &model, const QLocale &userLocale = QLocale());

// One of the window's two options chosen: the stored choice, and no other lead screw.
void chooseOptionLeadScrew(GearSetModel &model, bool metric);

} // namespace settings
