// The lathe of the gear set on view, read from its texts.
#pragma once

#include "results/lathe_input.h"

#include <QLocale>

namespace settings {

class GearSetModel;

// Blank texts take the lathe's defaults; the first wrong text is named by its field.
results::LatheReading latheOf(const GearSetModel &model, const QLocale &userLocale = QLocale());

// The lathe's lead screw as the window's two options see it: not given, one of the two, or
// another.
enum class OptionLeadScrew { NotGiven, Metric, Inch, Other };
OptionLeadScrew optionLeadScrewOf(const GearSetModel &model, const QLocale &userLocale = QLocale());

// One of the window's two options chosen: the stored choice and the lathe's lead screw alike.
void chooseOptionLeadScrew(GearSetModel &model, bool metric);

} // namespace settings
