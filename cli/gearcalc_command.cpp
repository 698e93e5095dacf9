#include "cli/gearcalc_command.h"

#include "calculation/result_table.h"
#include "results/number_format.h"
#include "results/number_input.h"
#include "settings/stored_gear_list.h"

#include <QCommandLineParser>

#include <array>
#include <charconv>
#include <optional>

namespace cli {

namespace {

constexpr std::array<double, 13> kInitialGears{20, 40, 30, 35, 80, 40, 42, 50, 54, 60, 63, 80, 20};

enum class Format { Table, Csv };

struct Request
{
    calculation::Calculation_inputs inputs;
    Format format = Format::Table;
};

// A bad argument, or a stored gear list that cannot be used: the one line that says what is
// wrong, and the exit status.
struct ArgumentError
{
    QString message;
    int status = 2;
};

QString describe(results::NumberError error)
{
    switch (error) {
    case results::NumberError::NotANumber:
        return QStringLiteral("is not a number");
    case results::NumberError::NotFinite:
        return QStringLiteral("is not a finite number");
    case results::NumberError::NegativeToothCount:
        return QStringLiteral("is not a gear (a tooth count is 0 or positive)");
    case results::NumberError::ZeroMetricPitch:
        return QStringLiteral("is not a pitch (a metric pitch of 0 has no thread)");
    }
    return {};
}

QString quoted(const QString &text)
{
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

QString describe(const settings::DatabaseFault &fault)
{
    using Kind = settings::DatabaseFault::Kind;
    switch (fault.kind) {
    case Kind::NoFile:
        return QStringLiteral("there is no such file");
    case Kind::NotADatabase:
        return QStringLiteral("it is not a gear-set database");
    case Kind::TableMissing:
        return QStringLiteral("it has no table \"Gears\"");
    case Kind::FieldMissing:
        return QStringLiteral("its table \"Gears\" lacks the fields %1").arg(fault.detail);
    case Kind::NoRecord:
        return QStringLiteral("its table \"Gears\" holds no record");
    case Kind::Busy:
        return QStringLiteral("another program keeps it locked");
    case Kind::CannotCreate:
    case Kind::ReadOnly:
    case Kind::Unreadable:
    case Kind::SaveFailed:
        break;
    }
    return fault.detail.isEmpty() ? QStringLiteral("it cannot be read") : fault.detail;
}

// The first record's list; where there is no file yet, the list a new file starts with.
std::optional<ArgumentError> readStoredGears(const QString &path, calculation::Gear_list &gears)
{
    const settings::StoredGearList stored = settings::readStoredGearList(path);
    if (stored.fault && stored.fault->kind == settings::DatabaseFault::Kind::NoFile) {
        std::copy(kInitialGears.begin(), kInitialGears.end(), gears.begin());
        return std::nullopt;
    }
    if (stored.fault)
        return ArgumentError{QStringLiteral("cannot read the gear list from %1: %2; give --gears")
                                 .arg(path, describe(*stored.fault)),
                             1};
    gears.fill(0);
    for (qsizetype i = 0; i < stored.gears.size(); ++i) {
        const results::NumberConversion count = results::textToToothCount(stored.gears[i]);
        if (!count.ok())
            return ArgumentError{QStringLiteral("gear %1 of %2: %3 %4; give --gears")
                                     .arg(i + 1)
                                     .arg(path, quoted(stored.gears[i]), describe(*count.error)),
                                 1};
        gears[static_cast<std::size_t>(i)] = count.value;
    }
    return std::nullopt;
}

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
    if (auto error = readChoice(parser, QStringLiteral("lead-screw"), QStringLiteral("1.5mm"),
                                QStringLiteral("16tpi"), inputs.leadScrewIsMetric))
        return error;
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

QString shortest(double value)
{
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

void printCsv(const calculation::Result_table &table, QTextStream &out)
{
    out << "number,A,B,C,D,ratio,real_tpi\n";
    for (std::size_t s = 0; s < table.filledSlots(); ++s) {
        const calculation::Train &t = table.slot(s);
        out << s + 1;
        for (double value : {t.A, t.B, t.C, t.D, t.Ratio, t.Real_tpi})
            out << ',' << shortest(value);
        out << '\n';
    }
}

void printTable(const calculation::Result_table &table, bool pitchIsMetric, QTextStream &out)
{
    const std::size_t count = table.filledSlots();
    if (count == 0) {
        out << "No gear train found within +/-0.5 % of the wanted pitch.\n";
        return;
    }
    const QString pitchHeading =
        pitchIsMetric ? QStringLiteral("real pitch (mm)") : QStringLiteral("real pitch (tpi)");
    out << QStringLiteral("%1%2%3%4%5%6  %7\n")
               .arg(QStringLiteral("#"), 4)
               .arg(QStringLiteral("A"), 6)
               .arg(QStringLiteral("B"), 6)
               .arg(QStringLiteral("C"), 6)
               .arg(QStringLiteral("D"), 6)
               .arg(QStringLiteral("+/- %"), 12)
               .arg(pitchHeading);
    for (std::size_t s = 0; s < count; ++s) {
        const calculation::Train &t = table.slot(s);
        out << QStringLiteral("%1%2%3%4%5%6  %7\n")
                   .arg(results::formatNumber(static_cast<double>(s + 1)), 4)
                   .arg(results::formatNumber(t.A), 6)
                   .arg(results::formatNumber(t.B), 6)
                   .arg(results::formatNumber(t.C), 6)
                   .arg(results::formatNumber(t.D), 6)
                   .arg(results::formatDeviation(t.Ratio), 12)
                   .arg(results::formatRealPitch(t.Real_tpi, pitchIsMetric));
    }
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

} // namespace

int runGearcalc(const QStringList &arguments, const QString &gearSetPath, QTextStream &out,
                QTextStream &err)
{
    QCommandLineParser parser;
    addOptions(parser, gearSetPath);
    if (!parser.parse(arguments)) {
        err << "gearcalc: " << parser.errorText() << '\n';
        return 2;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        out << parser.helpText();
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        out << "gearcalc " << GEARCALC_VERSION << '\n';
        return 0;
    }
    Request request;
    if (const std::optional<ArgumentError> error = readRequest(parser, gearSetPath, request)) {
        err << "gearcalc: " << error->message << '\n';
        return error->status;
    }
    const calculation::Calculation_state state = calculation::Run_calculation(request.inputs);
    if (request.format == Format::Csv)
        printCsv(state.results, out);
    else
        printTable(state.results, request.inputs.pitchIsMetric, out);
    return 0;
}

} // namespace cli
