#include "cli/gearcalc_options.h"

#include "cli/stored_gears.h"
#include "results/number_input.h"

namespace cli {

namespace {

std::optional<ArgumentError> readGears(const QString &list, calculation::Gear_list &gears)
{
    const QStringList items = list.split(QLatin1Char(','));
    if (items.size() > static_cast<qsizetype>(calculation::kGearSlots))
        return ArgumentError{QStringLiteral("--gears: %1 tooth counts given, at most %2")
                                 .arg(items.size())
                                 .arg(calculation::kGearSlots)};
    gears.fill(0);
    for (qsizetype i = 0; i < items.size(); ++i) {
        const results::NumberConversion count = results::textToToothCount(items[i], QLocale::c());
        if (!count.ok())
            return ArgumentError{QStringLiteral("--gears: position %1: %2 %3")
                                     .arg(i + 1)
                                     .arg(quoted(items[i]), describe(*count.error))};
        gears[static_cast<std::size_t>(i)] = count.value;
    }
    return std::nullopt;
}

// Matches a value against the allowed words; the first word is the one that means true.
std::optional<ArgumentError> readChoice(const QCommandLineParser &parser, const QString &option,
                                        const QString &yes, const QString &no, bool &choice)
{
    const QString value = parser.value(option);
    if (value != yes && value != no)
        return ArgumentError{
            QStringLiteral("--%1: %2 is not one of %3, %4").arg(option, quoted(value), yes, no)};
    choice = value == yes;
    return std::nullopt;
}

} // namespace

std::optional<ArgumentError> readRequest(const QCommandLineParser &parser,
                                         const QString &gearSetPath, Request &request)
{
    if (!parser.positionalArguments().isEmpty())
        return ArgumentError{
            QStringLiteral("unexpected argument %1").arg(quoted(parser.positionalArguments()[0]))};
    calculation::Calculation_inputs &inputs = request.inputs;
    bool csv = false;
    if (auto error = readChoice(parser, QStringLiteral("unit"), QStringLiteral("mm"),
                                QStringLiteral("tpi"), inputs.pitchIsMetric))
        return error;
    bool leadScrewIsMetric = true;
    if (auto error = readChoice(parser, QStringLiteral("lead-screw"), QStringLiteral("1.5mm"),
                                QStringLiteral("16tpi"), leadScrewIsMetric))
        return error;
    inputs.leadScrewIn =
        leadScrewIsMetric ? calculation::kMetricLeadScrewIn : calculation::kInchLeadScrewIn;
    if (auto error = readChoice(parser, QStringLiteral("format"), QStringLiteral("csv"),
                                QStringLiteral("table"), csv))
        return error;
    request.format = csv ? Format::Csv : Format::Table;
    if (!parser.isSet(QStringLiteral("pitch")))
        return ArgumentError{QStringLiteral("--pitch is required")};
    const QString pitchText = parser.value(QStringLiteral("pitch"));
    const results::NumberConversion pitch = results::textToPitch(pitchText, inputs.pitchIsMetric);
    if (!pitch.ok())
        return ArgumentError{
            QStringLiteral("--pitch: %1 %2").arg(quoted(pitchText), describe(*pitch.error))};
    inputs.pitch = pitch.value;
    if (parser.isSet(QStringLiteral("gears")))
        return readGears(parser.value(QStringLiteral("gears")), inputs.gears);
    return readStoredGears(gearSetPath, inputs.gears);
}

void addOptions(QCommandLineParser &parser, const QString &gearSetPath)
{
    parser.setApplicationDescription(
        QStringLiteral("Finds the change-gear trains A/B x C/D that cut a thread within "
                       "+/-0.5 % of the wanted pitch, best first."));
    parser.addOptions({
        {QStringLiteral("pitch"), QStringLiteral("The wanted pitch (required)."),
         QStringLiteral("P")},
        {QStringLiteral("unit"),
         QStringLiteral("Unit of the pitch: mm of pitch or threads per inch."),
         QStringLiteral("mm|tpi"), QStringLiteral("mm")},
        {QStringLiteral("lead-screw"), QStringLiteral("The lathe's lead screw."),
         QStringLiteral("1.5mm|16tpi"), QStringLiteral("1.5mm")},
        {QStringLiteral("gears"),
         QStringLiteral("Up to 24 tooth counts separated by commas, point as decimal "
                        "separator; 0 is an empty slot. Default: the list of the first "
                        "gear set in %1, or while that file does not exist the initial "
                        "list 20,40,30,35,80,40,42,50,54,60,63,80,20.")
             .arg(gearSetPath),
         QStringLiteral("LIST")},
        {QStringLiteral("format"),
         QStringLiteral("A table as the window shows it, or CSV with every value in full."),
         QStringLiteral("table|csv"), QStringLiteral("table")},
        {{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help.")},
        {QStringLiteral("version"), QStringLiteral("Shows the version.")},
    });
}

} // namespace cli
