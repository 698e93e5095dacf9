/*
 * Turns the command line's thread options into fields of the Request: the mode, a measured pitch
 * and diameter, the threading dial, or a pitch taken from a thread's name. The readers return an
 * ArgumentError for the user, or nullopt both on success and where their option is absent.
 * readThreadMode settles which mode applies and passes a measurement on to readMeasurement.
 * readPitchName works from the gears, lead screw and lathe already in the request, so these have
 * to be read before it.
 */
#include "cli/thread_options.h"

#include "chart/threading_chart.h"
#include "results/number_input.h"
#include "threads/thread_names.h"

#include <QRegularExpression>

#include <cmath>

namespace cli {

namespace {

// Upper limit for the teeth in readDial, which also quotes it in its message; the marks are held
// under it by not exceeding the teeth.
constexpr double kMostDialTeeth = 1000;

// Names without dashes, as QCommandLineParser takes them; readThreadMode puts the "--" in front
// for its messages.
const QString kThreadsOption = QStringLiteral("threads");
const QString kIdentifyOption = QStringLiteral("identify");
const QString kDiameterOption = QStringLiteral("diameter");
const QString kDialOption = QStringLiteral("dial");
const QString kFeedsOption = QStringLiteral("feeds");

// "M6, M8 or M5"
QString offered(const std::vector<const threads::Thread *> &names)
{
    QStringList texts;
    for (const threads::Thread *t : names)
        texts << QString::fromUtf8(t->name);
    // With no name or a single one there is nothing to put "or" between, and takeLast below needs
    // a list that is not empty.
    if (texts.size() < 2)
        return texts.join(QString());
    const QString last = texts.takeLast();
    return texts.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

// A length with its unit, in mm: "12.7mm", "0.5in".
std::optional<double> lengthMm(const QString &number, const QString &unit)
{
    // The C locale keeps the point as decimal sign whatever the user's locale is. The test is
    // written as !(value > 0) so that it refuses a NaN along with zero.
    const results::NumberConversion read = results::textToNumber(number, QLocale::c());
    if (!read.ok() || !(read.value > 0))
        return std::nullopt;
    // One letter tells in, inch and inches from mm, provided the caller has lowercased the unit.
    // An empty unit counts as mm; 0.5 with "in" gives 12.7.
    return unit.startsWith(u'i') ? read.value * 25.4 : read.value;
}

// Holds two capture groups, number and unit, so a group added here shifts the count that
// readMeasurement takes as group 3. The number part also matches a text like 1.2.3, which is why
// lengthMm still checks the conversion.
const QString kLengthForm = QStringLiteral("([0-9.]+)\\s*(mm|in|inch|inches)");

std::optional<ArgumentError> readMeasurement(const QCommandLineParser &parser, Request &request)
{
    static const QRegularExpression form(QStringLiteral("^%1\\s*/\\s*(\\d+)$").arg(kLengthForm),
                                         QRegularExpression::CaseInsensitiveOption);
    const QString text = optionValue(parser, kIdentifyOption);
    const QRegularExpressionMatch match = form.match(text);
    const std::optional<double> length =
        match.hasMatch() ? lengthMm(match.captured(1), match.captured(2).toLower()) : std::nullopt;
    // Without a match, or with a count too large for an int, toInt gives 0, which the test below
    // refuses together with a typed 0. This also keeps the division from a zero divisor.
    const int count = match.captured(3).toInt();
    if (!length || count < 1)
        return ArgumentError{QStringLiteral("--identify: %1 is not a length over a count of "
                                            "threads, as 12.7mm/10 or 0.5in/10")
                                 .arg(quoted(text))};
    // For 0.5in/10 this is 12.7 / 10 = 1.27 mm, the pitch of 20 threads per inch.
    request.measuredPitchMm = *length / count;
    if (!parser.isSet(kDiameterOption))
        return std::nullopt;
    // Unlike the length of --identify, the diameter may come without a unit: for 6.3 the second
    // group is empty and lengthMm reads mm.
    static const QRegularExpression diameterForm(
        QStringLiteral("^([0-9.]+)\\s*(mm|in|inch|inches)?$"),
        QRegularExpression::CaseInsensitiveOption);
    const QString diameterText = optionValue(parser, kDiameterOption);
    const QRegularExpressionMatch diameter = diameterForm.match(diameterText);
    request.measuredDiameterMm =
        diameter.hasMatch() ? lengthMm(diameter.captured(1), diameter.captured(2).toLower())
                            : std::nullopt;
    if (!request.measuredDiameterMm)
        return ArgumentError{QStringLiteral("--diameter: %1 is not an outside diameter in mm, "
                                            "as 6.3, or in inches, as 0.25in")
                                 .arg(quoted(diameterText))};
    return std::nullopt;
}

} // namespace

void addThreadOptions(QCommandLineParser &parser)
{
    // --threads and --feeds name no value and so are plain flags. The TEXT after --threads arrives
    // as positional arguments, which readThreadMode joins.
    parser.addOptions({
        {kThreadsOption,
         QStringLiteral("Lists the standard threads, or those whose name, series or size holds "
                        "the TEXT given after the options, as --threads UNF or --threads 1/4.")},
        {kIdentifyOption,
         QStringLiteral("Names the standard threads nearest to a length measured over a count "
                        "of threads, in mm or inches, each with its best train."),
         QStringLiteral("LENGTH/COUNT")},
        {kDiameterOption,
         QStringLiteral("With --identify: the measured outside diameter, in mm (6.3) or inches "
                        "(0.25in); the threads nearest to it come first."),
         QStringLiteral("D")},
        {kDialOption,
         QStringLiteral(
             "The threading dial: the teeth of its gear on the lead screw and the "
             "marks on its face. CSV and JSON then say in a column dial on which "
             "marks the half-nut may close again: every k-th, or closed. Default: the dial of "
             "the gear set's lathe, where it has one."),
         QStringLiteral("TEETH/MARKS")},
        {kFeedsOption,
         QStringLiteral("Prints the ten finest feeds the gears give that mount, finest first.")},
    });
}

std::optional<ArgumentError> readThreadMode(const QCommandLineParser &parser, Request &request)
{
    // --chart and --suggest are collected only to refuse them beside the modes read here; neither
    // sets request.mode in this function.
    QStringList modes;
    for (const QString &option : {QStringLiteral("chart"), QStringLiteral("suggest"),
                                  kThreadsOption, kIdentifyOption, kFeedsOption})
        if (parser.isSet(option))
            modes << QStringLiteral("--") + option;
    if (modes.size() > 1)
        return ArgumentError{
            QStringLiteral("%1 cannot be given together").arg(modes.join(" and "))};
    if (parser.isSet(kDiameterOption) && !parser.isSet(kIdentifyOption))
        return ArgumentError{QStringLiteral("--diameter goes with --identify only")};
    const bool threads = parser.isSet(kThreadsOption);
    const bool identify = parser.isSet(kIdentifyOption);
    const bool feeds = parser.isSet(kFeedsOption);
    // request.mode keeps the value it came with, also where --chart or --suggest is given.
    if (!threads && !identify && !feeds)
        return std::nullopt;
    // Exactly one mode is left at this point, so modes.first() is the one the user gave, as in
    // "--feeds takes no --pitch".
    for (const QString &pitchOption : {QStringLiteral("pitch"), QStringLiteral("starts")})
        if (parser.isSet(pitchOption))
            return ArgumentError{
                QStringLiteral("%1 takes no --%2").arg(modes.first(), pitchOption)};
    request.mode = threads ? Mode::Threads : identify ? Mode::Identify : Mode::Feeds;
    // The words are joined again with blanks, so --threads 1/4 UNF searches for "1/4 UNF". With no
    // words the text is empty, which printThreads takes as the whole catalogue.
    if (threads)
        request.threadsText = parser.positionalArguments().join(u' ');
    if (identify)
        return readMeasurement(parser, request);
    return std::nullopt;
}

bool dialGiven(const QCommandLineParser &parser)
{
    return parser.isSet(kDialOption);
}

std::optional<ArgumentError> readDial(const QCommandLineParser &parser, Request &request)
{
    // The dial already on the request's lathe then stays.
    if (!dialGiven(parser))
        return std::nullopt;
    static const QRegularExpression form(QStringLiteral("^(\\d+)\\s*/\\s*(\\d+)$"));
    const QString text = optionValue(parser, kDialOption);
    const QRegularExpressionMatch match = form.match(text);
    const double teeth = match.captured(1).toDouble();
    const double marks = match.captured(2).toDouble();
    // 16/8 passes, while 8/16 fails for having more marks than teeth. A run of digits too long for
    // a double reads as infinity and fails the upper limit.
    if (!match.hasMatch() || teeth < 1 || marks < 1 || teeth > kMostDialTeeth || marks > teeth)
        return ArgumentError{QStringLiteral("--dial: %1 is not a dial TEETH/MARKS, as 16/8: "
                                            "whole numbers, from 1 to %2 teeth and no more "
                                            "marks than teeth")
                                 .arg(quoted(text))
                                 .arg(kMostDialTeeth)};
    request.inputs.lathe.dial = calculation::Threading_dial{teeth, marks};
    return std::nullopt;
}

std::optional<ArgumentError> readPitchName(const QString &text, Request &request)
{
    const threads::Name_reading reading = threads::Read_thread_name(text.toStdString());
    if (!reading.found()) {
        // Near names become a question, as "M6, M8 or M5?"; only where there are none is the user
        // sent to the list.
        if (reading.nearNames.empty())
            return ArgumentError{QStringLiteral("--pitch: %1 is neither a number nor a standard "
                                                "thread; gearcalc --threads lists them")
                                     .arg(quoted(text))};
        return ArgumentError{QStringLiteral("--pitch: %1 is not a standard thread; %2?")
                                 .arg(quoted(text), offered(reading.nearNames))};
    }
    // Where a name means several threads, the first one decides the pitch. Just the pitch, its
    // unit and the exact value are copied back, so the request's gears and lathe stay as they were
    // read. The whole list is kept in namedThreads, so that the other meanings can be shown.
    calculation::Calculation_inputs &inputs = request.inputs;
    const calculation::Calculation_inputs named =
        chart::threadInputs(*reading.threads.front(), inputs.gears, inputs.leadScrewIn,
                            request.exactLeadScrew, inputs.lathe);
    inputs.pitchIsMetric = named.pitchIsMetric;
    inputs.pitch = named.pitch;
    inputs.exact = named.exact;
    request.namedThreads = reading.threads;
    return std::nullopt;
}

} // namespace cli
