// gearcalc's options and the request they make.
#pragma once

#include "calculation/result_table.h"
#include "chart/gear_combinations.h"
#include "chart/gear_suggestion.h"
#include "cli/gearcalc_errors.h"
#include "threads/catalogue.h"

#include <QCommandLineParser>

#include <optional>
#include <vector>

namespace cli {

enum class Format { Table, Csv, Json };
// The trains of one pitch, the threading chart, the gear to buy, the standard threads, a
// thread named from a measurement, or the finest feeds.
enum class Mode { Trains, Chart, Suggest, Threads, Identify, Feeds };

struct Request
{
    calculation::Calculation_inputs inputs;
    calculation::Exact_lead_screw exactLeadScrew =
        calculation::kMetricLeadScrew; // the lead screw as --lead-screw wrote it
    Format format = Format::Table;
    Mode mode = Mode::Trains;
    chart::ToothRange teeth;  // the candidates of --suggest
    std::size_t together = 1; // gears bought together, by --together
    QString latheName;        // as the gear set's lathe has it; the trains that do not mount say it
    // The threads --pitch names, the one calculated first; none for a pitch given as a number.
    std::vector<const threads::Thread *> namedThreads;
    QString threadsText; // the text --threads lists the matches of
    // What --identify measured, and --diameter.
    double measuredPitchMm = 0;
    std::optional<double> measuredDiameterMm;
};

void addOptions(QCommandLineParser &parser, const QString &gearSetPath);
// The option's value without the blanks around it, which a quoted value may bring.
QString optionValue(const QCommandLineParser &parser, const QString &name);
std::optional<ArgumentError> readRequest(const QCommandLineParser &parser,
                                         const QString &gearSetPath, Request &request);
// What --help says after the options: the exit statuses, the file and examples.
QString helpEpilogue(const QString &gearSetPath);
// What gearcalc run without arguments says: how to call it, and where --help is.
QString shortUsage();

} // namespace cli
