// gearcalc's options and the request they make.
#pragma once

#include "calculation/result_table.h"
#include "chart/gear_combinations.h"
#include "chart/gear_suggestion.h"
#include "cli/gearcalc_errors.h"

#include <QCommandLineParser>

#include <optional>

namespace cli {

enum class Format { Table, Csv, Json };
// The trains of one pitch, the threading chart, or the gear to buy.
enum class Mode { Trains, Chart, Suggest };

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
