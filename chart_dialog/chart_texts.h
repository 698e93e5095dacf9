// The threading chart worded for the dialog and its printout, in the caption language.
#pragma once

#include "chart/gear_suggestion.h"
#include "chart/threading_chart.h"
#include "window_shared/wording.h"

#include <QString>
#include <QStringList>

namespace window {

// What the chart was made from, as the window shows it.
struct ChartSource
{
    calculation::Gear_list gears{};
    double leadScrewIn = calculation::kMetricLeadScrewIn;
    calculation::Exact_lead_screw exactLeadScrew = calculation::kMetricLeadScrew;
    QString leadScrewName; // the caption of the chosen lead-screw option
    calculation::Lathe lathe = {};
};

// The columns of the chart, in order; plain numbers, as tables index them.
struct ChartColumn
{
    enum : int { Thread, A, B, C, D, Deviation, RealPitch, LeadError, ExactTrains, Count };
};

QString chartTitle(Language language);
QStringList chartHeadings(Language language);
// One text a column; a row without a train says so in the deviation column.
QStringList chartCells(const chart::ChartRow &row, Language language);
// The gear list as its boxes hold it, empty slots left out, and the lead screw.
QString chartSourceLine(const ChartSource &source, Language language);
// The name a saved chart is offered under, with its lead screw: "threading-chart-1.5mm.pdf".
QString chartFileName(const ChartSource &source, Language language, const QString &suffix);

// The columns of the gear to add, in order.
struct SuggestionColumn
{
    enum : int { Teeth, Where, Exact, Close, MadeExact, Count };
};

QStringList suggestionHeadings(Language language);
// Where the candidate goes, for example "in place of the 20 in box 1" or "in the empty box 14".
QString placementWords(const chart::Placement &candidate, Language language);
QStringList suggestionCells(const chart::Placement &candidate, const chart::ChartScore &before,
                            Language language);
QString scoreLine(const chart::ChartScore &score, Language language);

} // namespace window
