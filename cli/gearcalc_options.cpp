/*
 * Defines gearcalc's general options, turns the parsed command line into a Request and writes the
 * usage and help texts. readRequest calls one reader after another and stops at the first error;
 * each reader returns nothing on success and an ArgumentError otherwise. The order counts, because
 * later readers use what earlier ones stored: the pitch needs the unit and the lead screw, and the
 * lathe needs the gear set. Options for the lathe, the chart and the threads are added and read by
 * their own modules, called from here.
 */
#include "cli/gearcalc_options.h"

#include "cli/chart_options.h"
#include "cli/lathe_options.h"
#include "cli/stored_gears.h"
#include "cli/thread_options.h"
#include "results/gear_texts.h"
#include "results/number_input.h"
#include "storage/gears_table.h"

#include <QDir>

#include <array>
#include <utility>

namespace cli {

namespace {

using results::kMostStarts;

// gears is assigned only once the whole list has been read, so a faulty list leaves it as it was.
std::optional<ArgumentError> readGears(const QString &list, calculation::Gear_list &gears)
{
    // Empty items are kept, so "20,,30" counts as three and a reported position matches what the
    // user typed.
    const QStringList items = list.split(QLatin1Char(','));
    if (items.size() > static_cast<qsizetype>(calculation::kGearSlots))
        return ArgumentError{QStringLiteral("--gears: %1 tooth counts given, at most %2")
                                 .arg(items.size())
                                 .arg(calculation::kGearSlots)};
    // The C locale keeps the point as decimal separator whatever the system's language, since the
    // comma already separates the items.
    const results::GearListConversion read = results::textsToGearList(items, QLocale::c());
    if (!read.ok())
        return ArgumentError{QStringLiteral("--gears: position %1: %2 %3")
                                 .arg(read.error->position)
                                 .arg(quoted(read.error->text), describe(read.error->error))};
    gears = read.gears;
    return std::nullopt;
}

// As --gears would take it: the empty slots at the end left out.
QString initialGearList()
{
    // Only zeros at the end go: 20,0,30,0,0 becomes 20,0,30. The zero in the middle stays, as
    // without it 30 would move to another box.
    QStringList texts = storage::initialGearTexts();
    while (!texts.isEmpty() && texts.last() == u'0')
        texts.removeLast();
    return texts.join(u',');
}

// Without --set the number keeps the value the caller gave it, which is 1 in readGearsAndLathe.
std::optional<ArgumentError> readSetNumber(const QCommandLineParser &parser, qsizetype &number)
{
    if (!parser.isSet(QStringLiteral("set")))
        return std::nullopt;
    const QString value = optionValue(parser, QStringLiteral("set"));
    bool ok = false;
    // Text that is no whole number, or one too large for the type, clears ok. Whether a set with
    // this number exists is not tested here.
    number = value.toLongLong(&ok);
    if (!ok || number < 1)
        return ArgumentError{QStringLiteral("--set: %1 is not a gear set number (1 for the first)")
                                 .arg(quoted(value))};
    return std::nullopt;
}

// Matches a value against the allowed words, in any case; the first word means true.
std::optional<ArgumentError> readChoice(const QCommandLineParser &parser, const QString &option,
                                        const QString &yes, const QString &no, bool &choice)
{
    const QString value = optionValue(parser, option);
    // An option that was not given yields its default, so --unit left out compares as mm and sets
    // the choice to true.
    const bool isYes = value.compare(yes, Qt::CaseInsensitive) == 0;
    if (!isYes && value.compare(no, Qt::CaseInsensitive) != 0)
        return ArgumentError{
            QStringLiteral("--%1: %2 is not one of %3, %4").arg(option, quoted(value), yes, no)};
    choice = isYes;
    return std::nullopt;
}

// Both the matching and the list of words in the error message come from this table, so a new
// format needs one more entry here and the new array size.
constexpr std::array<std::pair<const char *, Format>, 3> kFormats{
    {{"table", Format::Table}, {"csv", Format::Csv}, {"json", Format::Json}}};

std::optional<ArgumentError> readFormat(const QCommandLineParser &parser, Format &format)
{
    const QString value = optionValue(parser, QStringLiteral("format"));
    QStringList names;
    for (const auto &[name, meaning] : kFormats) {
        // The case has to match, unlike in readChoice: csv is accepted, CSV is not.
        if (value == QLatin1String(name)) {
            format = meaning;
            return std::nullopt;
        }
        names << QLatin1String(name);
    }
    return ArgumentError{
        QStringLiteral("--format: %1 is not one of %2").arg(quoted(value), names.join(", "))};
}

// The path as the user would type it: the home folder as ~, control characters escaped.
QString inUsersTerms(const QString &path)
{
    // The slash at the end keeps a neighbouring folder from matching: with the home folder
    // /home/me, /home/me/x becomes ~/x but /home/menu/x stays whole.
    const QString home = QDir::homePath() + QLatin1Char('/');
    return escaped(path.startsWith(home) ? QStringLiteral("~/") + path.mid(home.size()) : path);
}

// QCommandLineParser does not show the defaults itself.
QList<QCommandLineOption> withDefaultsShown(QList<QCommandLineOption> options)
{
    // The list was passed by value, so the loop changes this function's own options. Those without
    // a default keep their description as it is.
    for (QCommandLineOption &option : options) {
        if (!option.defaultValues().isEmpty())
            option.setDescription(
                option.description() +
                QStringLiteral(" Default: %1.").arg(option.defaultValues().join(',')));
    }
    return options;
}

// The default of --starts is 1, so this also succeeds when the option is not given.
std::optional<ArgumentError> readStarts(const QCommandLineParser &parser, double &starts)
{
    const QString value = optionValue(parser, QStringLiteral("starts"));
    const results::NumberConversion number = results::textToStarts(value);
    if (!number.ok())
        return ArgumentError{
            QStringLiteral("--starts: %1 is not a number of starts (a whole number from 1 to %2)")
                .arg(quoted(value))
                .arg(kMostStarts)};
    starts = number.value;
    return std::nullopt;
}

// The pitch and, where its text has one, its exact decimal beside the lead screw's.
std::optional<ArgumentError> readPitch(const QCommandLineParser &parser, Request &request)
{
    // readRequest comes here for the trains of one pitch only, so the other modes do without
    // --pitch.
    if (!parser.isSet(QStringLiteral("pitch")))
        return ArgumentError{QStringLiteral("--pitch is required")};
    calculation::Calculation_inputs &inputs = request.inputs;
    const QString pitchText = optionValue(parser, QStringLiteral("pitch"));
    // The text is read in the unit that --unit chose, so pitchIsMetric must be set by now.
    const results::NumberConversion pitch = results::textToPitch(pitchText, inputs.pitchIsMetric);
    // Text that is no number at all, such as M8, is tried as a thread's name. A number refused for
    // another reason is reported below and not looked up.
    if (pitch.error == results::NumberError::NotANumber)
        return readPitchName(pitchText, request);
    if (!pitch.ok())
        return ArgumentError{
            QStringLiteral("--pitch: %1 %2").arg(quoted(pitchText), describe(*pitch.error))};
    inputs.pitch = pitch.value;
    // Set only where the text has an exact decimal. It is paired with the lead screw's exact
    // value, so readLathe must have filled exactLeadScrew before this.
    if (const std::optional<calculation::Exact_decimal> exact =
            results::textToExactDecimal(pitchText))
        inputs.exact = calculation::Exact_inputs{request.exactLeadScrew, *exact};
    return std::nullopt;
}

// One value an option: a second would silently win over the first.
std::optional<ArgumentError> repeatedOption(const QCommandLineParser &parser)
{
    QStringList seen;
    // The parser lists a name again for each time it was used, so a second use finds the name
    // already in seen.
    for (const QString &name : parser.optionNames()) {
        if (seen.contains(name))
            return ArgumentError{QStringLiteral("--%1 is given more than once").arg(name)};
        seen << name;
    }
    return std::nullopt;
}

// A list given takes no lathe from the file; a gear set brings its own.
std::optional<ArgumentError> readGearsAndLathe(const QCommandLineParser &parser,
                                               const QString &gearSetPath,
                                               calculation::Gear_list &gears,
                                               StoredLathe &storedLathe)
{
    // With --gears the stored lathe stays as the caller made it, and the gear-set file is not
    // opened.
    if (parser.isSet(QStringLiteral("gears"))) {
        if (parser.isSet(QStringLiteral("set")))
            return ArgumentError{QStringLiteral("--set and --gears cannot be given together")};
        return readGears(optionValue(parser, QStringLiteral("gears")), gears);
    }
    // Stands when --set is not given, and means the file's first set.
    qsizetype setNumber = 1;
    if (auto error = readSetNumber(parser, setNumber))
        return error;
    return readStoredGears(gearSetPath, setNumber, gears, storedLathe);
}

// The first three are the short usage's.
constexpr std::array kExamples{
    "gearcalc --pitch 1.5",
    "gearcalc --pitch 16 --unit tpi --lead-screw 16tpi --format csv",
    "gearcalc --chart --lead-screw 16tpi --format csv",
    "gearcalc --pitch 0.8 --gears 20,25,30,40,50,127 --format json",
    "gearcalc --pitch 1.5 --starts 2",
    "gearcalc --suggest --teeth 20-80",
    "gearcalc --suggest --together 2 --lead-screw 1.5mm",
    "gearcalc --pitch M8",
    "gearcalc --pitch \"1/4-20\" --dial 16/8 --format csv",
    "gearcalc --threads UNF",
    "gearcalc --identify 12.7mm/10 --diameter 6.3",
    "gearcalc --feeds --distance 110",
};
// Must not exceed the size of kExamples, as examples does not check its count. Reordering that
// array also changes what the short usage shows.
constexpr std::size_t kUsageExamples = 3;

QString examples(std::size_t count, const char *prompt)
{
    QString lines;
    // The two texts go into one call of arg, which fills both places at once, so a percent sign in
    // an example would not be taken for a place to fill.
    for (std::size_t i = 0; i < count; ++i)
        lines += QStringLiteral("  %1%2\n").arg(QLatin1String(prompt), QLatin1String(kExamples[i]));
    return lines;
}

} // namespace

// The parser gives the option's default where the user gave no value, so readers of options that
// have a default need no isSet test first.
QString optionValue(const QCommandLineParser &parser, const QString &name)
{
    return parser.value(name).trimmed();
}

// The first error found is the one reported, and the request may then be partly filled. The caller
// passes a fresh one.
std::optional<ArgumentError> readRequest(const QCommandLineParser &parser,
                                         const QString &gearSetPath, Request &request)
{
    if (auto error = repeatedOption(parser))
        return error;
    calculation::Calculation_inputs &inputs = request.inputs;
    if (auto error = readChoice(parser, QStringLiteral("unit"), QStringLiteral("mm"),
                                QStringLiteral("tpi"), inputs.pitchIsMetric))
        return error;
    if (auto error = readFormat(parser, request.format))
        return error;
    if (auto error = readMode(parser, request))
        return error;
    if (auto error = readThreadMode(parser, request))
        return error;
    // The list of standard threads needs neither gears nor lathe. Leaving here means that a
    // gear-set file that cannot be read does not stop it, and that the check for stray arguments
    // below does not apply to it.
    if (request.mode == Mode::Threads)
        return std::nullopt;
    if (!parser.positionalArguments().isEmpty())
        return ArgumentError{
            QStringLiteral("unexpected argument %1").arg(quoted(parser.positionalArguments()[0]))};
    StoredLathe storedLathe;
    // Comes before readLathe, which starts from the lathe that this stores for the chosen gear
    // set.
    if (auto error = readGearsAndLathe(parser, gearSetPath, inputs.gears, storedLathe))
        return error;
    if (auto error = readLathe(parser, storedLathe, request))
        return error;
    // Has to follow readLathe, which assigns inputs.lathe as a whole and would wipe out a dial put
    // there earlier.
    if (auto error = readDial(parser, request))
        return error;
    // Last, because readPitch uses both the unit and the lead screw read above.
    if (request.mode == Mode::Trains) {
        if (auto error = readPitch(parser, request))
            return error;
        if (auto error = readStarts(parser, inputs.starts))
            return error;
    }
    return std::nullopt;
}

void addOptions(QCommandLineParser &parser, const QString &gearSetPath)
{
    parser.setApplicationDescription(
        QStringLiteral("Finds the change-gear trains A/B x C/D that cut a thread within "
                       "+/-0.5 % of the wanted pitch, best first."));
    // withDefaultsShown covers the options of this list only; those of the lathe write their
    // defaults into their help themselves. Help and version are plain options here, which run
    // looks for after parsing.
    parser.addOptions(withDefaultsShown({
        {QStringLiteral("pitch"),
         QStringLiteral("The wanted pitch (required for the trains of one pitch)."),
         QStringLiteral("P")},
        {QStringLiteral("unit"),
         QStringLiteral("Unit of the pitch: mm of pitch or threads per inch."),
         QStringLiteral("mm|tpi"), QStringLiteral("mm")},
        {QStringLiteral("starts"),
         QStringLiteral("The thread's number of starts, 1 to %1: the trains then cut a lead of N "
                        "pitches, and every figure shown is of the lead.")
             .arg(kMostStarts),
         QStringLiteral("N"), QStringLiteral("1")},
        leadScrewOption(),
        {QStringLiteral("gears"),
         QStringLiteral("Up to 24 tooth counts separated by commas, point as decimal "
                        "separator; 0 is an empty box. Default: the list of the first "
                        "gear set in %1, or while that file does not exist the initial "
                        "list %2.")
             .arg(inUsersTerms(gearSetPath), initialGearList()),
         QStringLiteral("LIST")},
        {QStringLiteral("set"),
         QStringLiteral("Takes the list and the lathe of gear set N of that file, counting from "
                        "1, instead of the first. The lathe options and --lead-screw go over "
                        "the set's lathe."),
         QStringLiteral("N")},
        {QStringLiteral("format"),
         QStringLiteral("A table as the window shows it, or CSV or JSON with every value to 12 "
                        "significant digits."),
         QStringLiteral("table|csv|json"), QStringLiteral("table")},
        {{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help.")},
        {QStringLiteral("version"), QStringLiteral("Shows the version.")},
    }));
    addLatheOptions(parser);
    addChartOptions(parser);
    addThreadOptions(parser);
}

// The examples have no prompt here, while helpEpilogue puts "$ " before each.
QString shortUsage()
{
    return QStringLiteral("Usage: gearcalc --pitch P [options]\n"
                          "       gearcalc --chart | --suggest [options]\n"
                          "Examples:\n") +
           examples(kUsageExamples, "") +
           QStringLiteral("Try 'gearcalc --help' for every option.\n");
}

// The path is filled in before the examples are appended, so arg sees only the text above them.
// The other percent sign, in "0.5 %:", has no digit after it and stays as it is.
QString helpEpilogue(const QString &gearSetPath)
{
    return QStringLiteral(
               "\nExit status:\n"
               "  0  The trains are printed, or none is within +/-0.5 %: then the table says\n"
               "     \"No gear train found\", CSV gives its header line alone, JSON [].\n"
               "  1  The gear-set file cannot be read, or the output cannot be written.\n"
               "  2  An argument is wrong, or none is given.\n"
               "\nFiles:\n"
               "  %1  the window's gear sets; gearcalc only reads it\n"
               "\nExamples:\n")
               .arg(inUsersTerms(gearSetPath)) +
           examples(kExamples.size(), "$ ");
}

} // namespace cli
