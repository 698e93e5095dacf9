/*
 * Drives the gearcalc command inside the test process and checks its output, messages and exit
 * status. Most tests call gearcalc() with a path where no file exists, so the initial gear list
 * serves; the stored-list tests write a database first and pass its path. Three groups go round
 * that helper: the lead-screw cases inspect the parsed request, the full-device test supplies its
 * own output stream, and the JSON test calls the row writer directly. The default locale is shared
 * by the whole process, so fixtures set or restore it.
 */
#include "cli/gearcalc_command.h"
#include "cli/gearcalc_options.h"

#include "cli/json_rows.h"
#include "gearcalc_run.h"
#include "storage/gear_database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <utility>

namespace cli {
namespace {

using test_support::args;
using test_support::Outcome;

// Compared as a whole with the start of the CSV output, so a column added, renamed or moved shows
// up here first. The last three columns are empty in many of the rows expected below.
const QString kCsvHeader = QStringLiteral(
    "number,A,B,C,D,ratio,real_tpi,deviation_percent,real_pitch_mm,exact,index_teeth,idler,dial\n");

// Where no gear-set file exists: gearcalc then uses the initial list.
QString missingGearSetFile()
{
    // One folder for the whole run. The tests rely on no gear-set file appearing in it, or the
    // expected trains of the initial list would change.
    static QTemporaryDir folder;
    return folder.filePath(QStringLiteral("gearset.sqlite"));
}

// Without a second argument the command finds no file and uses the initial list; tests of a stored
// list pass the path of their own file.
Outcome gearcalc(const QStringList &arguments, const QString &gearSetPath = missingGearSetFile())
{
    return test_support::runCommand(arguments, gearSetPath);
}

class GearcalcTest : public ::testing::Test
{
protected:
    // Some tests below change the default locale and do not put it back, so each test of this
    // fixture starts by setting C again.
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
};

TEST_F(GearcalcTest, TableShowsTheTrainsAsTheWindowDoes)
{
    const Outcome run = gearcalc({QStringLiteral("--pitch"), QStringLiteral("1"),
                                  QStringLiteral("--lead-screw"), QStringLiteral("16tpi")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, QString());
    // A 16 TPI screw moves 1.5875 mm a turn, and all seven trains make 0.63 of it: 40/80 x 63/50 =
    // 0.63, and 0.63 x 1.5875 = 1.000125 mm. They therefore share one deviation and one real
    // pitch, and the test also fixes the order among equals.
    EXPECT_EQ(run.out, QStringLiteral("   #     A     B     C     D       +/- %  real pitch (mm)\n"
                                      "   1    40    80    63    50    0.01250%  1.00013\n"
                                      "   2    42    80    60    50    0.01250%  1.00013\n"
                                      "   3    30    60    63    50    0.01250%  1.00013\n"
                                      "   4    63    60    30    50    0.01250%  1.00013\n"
                                      "   5    35    50    54    60    0.01250%  1.00013\n"
                                      "   6    63    40    20    50    0.01250%  1.00013\n"
                                      "   7    30    40    42    50    0.01250%  1.00013\n"));
}

TEST_F(GearcalcTest, TableKeepsABlankBetweenWideValues)
{
    const Outcome run = gearcalc(
        {QStringLiteral("--pitch=1.5"), QStringLiteral("--gears=100.25,100.25,120.5,120.5")});
    // 100.25 fills a gear column of six characters, so without an extra blank it would run into
    // the row number or the 0 before it. The row grows longer instead.
    EXPECT_EQ(run.out, QStringLiteral("   #     A     B     C     D       +/- %  real pitch (mm)\n"
                                      "   1 120.5     0     0 120.5    0.00000%  1.5\n"
                                      "   2 100.25     0     0 100.25    0.00000%  1.5\n"));
}

TEST_F(GearcalcTest, TableFollowsTheUserLocale)
{
    // French writes 1,5, so both the argument and the printed numbers use the comma here. The
    // locale stays set after the test; SetUp puts C back for the next one.
    QLocale::setDefault(QLocale(QStringLiteral("fr_FR")));
    const Outcome run = gearcalc({QStringLiteral("--pitch"), QStringLiteral("1,5"),
                                  QStringLiteral("--unit"), QStringLiteral("mm")});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.contains(QStringLiteral("   1    80    40    30    60    0,00000%  1,5\n")))
        << run.out.toStdString();
}

TEST_F(GearcalcTest, CsvGivesEveryValue)
{
    const Outcome run =
        gearcalc({QStringLiteral("--pitch=16"), QStringLiteral("--unit=tpi"),
                  QStringLiteral("--gears=20,20,40,40,,0"), QStringLiteral("--lead-screw=16tpi"),
                  QStringLiteral("--format=csv")});
    EXPECT_EQ(run.status, 0);
    // The empty entry and the 0 in --gears count as no gear at all, which leaves two pairs. Each
    // pair gives 1:1 on a screw of the wanted pitch, and 25.4 / 16 = 1.5875 mm.
    EXPECT_EQ(run.out, kCsvHeader + QStringLiteral("1,40,0,0,40,1,16,0,1.5875,true,,,\n"
                                                   "2,20,0,0,20,1,16,0,1.5875,true,,,\n"));
}

TEST_F(GearcalcTest, CsvAndJsonGiveTheSameFieldsAndValues)
{
    // One request is run in two formats, so a difference between the outputs can come only from
    // the way they are written.
    const QStringList request{QStringLiteral("--pitch=1"), QStringLiteral("--lead-screw=16tpi")};
    const Outcome csv = gearcalc(request + QStringList{QStringLiteral("--format=csv")});
    const Outcome json = gearcalc(request + QStringList{QStringLiteral("--format=json")});
    EXPECT_EQ(json.status, 0);
    // The window shows 0.01250% and 1.00013 for these trains.
    EXPECT_TRUE(csv.out.startsWith(QStringLiteral(
        "number,A,B,C,D,ratio,real_tpi,deviation_percent,real_pitch_mm,exact,index_teeth,idler,"
        "dial\n"
        "1,40,80,63,50,0.999875015623,25.3968253968,0.0124984376953,1.00013,false,,,\n")))
        << csv.out.toStdString();
    EXPECT_TRUE(json.out.startsWith(QStringLiteral(
        "[\n  {\"number\": 1, \"A\": 40, \"B\": 80, \"C\": 63, \"D\": 50, \"ratio\": "
        "0.999875015623, "
        "\"real_tpi\": 25.3968253968, \"deviation_percent\": 0.0124984376953, "
        "\"real_pitch_mm\": 1.00013, \"exact\": false, \"index_teeth\": null, \"idler\": "
        "null, \"dial\": null},\n")))
        << json.out.toStdString();
    // Each JSON row opens one brace, and the CSV ends each row and its heading with a line end, so
    // the CSV has one more.
    EXPECT_EQ(json.out.count(QLatin1Char('{')), csv.out.count(QLatin1Char('\n')) - 1);
    // The last row has no comma after it, which JSON would not allow.
    EXPECT_TRUE(json.out.endsWith(QStringLiteral("}\n]\n")));
}

TEST_F(GearcalcTest, SaysSoWhenNoTrainIsFound)
{
    const Outcome table = gearcalc({QStringLiteral("--pitch"), QStringLiteral("0.05")});
    EXPECT_EQ(table.status, 0);
    // Finding nothing is an answer and not an error: the status is 0 in the table and JSON runs.
    // The table says it in a sentence, while CSV keeps its heading and JSON an empty array, so a
    // program reading them still gets a valid document.
    EXPECT_EQ(table.out,
              QStringLiteral("No gear train found within +/-0.5 % of the wanted pitch.\n"));
    const Outcome csv = gearcalc(
        {QStringLiteral("--pitch"), QStringLiteral("0.05"), QStringLiteral("--format=csv")});
    EXPECT_EQ(csv.out, kCsvHeader);
    const Outcome json = gearcalc(
        {QStringLiteral("--pitch"), QStringLiteral("0.05"), QStringLiteral("--format=json")});
    EXPECT_EQ(json.status, 0);
    EXPECT_EQ(json.out, QStringLiteral("[]\n"));
}

// Each case names the locale its arguments are written in, as a decimal comma is read as such only
// under a locale that uses it.
struct ExactCase
{
    const char *name;
    const char *locale;
    QStringList arguments;
    const char *firstTrain; // as the CSV gives it
};

// Without this GoogleTest would print the struct's bytes beside a failed case.
void PrintTo(const ExactCase &c, std::ostream *out)
{
    *out << c.name;
}

class GearcalcExactTest : public ::testing::TestWithParam<ExactCase>
{
protected:
    // Each case sets its own locale, so C is restored afterwards for tests that do not set one.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_P(GearcalcExactTest, ExactnessComesFromThePitchAndLeadScrewTexts)
{
    QLocale::setDefault(QLocale(QString::fromLatin1(GetParam().locale)));
    const Outcome run =
        gearcalc(GetParam().arguments + QStringList{QStringLiteral("--format=csv")});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.split(u'\n').value(1), QString::fromLatin1(GetParam().firstTrain));
}

// The ratio is wanted over real pitch. For 5 TPI, 80/30 x 80/63 x 1.5 mm cuts 5.07937 mm where
// 5.08 mm is wanted; 5.08 / 5.07937 is 1.000125, and 1 less that, in percent, is -0.0125. With the
// gears 50 and 60, 50/60 x 1.5 is 1.25 mm to the last digit, so that ratio has to read 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, GearcalcExactTest,
    ::testing::Values(
        // The double ratio is a unit in the last place short of 1, or above it; the fractions
        // know the train exact, its ratio 1 and its deviation 0.
        ExactCase{"short_of_one", "C", args({"--gears=50,60,30,45", "--pitch=1.25"}),
                  "1,50,0,0,60,1,20.32,0,1.25,true,,,"},
        ExactCase{"above_one", "C", args({"--pitch=0.2"}), "1,20,50,20,60,1,127,0,0.2,true,,,"},
        // 16 TPI is 1.5875 mm exactly: the lead screw counts as --lead-screw wrote it.
        ExactCase{"lead_screw_as_written", "C",
                  args({"--pitch=16", "--unit=tpi", "--lead-screw=1.5875mm"}),
                  "1,80,40,30,60,1,16,0,1.5875,true,,,"},
        ExactCase{"near_but_not_exact", "C", args({"--pitch=1", "--lead-screw=16tpi"}),
                  "1,40,80,63,50,0.999875015623,25.3968253968,0.0124984376953,1.00013,false,,,"},
        // The doubles give 5.000624999999999 and -0.012499999999993072.
        ExactCase{"noise_past_12_digits", "C", args({"--pitch=5", "--unit=tpi"}),
                  "1,80,30,80,63,1.000125,5.000625,-0.0125,5.07937,false,,,"},
        ExactCase{"decimal_commas", "fr_FR",
                  args({"--gears=50,60,30,45", "--pitch=1,25", "--lead-screw=1,5mm"}),
                  "1,50,0,0,60,1,20.32,0,1.25,true,,,"}),
    [](const auto &info) { return std::string(info.param.name); });

// Significant digits of a number as written: no sign, exponent, point, nor leading zeros.
qsizetype significantDigits(QString number)
{
    // For -0.0125 the sign and the point go first, leaving 00125, then the leading zeros, leaving
    // 125: three digits. Zeros at the end are dropped as well, so 100 counts as one digit and 0 as
    // none.
    number = number.section(u'e', 0, 0).remove(u'-').remove(u'.');
    while (number.startsWith(u'0'))
        number.remove(0, 1);
    while (number.endsWith(u'0'))
        number.chop(1);
    return number.size();
}

// Each row of a CSV listing as its fields by name.
QList<QMap<QString, QString>> csvRows(const QString &csv)
{
    // Splitting at each comma works because no field holds one; thread names are joined by
    // semicolons. The heading supplies the keys, so a check can ask for a column by name in
    // listings whose columns differ.
    const QStringList lines = csv.split(u'\n', Qt::SkipEmptyParts);
    QList<QMap<QString, QString>> rows;
    for (const QString &line : lines.mid(1)) {
        const QStringList values = line.split(u',');
        QMap<QString, QString> row;
        for (qsizetype i = 0; i < values.size(); ++i)
            row[lines[0].section(u',', i, i)] = values[i];
        rows << row;
    }
    return rows;
}

// Every command's files: the trains, the chart and the gear to buy, on a metric and an inch
// lead screw and with pi in the pitch.
TEST_F(GearcalcTest, CsvAndJsonCarryNoFloatingPointNoise)
{
    // Matches digits anywhere in the text, also those in headings and thread names such as the 25
    // in lead_error_um_25mm. They are short enough to pass, so they need no filter.
    static const QRegularExpression number(QStringLiteral("-?\\d+(\\.\\d+)?(e[-+]?\\d+)?"));
    // Each command runs in both formats, since each format has its own way of writing numbers.
    for (const QStringList &command :
         {args({"--pitch=1.25"}), args({"--pitch=11", "--unit=tpi"}),
          args({"--pitch=5", "--unit=tpi"}),
          args({"--pitch=1", "--lead-screw=16tpi", "--starts=3"}), args({"--chart"}),
          args({"--chart", "--lead-screw=16tpi"}), args({"--suggest", "--teeth=20-60"})}) {
        const Outcome csv = gearcalc(command + args({"--format=csv"}));
        const Outcome json = gearcalc(command + args({"--format=json"}));
        ASSERT_EQ(csv.status, 0) << csv.err.toStdString();
        for (const QString &text : {csv.out, json.out}) {
            // A double printed in full needs up to 17 digits, so 5.000624999999999 would fail here
            // where 5.000625 passes.
            for (const QRegularExpressionMatch &m : number.globalMatch(text))
                EXPECT_LE(significantDigits(m.captured()), 12)
                    << command.join(u' ').toStdString() << ": " << m.captured().toStdString();
        }
        for (const QMap<QString, QString> &row : csvRows(csv.out)) {
            // In the --suggest listing the exact column holds a count, such as 24, so its rows are
            // skipped here and only their digits are checked.
            if (row.value(QStringLiteral("exact")) != u"true")
                continue;
            EXPECT_EQ(row.value(QStringLiteral("ratio")), u"1");
            EXPECT_EQ(row.value(QStringLiteral("deviation_percent")), u"0");
            // The listing for one pitch has no lead error column; the default of 0 lets its rows
            // pass, while a chart row is checked in earnest.
            EXPECT_EQ(row.value(QStringLiteral("lead_error_um_25mm"), QStringLiteral("0")), u"0");
        }
    }
}

TEST_F(GearcalcTest, UnitsReadInAnyCase)
{
    // Each pair holds a spelling with capitals, in two of them also a blank before the unit, and
    // the plain spelling that must give the same output.
    const QList<std::pair<QStringList, QStringList>> spellings{
        {args({"--pitch=16", "--unit=TPI", "--lead-screw=16TPI"}),
         args({"--pitch=16", "--unit=tpi", "--lead-screw=16tpi"})},
        {args({"--pitch=1.25", "--unit=MM", "--lead-screw=1.5MM"}),
         args({"--pitch=1.25", "--unit=mm", "--lead-screw=1.5mm"})},
        {args({"--pitch=11", "--unit=Tpi", "--lead-screw=2 Mm"}),
         args({"--pitch=11", "--unit=tpi", "--lead-screw=2mm"})},
        {args({"--chart", "--lead-screw=8 TPI"}), args({"--chart", "--lead-screw=8tpi"})}};
    for (const auto &[written, plain] : spellings) {
        const Outcome run = gearcalc(written + args({"--format=csv"}));
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, gearcalc(plain + args({"--format=csv"})).out)
            << written.join(u' ').toStdString();
        // More than one line end means at least one row under the heading; otherwise two listings
        // without trains would count as equal.
        EXPECT_GT(run.out.count(u'\n'), 1);
    }
}

TEST_F(GearcalcTest, NoArgumentsGiveAShortUsageOnStderr)
{
    const Outcome run = gearcalc({});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, QString());
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("Usage: gearcalc --pitch P")))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.endsWith(QStringLiteral("Try 'gearcalc --help' for every option.\n")));
    // Keeps the message short enough to read at a glance, with the full option list left to
    // --help.
    EXPECT_LE(run.err.count(u'\n'), 8);
    // Each example works as it is written.
    QStringList examples;
    // An example is known by its two blanks and the program's name at the start of the line, so
    // the usage text has to keep that form.
    for (const QString &line : run.err.split(u'\n'))
        if (line.startsWith(QStringLiteral("  gearcalc ")))
            examples << line.trimmed();
    ASSERT_EQ(examples.size(), 3) << run.err.toStdString();
    for (const QString &example : examples) {
        // Cutting at each blank works only while no example contains a quoted value. The first
        // word, the program's name, is dropped because gearcalc() adds it.
        const Outcome tried = gearcalc(example.split(u' ').mid(1));
        EXPECT_EQ(tried.status, 0) << example.toStdString() << ": " << tried.err.toStdString();
        EXPECT_FALSE(tried.out.isEmpty()) << example.toStdString();
    }
}

TEST_F(GearcalcTest, SeveralStartsCutALeadOfThatManyPitches)
{
    const Outcome csv = gearcalc(args({"--starts=2", "--pitch=1.5", "--format=csv"}));
    EXPECT_EQ(csv.status, 0) << csv.err.toStdString();
    const QStringList lines = csv.out.split(u'\n', Qt::SkipEmptyParts);
    // The heading and 12 trains; the loop at the end of this part requires each of them to be
    // exact.
    ASSERT_EQ(lines.size(), 13);
    // Two starts of 1.5 mm make a lead of 3 mm, and 80/30 x 60/80 x 1.5 gives just that. real_tpi
    // is of the lead as well, 25.4 / 3 = 8.4667. Between starts the gear of 80 teeth is turned by
    // 80 / 2 = 40 teeth, the index_teeth field.
    EXPECT_EQ(lines[1], QStringLiteral("1,80,30,60,80,1,8.46666666667,0,3,true,40,,"));
    // 2 starts do not divide 63 teeth into whole steps.
    EXPECT_EQ(lines[8], QStringLiteral("8,63,42,40,30,1,8.46666666667,0,3,true,,,"));
    for (const QString &line : lines.mid(1))
        EXPECT_TRUE(line.contains(QStringLiteral(",true,"))) << line.toStdString();

    const Outcome table = gearcalc(args({"--starts=2", "--pitch=1.5"}));
    EXPECT_TRUE(table.out.startsWith(
        QStringLiteral("A thread of 2 starts: the figures below are of its lead, 2 pitches.\n"
                       "   #     A     B     C     D       +/- %  real lead (mm)\n"
                       "   1    80    30    60    80    0.00000%  3\n")))
        << table.out.toStdString();
    // The heading speaks of a lead and keeps the unit the pitch was given in, also when that is
    // tpi.
    EXPECT_TRUE(gearcalc(args({"--starts=3", "--pitch=8", "--unit=tpi", "--lead-screw=16tpi"}))
                    .out.contains(QStringLiteral("real lead (tpi)")));
}

TEST_F(GearcalcTest, OneStartIsTheDefault)
{
    for (const char *format : {"--format=table", "--format=csv", "--format=json"}) {
        const Outcome plain = gearcalc(args({"--pitch=1.25", format}));
        EXPECT_EQ(gearcalc(args({"--pitch=1.25", "--starts=1", format})).out, plain.out);
        // The word lead belongs to threads of several starts, so finding it in a plain listing
        // would mean that the one-start wording had changed.
        EXPECT_FALSE(plain.out.contains(QStringLiteral("lead"))) << format;
    }
}

TEST_F(GearcalcTest, LeadScrewReadsInTheUserLocaleAsThePitchDoes)
{
    // Taken under the C locale that SetUp has set, as the reference for both comma locales below.
    const QString pointed =
        gearcalc(args({"--pitch=1.5", "--lead-screw=1.5mm", "--format=csv"})).out;
    for (const char *locale : {"fr_FR", "de_DE"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        const Outcome run = gearcalc(args({"--pitch=1,5", "--lead-screw=1,5mm", "--format=csv"}));
        EXPECT_EQ(run.status, 0) << locale << ": " << run.err.toStdString();
        EXPECT_EQ(run.out, pointed) << locale;
        // The decimal point is still understood where the comma is the custom, so a command copied
        // from elsewhere gives the same trains.
        EXPECT_EQ(gearcalc(args({"--pitch=1.5", "--lead-screw=1.5mm", "--format=csv"})).out,
                  pointed)
            << locale;
    }
    // In US English the comma groups thousands. 1,5 must be refused there, as reading it as 15
    // would quietly calculate for another lead screw.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    const Outcome refused = gearcalc(args({"--pitch=1.5", "--lead-screw=1,5mm"}));
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err,
              QStringLiteral("gearcalc: --lead-screw: '1,5mm': '1,5' is not a number\n"));
}

// message is what follows the prefix "gearcalc: ", without the line end. The test adds both, so a
// case also fails if a second line is printed.
struct BadCase
{
    const char *name;
    QStringList arguments;
    const char *message;
};

void PrintTo(const BadCase &c, std::ostream *out)
{
    *out << c.name;
}

class GearcalcBadArgumentsTest : public ::testing::TestWithParam<BadCase>
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
};

TEST_P(GearcalcBadArgumentsTest, ExitTwoWithOneLineNamingTheArgument)
{
    const Outcome run = gearcalc(GetParam().arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, QString());
    // Read as UTF-8 because some messages hold an ellipsis, which is outside ASCII.
    EXPECT_EQ(run.err, QStringLiteral("gearcalc: ") + QString::fromUtf8(GetParam().message) +
                           QLatin1Char('\n'));
}

// The range cases sit at the edges of a double. 1.8e308 is just above the largest one, about
// 1.797e308, and 1e-400 is too small to differ from 0. 1e-320 can still be stored, but 1 / 1e-320
// and 25.4 / 1e-320 cannot, so a value is refused when its conversion overflows. Text from the
// command line is echoed with control characters written out, as \n or \x1b, and long text is cut
// with an ellipsis, which keeps the message to one printable line.
INSTANTIATE_TEST_SUITE_P(
    Cases, GearcalcBadArgumentsTest,
    ::testing::Values(
        BadCase{"no_pitch", args({"--unit", "tpi"}), "--pitch is required"},
        BadCase{"pitch_word", args({"--pitch", "fine"}),
                "--pitch: 'fine' is neither a number nor a standard thread; gearcalc --threads "
                "lists them"},
        BadCase{"pitch_zero_mm", args({"--pitch", "0"}),
                "--pitch: '0' is not a pitch (a pitch of 0 has no thread)"},
        BadCase{"pitch_zero_tpi", args({"--pitch", "0", "--unit", "tpi"}),
                "--pitch: '0' is not a pitch (a pitch of 0 has no thread)"},
        BadCase{"pitch_minus_zero_tpi", args({"--pitch", "-0", "--unit", "tpi"}),
                "--pitch: '-0' is not a pitch (a pitch of 0 has no thread)"},
        BadCase{"pitch_tpi_whose_inches_overflow", args({"--pitch", "1e-320", "--unit", "tpi"}),
                "--pitch: '1e-320' is out of range"},
        BadCase{"pitch_repeated", args({"--pitch", "1.5", "--pitch", "2"}),
                "--pitch is given more than once"},
        BadCase{"flag_repeated", args({"--chart", "--chart"}), "--chart is given more than once"},
        BadCase{"pitch_negative_mm", args({"--pitch", "-1.5"}),
                "--pitch: '-1.5' is not a pitch (a pitch cannot be negative)"},
        BadCase{"pitch_negative_tpi", args({"--pitch=-16", "--unit=tpi"}),
                "--pitch: '-16' is not a pitch (a pitch cannot be negative)"},
        BadCase{"pitch_nan", args({"--pitch", "nan"}), "--pitch: 'nan' is not a finite number"},
        BadCase{"pitch_overflow", args({"--pitch", "1.8e308"}),
                "--pitch: '1.8e308' is out of range"},
        BadCase{"gear_underflow", args({"--pitch", "1", "--gears", "20,1e-400"}),
                "--gears: position 2: '1e-400' is out of range"},
        BadCase{"pitch_control_characters", args({"--pitch", "1\n\x1b[2J"}),
                "--pitch: '1\\n\\x1b[2J' is neither a number nor a standard thread; "
                "gearcalc --threads lists them"},
        BadCase{
            "pitch_too_long_to_echo",
            {QStringLiteral("--pitch"), QString(100, u'9') + QStringLiteral("x")},
            "--pitch: '99999999999999999999999999999999999999999999999999999999999999999999999"
            "999999999…' is neither a number nor a standard thread; gearcalc --threads lists them"},
        BadCase{"unit", args({"--pitch", "1", "--unit", "cm"}),
                "--unit: 'cm' is not one of mm, tpi"},
        BadCase{"lead_screw_without_unit", args({"--pitch", "1", "--lead-screw", "2"}),
                "--lead-screw: '2' has no unit; give Nmm or Ntpi, such as 1.5mm or 16tpi"},
        BadCase{"lead_screw_other_unit", args({"--pitch", "1", "--lead-screw", "2cm"}),
                "--lead-screw: '2cm' has no unit; give Nmm or Ntpi, such as 1.5mm or 16tpi"},
        BadCase{"lead_screw_capitals_word", args({"--pitch", "1", "--lead-screw", "fine TPI"}),
                "--lead-screw: 'fine TPI': 'fine' is not a number"},
        BadCase{"lead_screw_word", args({"--pitch", "1", "--lead-screw", "finetpi"}),
                "--lead-screw: 'finetpi': 'fine' is not a number"},
        BadCase{"lead_screw_unit_alone", args({"--pitch", "1", "--lead-screw", "mm"}),
                "--lead-screw: 'mm': '' is not a number"},
        BadCase{"lead_screw_nan", args({"--pitch", "1", "--lead-screw", "nanmm"}),
                "--lead-screw: 'nanmm': 'nan' is not a finite number"},
        BadCase{"lead_screw_zero", args({"--pitch", "1", "--lead-screw", "0mm"}),
                "--lead-screw: '0mm' is not a lead screw (N must be above 0)"},
        BadCase{"lead_screw_negative", args({"--pitch", "1", "--lead-screw", "-16tpi"}),
                "--lead-screw: '-16tpi' is not a lead screw (N must be above 0)"},
        BadCase{"lead_screw_minus_zero", args({"--pitch", "1", "--lead-screw", "-0tpi"}),
                "--lead-screw: '-0tpi' is not a lead screw (N must be above 0)"},
        BadCase{"lead_screw_whose_inches_overflow",
                args({"--pitch", "1", "--lead-screw", "1e-320tpi"}),
                "--lead-screw: '1e-320tpi': '1e-320' is out of range"},
        BadCase{"lead_screw_whose_tpi_overflow", args({"--pitch", "1", "--lead-screw", "1e-320mm"}),
                "--lead-screw: '1e-320mm': '1e-320' is out of range"},
        BadCase{"lead_screw_repeated",
                args({"--pitch", "1", "--lead-screw=2mm", "--lead-screw=8tpi"}),
                "--lead-screw is given more than once"},
        BadCase{"starts_zero", args({"--pitch", "1", "--starts", "0"}),
                "--starts: '0' is not a number of starts (a whole number from 1 to 99)"},
        BadCase{"starts_fraction", args({"--pitch", "1", "--starts", "1.5"}),
                "--starts: '1.5' is not a number of starts (a whole number from 1 to 99)"},
        BadCase{"starts_word", args({"--pitch", "1", "--starts", "x"}),
                "--starts: 'x' is not a number of starts (a whole number from 1 to 99)"},
        BadCase{"starts_past_99", args({"--pitch", "1", "--starts", "100"}),
                "--starts: '100' is not a number of starts (a whole number from 1 to 99)"},
        BadCase{"starts_with_a_point", args({"--pitch", "1", "--starts", "2.0"}),
                "--starts: '2.0' is not a number of starts (a whole number from 1 to 99)"},
        BadCase{"starts_with_an_exponent", args({"--pitch", "1", "--starts", "1e1"}),
                "--starts: '1e1' is not a number of starts (a whole number from 1 to 99)"},
        BadCase{"format", args({"--pitch", "1", "--format", "xml"}),
                "--format: 'xml' is not one of table, csv, json"},
        BadCase{"gear_word", args({"--pitch", "1", "--gears", "20,forty"}),
                "--gears: position 2: 'forty' is not a number"},
        BadCase{"gear_negative", args({"--pitch", "1", "--gears", "20,-40"}),
                "--gears: position 2: '-40' is not a gear (a tooth count is 0 or positive)"},
        BadCase{"gear_comma_decimal", args({"--pitch", "1", "--gears", "20;5"}),
                "--gears: position 1: '20;5' is not a number"},
        BadCase{"too_many_gears",
                args({"--pitch", "1", "--gears",
                      "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25"}),
                "--gears: 25 tooth counts given, at most 24"},
        BadCase{"unknown_option", args({"--pich", "1"}), "Unknown option 'pich'."},
        BadCase{"unknown_options_escaped", args({"--bo\x1bgus", "--a\nb"}),
                "Unknown options: 'bo\\x1bgus', 'a\\nb'."},
        BadCase{"unknown_option_too_long_to_echo",
                {QStringLiteral("--") + QString(300, u'x')},
                "Unknown option '"
                "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
                "…'."},
        BadCase{"missing_value", args({"--pitch"}), "Missing value after '--pitch'."},
        BadCase{"positional", args({"--pitch", "1", "extra"}), "unexpected argument 'extra'"}),
    [](const auto &info) { return std::string(info.param.name); });

// Only the last argument is padded, so each case puts the option under test there, in the form
// --option=value.
struct PaddedCase
{
    const char *name;
    QStringList arguments; // the last one, --option=value, is given padded
};

void PrintTo(const PaddedCase &c, std::ostream *out)
{
    *out << c.name;
}

class GearcalcPaddedValueTest : public ::testing::TestWithParam<PaddedCase>
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
};

// A quoted value brings its blanks along: '2mm ' is 2mm.
TEST_P(GearcalcPaddedValueTest, ReadsAsTheValueWithoutItsBlanks)
{
    const QStringList plain = GetParam().arguments;
    QStringList padded = plain;
    // The position just after the equals sign. An argument without one would give 0 and have the
    // blanks put before its dashes.
    const qsizetype equals = padded.last().indexOf(u'=') + 1;
    // --pitch=1.5 becomes --pitch=, a blank, a tab, 1.5 and two blanks, so both ends of the value
    // are covered.
    padded.last() = padded.last().left(equals) + QStringLiteral(" \t") + padded.last().mid(equals) +
                    QStringLiteral("  ");
    const Outcome run = gearcalc(padded);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, gearcalc(plain).out);
    // Two empty outputs would be equal too, so the run has to have printed something.
    EXPECT_FALSE(run.out.isEmpty());
}

// One case for each option that takes a value here; a new option of that kind needs its own, as
// nothing else pads its value.
INSTANTIATE_TEST_SUITE_P(
    Options, GearcalcPaddedValueTest,
    ::testing::Values(
        PaddedCase{"pitch", args({"--pitch=1.5"})},
        PaddedCase{"unit", args({"--pitch=16", "--unit=tpi"})},
        PaddedCase{"starts", args({"--pitch=1", "--starts=2"})},
        PaddedCase{"lead_screw", args({"--pitch=1", "--lead-screw=2mm"})},
        PaddedCase{"gears", args({"--pitch=1", "--gears=20,20,40,40"})},
        PaddedCase{"set", args({"--pitch=1", "--set=1"})},
        PaddedCase{"format", args({"--pitch=1", "--format=json"})},
        PaddedCase{"teeth", args({"--suggest", "--teeth=20-30"})},
        PaddedCase{"module", args({"--pitch=1", "--distance=95", "--module=1.25"})},
        PaddedCase{"distance", args({"--pitch=1", "--distance=95"})},
        PaddedCase{"spindle_clearance", args({"--pitch=1", "--spindle-clearance=10"})},
        PaddedCase{"lead_screw_clearance", args({"--pitch=1", "--lead-screw-clearance=10"})},
        PaddedCase{"largest", args({"--pitch=1", "--distance=95", "--largest=60"})},
        PaddedCase{"slot", args({"--pitch=1", "--distance=95", "--slot=40-"})}),
    [](const auto &info) { return std::string(info.param.name); });

// leadScrewIn is the screw's travel per turn in inches, whichever unit value is written in: 8tpi
// is 1 / 8 = 0.125.
struct LeadScrewCase
{
    const char *name;
    const char *value;
    double leadScrewIn;
};

// Shows the value as typed, which tells more about a failed case than its name does.
void PrintTo(const LeadScrewCase &c, std::ostream *out)
{
    *out << c.value;
}

class GearcalcLeadScrewTest : public ::testing::TestWithParam<LeadScrewCase>
{
};

TEST_P(GearcalcLeadScrewTest, GivesInchesPerTurn)
{
    // Stops short of running the command: the options are added, the arguments parsed, and
    // readRequest fills the request. The order matters, as the parser knows no option before
    // addOptions and has no values before parse.
    QCommandLineParser parser;
    addOptions(parser, missingGearSetFile());
    ASSERT_TRUE(parser.parse(args({"gearcalc", "--pitch", "1", "--lead-screw", GetParam().value})));
    Request request;
    const std::optional<ArgumentError> error = readRequest(parser, missingGearSetFile(), request);
    // readRequest returns an error or nothing, so request is looked at only after the absence of
    // an error is made sure of.
    ASSERT_FALSE(error.has_value()) << error->message.toStdString();
    // The doubles are compared for equality, not closeness. 2mm has to give the very double of 2 /
    // 25.4, so another order of operations in the conversion can fail this by one unit in the last
    // place.
    EXPECT_EQ(request.inputs.leadScrewIn, GetParam().leadScrewIn);
}

// The window's two are exact expressions; the others are N / 25.4 or 1 / N.
INSTANTIATE_TEST_SUITE_P(
    Values, GearcalcLeadScrewTest,
    ::testing::Values(
        LeadScrewCase{"metric_1_5", "1.5mm", calculation::kMetricLeadScrewIn},
        LeadScrewCase{"inch_16", "16tpi", calculation::kInchLeadScrewIn},
        LeadScrewCase{"metric_2", "2mm", 2 / 25.4}, LeadScrewCase{"metric_3", "3mm", 3 / 25.4},
        LeadScrewCase{"metric_1_25", "1.25mm", 1.25 / 25.4}, LeadScrewCase{"inch_8", "8tpi", 0.125},
        LeadScrewCase{"inch_12", "12tpi", 1.0 / 12},
        // The unit in any case, with or without a blank before it.
        LeadScrewCase{"inch_16_capitals", "16TPI", calculation::kInchLeadScrewIn},
        LeadScrewCase{"metric_1_5_capitals", "1.5MM", calculation::kMetricLeadScrewIn},
        LeadScrewCase{"inch_8_mixed_case", "8Tpi", 0.125},
        LeadScrewCase{"metric_2_after_a_blank", "2 mm", 2 / 25.4},
        LeadScrewCase{"inch_16_after_a_blank", "16 TPI", calculation::kInchLeadScrewIn}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(GearcalcTest, CalculatesOnAnyLeadScrew)
{
    const Outcome run =
        gearcalc({QStringLiteral("--pitch=2"), QStringLiteral("--lead-screw=2mm"),
                  QStringLiteral("--gears=20,20,40,40"), QStringLiteral("--format=csv")});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // A 2 mm screw is neither of the two with a named constant. Each pair of equal gears cuts the
    // screw's own pitch on it, and 25.4 / 2 is 12.7 TPI.
    EXPECT_EQ(run.out, kCsvHeader + QStringLiteral("1,40,0,0,40,1,12.7,0,2,true,,,\n"
                                                   "2,20,0,0,20,1,12.7,0,2,true,,,\n"));
}

class GearcalcStoredListTest : public GearcalcTest
{
protected:
    // Makes a new gear-set file and returns its path. open returns an error if there is one, so an
    // empty result means success. The database object is gone when the function returns, and tests
    // open the file again to change it.
    QString createGearSet()
    {
        const QString path = m_folder.filePath(QStringLiteral("gearset.sqlite"));
        storage::GearDatabase database;
        EXPECT_FALSE(database.open(path).has_value());
        return path;
    }

    // A member and not a static, so each test gets an empty folder and cannot see the records
    // another test wrote.
    QTemporaryDir m_folder;
};

TEST_F(GearcalcStoredListTest, ReadsTheFirstRecordsGears)
{
    const QString path = createGearSet();
    {
        // The inner block ends this object's life before gearcalc opens the same file.
        storage::GearDatabase database;
        ASSERT_FALSE(database.open(path).has_value());
        const QString first = database.recordKeys().first();
        // Slots count from 0. The first four become 20, 20, 40 and 40, and the loop after this one
        // sets slots 4 to 12 to 0, so that none of the gears the new record came with can enter a
        // train.
        for (int slot = 0; slot < 4; ++slot)
            ASSERT_FALSE(
                database
                    .writeField(first, slot, slot < 2 ? QStringLiteral("20") : QStringLiteral("40"))
                    .has_value());
        for (int slot = 4; slot < 13; ++slot)
            ASSERT_FALSE(database.writeField(first, slot, QStringLiteral("0")).has_value());
    }
    const Outcome run =
        gearcalc({QStringLiteral("--pitch=16"), QStringLiteral("--unit=tpi"),
                  QStringLiteral("--format=csv"), QStringLiteral("--lead-screw=16tpi")},
                 path);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.endsWith(QStringLiteral("1,40,0,0,40,1,16,0,1.5875,true,,,\n"
                                                "2,20,0,0,20,1,16,0,1.5875,true,,,\n")))
        << run.out.toStdString();
    // The help names the gear-set file in use, here the one passed in.
    EXPECT_TRUE(gearcalc({QStringLiteral("--help")}, path).out.contains(path));
}

TEST_F(GearcalcStoredListTest, ReportsAStoredGearThatIsNoNumber)
{
    const QString path = createGearSet();
    {
        storage::GearDatabase database;
        ASSERT_FALSE(database.open(path).has_value());
        // Slot 2 is the third gear, and the message says gear 3, as it counts from 1. The database
        // stores the word without complaint, so it is left to gearcalc to find it.
        ASSERT_FALSE(database.writeField(database.recordKeys().first(), 2, QStringLiteral("thirty"))
                         .has_value());
    }
    const Outcome run = gearcalc({QStringLiteral("--pitch=1.5")}, path);
    // Status 1 and not 2: the arguments are right, and the trouble lies in the stored file.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, QString());
    EXPECT_EQ(run.err, QStringLiteral("gearcalc: gear 3 of %1: 'thirty' is not a number; give "
                                      "--gears\n")
                           .arg(path));
}

TEST_F(GearcalcStoredListTest, ReportsAnUnusableFileAndLeavesItAlone)
{
    const QString path = m_folder.filePath(QStringLiteral("gearset.sqlite"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The text stands where a database is expected. The same bytes are read back further down to
    // show that the command neither repaired nor replaced the file.
    file.write("not a database at all, just some text that is long enough");
    file.close();
    const Outcome run = gearcalc({QStringLiteral("--pitch=1.5")}, path);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, QString());
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("gearcalc: cannot read the gear list from ")))
        << run.err.toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(),
              QByteArray("not a database at all, just some text that is long enough"));
    // With --gears the list comes from the command line, so the same bad file does not stop the
    // calculation. This is the way out that the error message for a bad stored gear suggests.
    EXPECT_EQ(gearcalc({QStringLiteral("--pitch=1.5"), QStringLiteral("--gears=20,20,40,40")}, path)
                  .status,
              0);
}

TEST_F(GearcalcStoredListTest, DecimalCommaReadsAlikeInEveryLocale)
{
    const QString path = createGearSet();
    {
        storage::GearDatabase database;
        ASSERT_FALSE(database.open(path).has_value());
        // Stored with a comma, 20,5 is one gear of 20.5 teeth. That differs from --gears, where a
        // comma parts two gears. Slots past these four get 0 from the default of value().
        const QStringList gears{"20,5", "20,5", "41", "41"};
        for (int slot = 0; slot < 13; ++slot)
            ASSERT_FALSE(database
                             .writeField(database.recordKeys().first(), slot,
                                         gears.value(slot, QStringLiteral("0")))
                             .has_value());
    }
    // A stored list must not change its meaning with the user's locale, so the same file is read
    // under one locale with a decimal point and two with a comma, and has to give identical CSV.
    for (const char *locale : {"C", "fr_FR", "de_DE"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        const Outcome run =
            gearcalc({QStringLiteral("--pitch=16"), QStringLiteral("--unit=tpi"),
                      QStringLiteral("--format=csv"), QStringLiteral("--lead-screw=16tpi")},
                     path);
        EXPECT_EQ(run.status, 0) << locale << ": " << run.err.toStdString();
        EXPECT_EQ(run.out, kCsvHeader + QStringLiteral("1,41,0,0,41,1,16,0,1.5875,true,,,\n"
                                                       "2,20.5,0,0,20.5,1,16,0,1.5875,true,,,\n"))
            << locale;
    }
}

TEST_F(GearcalcStoredListTest, SetChoosesTheRecordCountingFromOne)
{
    const QString path = createGearSet();
    {
        storage::GearDatabase database;
        ASSERT_FALSE(database.open(path).has_value());
        // The copy becomes the last record, which the loop below then fills with 33, 33, 66 and
        // 66. These differ from the first record's gears, so the output shows which record was
        // read.
        ASSERT_FALSE(database.addCopy(database.recordKeys().first()).has_value());
        for (int slot = 0; slot < 13; ++slot)
            ASSERT_FALSE(database
                             .writeField(database.recordKeys().last(), slot,
                                         QStringList{"33", "33", "66", "66"}.value(
                                             slot, QStringLiteral("0")))
                             .has_value());
    }
    const QStringList csv{QStringLiteral("--pitch=16"), QStringLiteral("--unit=tpi"),
                          QStringLiteral("--format=csv"), QStringLiteral("--lead-screw=16tpi")};
    const Outcome second = gearcalc(csv + QStringList{QStringLiteral("--set=2")}, path);
    EXPECT_EQ(second.status, 0) << second.err.toStdString();
    EXPECT_EQ(second.out, kCsvHeader + QStringLiteral("1,66,0,0,66,1,16,0,1.5875,true,,,\n"
                                                      "2,33,0,0,33,1,16,0,1.5875,true,,,\n"));
    // The first record is used when --set is absent, so asking for it by number must change
    // nothing.
    EXPECT_EQ(gearcalc(csv + QStringList{QStringLiteral("--set=1")}, path).out,
              gearcalc(csv, path).out);

    // The file holds two sets, so 3 is one too many. 0 is refused because sets count from 1, and
    // --set with --gears because each of them names a list.
    const struct
    {
        QStringList arguments;
        QString message;
    } refusals[] = {
        {{QStringLiteral("--set=3")},
         QStringLiteral("--set: there is no gear set 3: %1 holds 2 gear sets").arg(path)},
        {{QStringLiteral("--set=0")},
         QStringLiteral("--set: '0' is not a gear set number (1 for the first)")},
        {{QStringLiteral("--set=two")},
         QStringLiteral("--set: 'two' is not a gear set number (1 for the first)")},
        {{QStringLiteral("--set=1"), QStringLiteral("--gears=20,20")},
         QStringLiteral("--set and --gears cannot be given together")},
    };
    for (const auto &refusal : refusals) {
        const Outcome run = gearcalc(csv + refusal.arguments, path);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, QString());
        EXPECT_EQ(run.err, QStringLiteral("gearcalc: ") + refusal.message + u'\n');
    }
    // Without a file the initial list stands as set 1, so asking for set 2 is a wrong argument,
    // status 2, and not a file that cannot be read.
    const Outcome noFile = gearcalc(csv + QStringList{QStringLiteral("--set=2")});
    EXPECT_EQ(noFile.status, 2);
    EXPECT_TRUE(noFile.err.contains(QStringLiteral("only gear set 1, the initial list")))
        << noFile.err.toStdString();
}

// Each shape puts something other than a regular file at the path, and reason is the part of the
// message that tells them apart.
struct UnreachableCase
{
    const char *name;
    enum Shape { Link, Folder, Pipe } shape; // what stands in the file's place
    const char *reason;
};

void PrintTo(const UnreachableCase &c, std::ostream *out)
{
    *out << c.name;
}

class GearcalcUnreachableFileTest : public ::testing::TestWithParam<UnreachableCase>
{
};

// The folder's name holds a newline, which the one line of the message shows escaped.
TEST_P(GearcalcUnreachableFileTest, ExitsOneNamingTheFileAndTheReason)
{
    // A folder for each case, since all three put their object at the same name.
    QTemporaryDir temporary;
    ASSERT_TRUE(QDir(temporary.path()).mkdir(QStringLiteral("data\nfolder")));
    const QString folder = temporary.filePath(QStringLiteral("data\nfolder"));
    const QString path = folder + QStringLiteral("/gearset.sqlite");
    switch (GetParam().shape) {
    case UnreachableCase::Link:
        // moved.sqlite is not created, so the link dangles. A plain test for existence follows
        // links and would report that nothing is there, which must not be taken for the case where
        // the initial list serves.
        ASSERT_TRUE(QFile::link(folder + QStringLiteral("/moved.sqlite"), path));
        break;
    case UnreachableCase::Folder:
        ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("gearset.sqlite")));
        break;
    case UnreachableCase::Pipe:
        // Opening a pipe for reading normally waits for a writer. None comes here, so a command
        // that opened the path before looking at its kind would hang this case.
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        break;
    }
    const Outcome run = gearcalc({QStringLiteral("--pitch=1.5")}, path);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, QString());
    // The expected path has a backslash and an n where the folder's real name has a newline. Path
    // and reason go into one arg call, so a percent sign in the path could not be taken for a
    // place marker.
    EXPECT_EQ(run.err, QStringLiteral("gearcalc: cannot read the gear list from %1: %2; give "
                                      "--gears\n")
                           .arg(temporary.filePath(QStringLiteral("data\\nfolder/gearset.sqlite")),
                                QString::fromUtf8(GetParam().reason)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GearcalcUnreachableFileTest,
    ::testing::Values(
        UnreachableCase{"link_to_nothing", UnreachableCase::Link, "the link points to nothing"},
        UnreachableCase{"folder_in_place", UnreachableCase::Folder, "it is a folder, not a file"},
        UnreachableCase{"named_pipe_in_place", UnreachableCase::Pipe,
                        "it is a named pipe, a device or a socket, not a file"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(GearcalcTest, HelpAndVersionGoToStandardOutput)
{
    const Outcome help = gearcalc({QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    // The help goes to standard output with status 0, unlike the short usage for a call without
    // arguments, which goes to standard error with status 2.
    EXPECT_TRUE(help.out.contains(QStringLiteral("--lead-screw <Nmm|Ntpi>")));
    const Outcome version = gearcalc({QStringLiteral("--version")});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.startsWith(QStringLiteral("gearcalc ")));
}

// A folder's name may hold a newline; the help keeps each of its lines whole all the same.
TEST_F(GearcalcTest, HelpEscapesTheFilesPath)
{
    const QString help =
        gearcalc({QStringLiteral("--help")}, QStringLiteral("/tmp/a\nb\x1b/gearset.sqlite")).out;
    // The help names the file in two places, and both have to show the escaped form. Nothing is
    // created at this path.
    EXPECT_EQ(help.count(QStringLiteral("/tmp/a\\nb\\x1b/gearset.sqlite")), 2)
        << help.toStdString();
    EXPECT_FALSE(help.contains(QLatin1Char('\x1b')));
    EXPECT_FALSE(help.contains(QStringLiteral("a\nb")));
}

TEST_F(GearcalcTest, HelpGivesDefaultsExitStatusesAndTheFileInTheUsersTerms)
{
    // Put together from the real home folder, so the test holds for whichever user runs it.
    const QString file = QDir::homePath() + QStringLiteral("/.local/share/gearcalc/gearset.sqlite");
    const QString help = gearcalc({QStringLiteral("--help")}, file).out;
    // Phrases with line ends in them also pin the layout: each exit status starts its own line
    // after two blanks. The others stand for the defaults, the meaning of the counts and the
    // shortened path.
    for (const char *expected :
         {"Default: mm.", "else the set's stored choice", "Default: table.", "Exit status:\n  0  ",
          "\n  1  The gear-set file cannot be read, or the output cannot be written.\n",
          "\n  2  An argument is wrong, or none is given.\n", "\"No gear train found\"",
          "\n  ~/.local/share/gearcalc/gearset.sqlite  ", "the box of the list it",
          "\"close\" those whose best train is exact or"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(expected))) << expected;
    // The home folder is shown as ~, so the full path must not turn up elsewhere in the text.
    EXPECT_FALSE(help.contains(file));
}

// Refuses every write, as a full disk does.
class FullDevice : public QIODevice
{
public:
    // Opened at once, because QIODevice refuses writes to a closed device itself and writeData
    // would not be reached.
    FullDevice() { open(QIODevice::WriteOnly); }

protected:
    // Pure virtual in QIODevice, so it has to be defined although the device is opened for writing
    // only.
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64) override
    {
        // The text is what the command is expected to pass on at the end of its own message; -1 is
        // how a QIODevice reports a failed write.
        setErrorString(QStringLiteral("No space left on device"));
        return -1;
    }
};

TEST_F(GearcalcTest, OutputThatCannotBeWrittenExitsOneWithALineOnStderr)
{
    // Covers the table, a CSV of nothing but its heading, JSON and the help, so short output has
    // to be checked for failure as well as long.
    for (const QStringList &arguments :
         {QStringList{QStringLiteral("--pitch=1.5")},
          QStringList{QStringLiteral("--pitch=0.05"), QStringLiteral("--format=csv")},
          QStringList{QStringLiteral("--pitch=1.5"), QStringLiteral("--format=json")},
          QStringList{QStringLiteral("--help")}}) {
        FullDevice full;
        // A text stream on a device collects its output, and a failed write may show only on a
        // flush. The test does not flush out, so the command must do so itself and look at the
        // result before it returns its status.
        QTextStream out(&full);
        QString err;
        QTextStream errStream(&err);
        const int status = runGearcalc(QStringList{QStringLiteral("gearcalc")} + arguments,
                                       missingGearSetFile(), out, errStream);
        errStream.flush();
        EXPECT_EQ(status, 1) << arguments.join(' ').toStdString();
        EXPECT_EQ(err, QStringLiteral("gearcalc: cannot write the output: No space left on "
                                      "device\n"));
    }
}

TEST(JsonRowsTest, ValuesAreNumbersBooleansNullsOrStrings)
{
    QString text;
    QTextStream out(&text);
    // The first list gives the keys and each later one a row. -0.5e3 is a number and is written as
    // -500, while inf stays a string because JSON has no infinity. Only true in small letters
    // becomes a boolean, so False stays a string too. A null string gives null, as does a value
    // missing at the end of a row, here the count of the last one.
    writeJsonRows({{QStringLiteral("name"), QStringLiteral("count")},
                   {{QStringLiteral("1.5mm"), QStringLiteral("-0.5e3")},
                    {QString(), QStringLiteral("inf")},
                    {QStringLiteral("true"), QStringLiteral("False")},
                    {QStringLiteral("say \"hi\"")}}},
                  out);
    out.flush();
    EXPECT_EQ(text, QStringLiteral("[\n"
                                   "  {\"name\": \"1.5mm\", \"count\": -500},\n"
                                   "  {\"name\": null, \"count\": \"inf\"},\n"
                                   "  {\"name\": true, \"count\": \"False\"},\n"
                                   "  {\"name\": \"say \\\"hi\\\"\", \"count\": null}\n"
                                   "]\n"));
}

} // namespace
} // namespace cli

// The QCoreApplication is made before the tests start and outlives them all, since it is destroyed
// only when main returns.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
