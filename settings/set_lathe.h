// The lathe of the gear set on view, read from its texts.
#pragma once

#include "results/lathe_input.h"

#include <QLocale>

namespace settings {

class GearSetModel;

// Blank texts take the lathe's defaults; the first wrong text is named by its field.
results::LatheReading latheOf(const GearSetModel &model, const QLocale &userLocale = QLocale());

} // namespace settings
