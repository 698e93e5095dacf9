// A lathe's fields worded in the caption language: their captions, what is wrong with a text,
// the lead screw's name and the lathe in a few lines.
#pragma once

#include "results/lathe_input.h"
#include <QString>
#include <QStringList>

namespace window_shared {

// The object name of the box that holds the field's text in the lathe dialog.
const char *latheBoxName(calculation::Lathe_field field);
QString latheCaption(calculation::Lathe_field field);

// What is wrong with a text of the field, naming its box.
QString latheTextFault(calculation::Lathe_field field, const QString &text,
                       results::LatheTextError error);
QString slotReversedFault(double slotMin, double slotMax);
QString dialMarksFault(const calculation::Threading_dial &dial);
// The fault of a lathe read from its texts (in the order of calculation::Lathe_field); empty where
// the reading has none.
QString latheFault(const results::LatheReading &reading, const QStringList &texts);

// "2 mm", "8 Tpi": a lead screw as the main window's options name theirs.
QString leadScrewName(const results::LeadScrewReading &leadScrew);

// The name of the lathe, or "this lathe" while it has none.
QString latheName(const QString &name);
// Every field given, one a line, under the lathe's name.
QString latheSummary(const QStringList &texts);

// The slot's ends, either of which may be open: "40 to 80 mm", "from 40 mm", "up to 80 mm".
QString slotText(const calculation::Lathe &lathe);
// The lathe in one line, as the card, the chart and their printouts name it: its name where it
// has one, the module, and the distance and slot where they are given.
QString latheLine(const QString &name, const calculation::Lathe &lathe);

// The command that opens the lathe dialog, on the main window and on the train card.
QString latheEditCaption();

} // namespace window_shared
