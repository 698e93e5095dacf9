// The threading chart worded for the dialog and its printout, in the caption language.
#pragma once

#include "calculation/train_mount.h"
#include "chart/gear_combinations.h"
#include "chart/gear_suggestion.h"
#include "chart/threading_chart.h"
#include <QString>
#include <QStringList>

#include <optional>

namespace chart_dialog {

// The lathe a gear set is for: its geometry chooses the idler of a two-gear train.
struct ChartLathe
{
    QString name;
    calculation::Lathe geometry;
};

// What the chart was made from, as the window shows it.
struct ChartSource
{
    calculation::Gear_list gears{};
    double leadScrewIn = calculation::kMetricLeadScrewIn;
    calculation::Exact_lead_screw exactLeadScrew = calculation::kMetricLeadScrew;
    QString leadScrewName;           // the caption of the chosen lead-screw option
    std::optional<ChartLathe> lathe; // none while the gear set names no lathe
    QStringList latheTexts;          // the set's lathe as typed, for the train card
    QString whatIf; // the gear the chart assumes that the list lacks, in words; empty for none
};

// The columns of the chart, in order; plain numbers, as tables index them.
struct ChartColumn
{
    enum : int {
        Thread,
        A,
        B,
        C,
        D,
        Idler,
        Deviation,
        RealPitch,
        LeadError,
        ExactTrains,
        Threads, // the standard threads of the pitch
        HalfNut, // on which marks of the dial the half-nut may close again
        Count
    };
};

// The lathe the chart's trains are judged by: none known, the built-in rules.
calculation::Lathe calculationLathe(const ChartSource &source);

QString chartTitle();
// The chart's word for threads per inch.
QString perInchCaption();
QString shopPageTitle();
QStringList chartHeadings();
// One text a column; a row without a train says so in the deviation column. The idler of a
// two-gear train is chosen on the source's lathe.
QStringList chartCells(const chart::ChartRow &row, const ChartSource &source);
// Every standard thread of the row's pitch, where its column has room for the first only.
QString allThreadNames(const chart::StandardPitch &thread);
// The gear list as its boxes hold it, empty slots left out, and the lead screw.
QString chartSourceLine(const ChartSource &source);
// The lathe's name and what is known of its geometry; empty without a lathe.
QString latheLine(const ChartSource &source);
// What A, B, C, D and the idler are and where each goes, for the shop page.
QString gearLegend();
// What the sign of the shop page's error says.
QString leadErrorLegend();
// What the shop page's dial column says, or without a dial, when the half-nut stays closed.
QString halfNutLegend(const ChartSource &source);
// The shop page's columns: the thread, A, B, C, D, the idler, "exact" or the signed error over
// 25 mm, the first standard thread of the pitch and, on a lathe with a dial, the marks to wait.
// A two-gear train leaves B and C empty.
QStringList shopCells(const chart::ChartRow &row, const ChartSource &source);
// "+56 µm": a signed lead error in micrometres.
QString signedLeadError(double errorUm);

// The name a saved chart is offered under, with its lead screw: "threading-chart-1.5mm.pdf".
QString chartFileName(const ChartSource &source, const QString &suffix);
// The shop page's own, so that saving one never overwrites the other: "shop-page-1.5mm.pdf".
QString shopPageFileName(const ChartSource &source);

// The columns of the gears to add, in order; a single gear has no column of the chart without
// each.
struct SuggestionColumn
{
    enum : int { Teeth, Where, Exact, Close, MadeExact, WithoutEach, Count };
};

QStringList suggestionHeadings();
// Where the gear goes, for example "in place of the 20 in box 1" or "in the empty box 14".
QString placementWords(const chart::Placement &candidate);
// Where each gear goes, the gear's teeth before its place when there are more than one.
QString placementWords(const chart::Combination &combination);
// The made-exact column leads with why the gears help and the room they need, if anything;
// without holds the score of the chart without each gear, in the order of the gears.
QStringList suggestionCells(const chart::Combination &combination,
                            const std::vector<chart::ChartScore> &without,
                            const chart::ChartScore &before,
                            const chart::SuggestionRequest &request);
QString scoreLine(const chart::ChartScore &score);
// "57 in box 14, 65 in place of the 20 in box 1": each gear and its box.
QString gearsInBoxes(const chart::Combination &combination);
// "With 127 in box 14 (not in your list)": the gears a what-if chart assumes.
QString whatIfLine(const chart::Combination &combination);
// Why the gear helps beyond the threads it makes exact, if anything does: 127 teeth convert
// between metric and inch.
QString candidateReason(double teeth);

} // namespace chart_dialog
