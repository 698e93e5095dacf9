// A lathe's texts, as stored with its gear set or given to gearcalc, read into a lathe.
#pragma once

#include "calculation/exact_inputs.h"
#include "calculation/lathe.h"
#include "calculation/lathe_fields.h"
#include "calculation/result_table.h"
#include "results/number_input.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace results {

enum class LatheTextError {
    NotANumber,
    OutOfBounds,   // outside the field's bounds, or beyond a double's range
    NotWholeTeeth, // a count of teeth with a fraction
    SlotReversed,
    // A dial's marks stand at teeth of its gear: more marks than teeth is a slip, as when the
    // two are swapped.
    DialMarksPastTeeth,
    NoLeadScrewUnit, // a lead screw is Nmm or Ntpi
    NoLeadScrew,     // its N is not above 0
    OtherUnit,       // a number followed by another unit than the field's
};

struct LeadScrewReading
{
    double inches = calculation::kMetricLeadScrewIn; // per turn
    calculation::Exact_lead_screw exact = calculation::kMetricLeadScrew;
    std::optional<LatheTextError> error;
    std::optional<NumberError> numberError; // what is wrong with N, where it is no number
};

// "2mm", "8tpi", "16 TPI": the unit in any case, with N read in the user's locale as a pitch
// is; 1.5mm and 16tpi come out as exactly the window's two.
LeadScrewReading readLeadScrew(const QString &text, const QLocale &userLocale = QLocale());
// N of a lead screw's text, as readLeadScrew reads it: the text without its unit and blanks.
QString leadScrewNumber(const QString &text);

struct LatheValueReading
{
    std::optional<double> value; // none for a blank text
    std::optional<LatheTextError> error;
};

// The number of a value's text: its blanks and the field's unit after it, in any case, taken
// off ("95mm", "95 MM").
QString withoutUnit(const QString &text, calculation::Lathe_field which);

// A blank text is a value not given; any other must be a number within the value's bounds,
// with or without the field's unit.
LatheValueReading readLatheValue(const QString &text, calculation::Lathe_field which,
                                 const QLocale &userLocale = QLocale());

struct LatheReading
{
    QString name;
    calculation::Lathe lathe;
    // Another lead screw than the window's two; none while its text is blank or names one of
    // those, which the gear set's choice gives.
    std::optional<LeadScrewReading> leadScrew;
    // The first field that is wrong; the slot's start where it lies beyond its end, the dial's
    // marks where they are more than its teeth.
    std::optional<calculation::Lathe_field> faultyField;
    std::optional<LatheTextError> error;
};

// Whether the lead screw is one of the window's two, which the gear set's choice alone holds.
bool isOptionLeadScrew(const LeadScrewReading &leadScrew);

// The texts in the order of calculation::Lathe_field; blank values take the lathe's defaults.
LatheReading readLathe(const QStringList &texts, const QLocale &userLocale = QLocale());

} // namespace results
