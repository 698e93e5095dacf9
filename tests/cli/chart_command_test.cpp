/*
 * Runs gearcalc's --chart and --suggest commands inside the test process and checks their table,
 * CSV and JSON output. The tests go through gearcalc(), which catches both streams and splits
 * standard output into lines. trains and chartTrain cut the same six fields out of two different
 * listings, so that a chart row can be looked up among the trains listed for its pitch alone. The
 * refusal cases expect status 2, no output lines and one exact message.
 */
#include "cli/gearcalc_command.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace cli {
namespace {

// These are 24 gears, the most that --gears takes, so no box is empty and a suggested gear has to
// replace one of them.
const QString kFullList =
    QStringLiteral("20,20,25,30,35,40,40,45,50,52,54,55,57,60,63,65,70,72,75,80,80,90,100,127");

// Standard output is kept as lines with the empty ones dropped, so indexes and sizes count lines
// with text only; err stays one whole text for exact comparison.
struct Outcome
{
    int status;
    QStringList lines;
    QString err;
};

// Without --gears the initial list serves: no gear-set file exists in a new folder.
Outcome gearcalc(const QStringList &arguments)
{
    // Static, so one folder serves all the calls and lasts until the process ends.
    static QTemporaryDir folder;
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const int status =
        runGearcalc(QStringList{QStringLiteral("gearcalc")} + arguments,
                    folder.filePath(QStringLiteral("gearset.sqlite")), outStream, errStream);
    // Both streams are flushed before out and err are read, so that nothing a stream still holds
    // can be missing from the outcome.
    outStream.flush();
    errStream.flush();
    return {status, out.split(QLatin1Char('\n'), Qt::SkipEmptyParts), err};
}

// A, B, C, D, ratio and real_tpi of each train gearcalc prints for one pitch.
QList<QStringList> trains(const QStringList &pitchArguments)
{
    const Outcome run = gearcalc(pitchArguments + QStringList{"--format=csv"});
    QList<QStringList> all;
    for (const QString &line : run.lines.mid(1))
        all << line.split(',').mid(1, 6);
    return all;
}

// The same fields of the chart's row for the thread named.
QStringList chartTrain(const Outcome &chart, const QString &name)
{
    // A chart row opens with series, name, pitch and unit, so the name is field 1 and A is field
    // 4. A name that is not found gives an empty list, which a caller should rule out before it
    // compares two results.
    for (const QString &line : chart.lines) {
        const QStringList fields = line.split(',');
        if (fields.value(1) == name)
            return fields.mid(4, 6);
    }
    return {};
}

class ChartCommand : public ::testing::Test
{
protected:
    // Arguments are read and table numbers written in the default locale, so it is set to C before
    // each test; with a decimal comma the expected texts would not match.
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
};

TEST_F(ChartCommand, CsvHasARowForEveryStandardThread)
{
    const Outcome run = gearcalc({"--chart", "--format", "csv"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // One heading line and one row for each of the 71 standard threads, also for those that no
    // train fits.
    ASSERT_EQ(run.lines.size(), 1 + 71);
    EXPECT_EQ(run.lines[0],
              "series,name,pitch,unit,A,B,C,D,ratio,real_tpi,lead_error_um_25mm,"
              "exact_trains,deviation_percent,real_pitch_mm,exact,idler,threads,dial");
    // After the gears the pattern wants lead error 0, some count of exact trains, deviation 0,
    // real pitch 1.5, exact true and idler any. The last comma stands before an empty dial field.
    // A size of 1 shows that a single row matches.
    EXPECT_EQ(run.lines
                  .filter(QRegularExpression(
                      "^metric,1.5 mm,1.5,mm,.*,0,\\d+,0,1.5,true,any,Tr8x1.5; M10; M12x1.5; .*,$"))
                  .size(),
              1);
    // The simplest exact train, one of those the pitch alone lists.
    EXPECT_EQ(chartTrain(run, "1.5 mm"), QString("80,0,0,80,1,16.9333333333").split(','));
    EXPECT_TRUE(trains({"--pitch", "1.5"}).contains(chartTrain(run, "1.5 mm")));
    // 16 / pi threads per inch, and pi x 1.25 mm.
    EXPECT_EQ(run.lines.filter(QRegularExpression("^dp,DP 16,5.09295817894,tpi,")).size(), 1);
    // Both pitches are written to 12 significant digits: 16 / pi as 5.09295817894 above, 1.25 x pi
    // as 3.92699081699 here.
    EXPECT_EQ(run.lines.filter(QRegularExpression("^module,module 1.25,3.92699081699,mm,")).size(),
              1);
}

TEST_F(ChartCommand, ChartTakesTheGearsAndLeadScrewGiven)
{
    const Outcome fewGears = gearcalc({"--chart", "--format=csv", "--gears=20,40,60"});
    ASSERT_EQ(fewGears.status, 0);
    // A thread without a train keeps its row: the seven fields from A to the lead error are empty,
    // the count of exact trains is 0, and deviation, real pitch, exact and idler are empty again
    // before the thread names.
    EXPECT_EQ(fewGears.lines[1], "metric,0.2 mm,0.2,mm,,,,,,,,0,,,,,M1x0.2; M1.2x0.2; M1.6x0.2,");
    const Outcome inchScrew = gearcalc({"--chart", "--format=csv", "--lead-screw=16tpi"});
    const Outcome metricScrew = gearcalc({"--chart", "--format=csv"});
    // chartTrain returns an empty list for a missing row, and an empty list would pass the
    // inequality check further down, so the six fields are made sure of first.
    ASSERT_EQ(chartTrain(inchScrew, "16 tpi").size(), 6);
    EXPECT_TRUE(trains({"--pitch", "16", "--unit", "tpi", "--lead-screw", "16tpi"})
                    .contains(chartTrain(inchScrew, "16 tpi")));
    // The default screw here is 1.5 mm, as a train of ratio 1 cuts 1.5 mm on it. A 16 TPI screw
    // moves 1.5875 mm a turn, so the same thread needs other gears.
    EXPECT_NE(chartTrain(inchScrew, "16 tpi"), chartTrain(metricScrew, "16 tpi"));
}

TEST_F(ChartCommand, TableShowsTheGridFormatsAndSaysWhereNoTrainFits)
{
    const Outcome run = gearcalc({"--chart"});
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.lines[0], "thread           A     B     C     D       +/- %   real pitch   "
                            "µm/25mm  exact  idler");
    // The deviation, real pitch and lead error of the most accurate train, whichever it is.
    EXPECT_EQ(run.lines
                  .filter(QRegularExpression(
                      "^5.5 mm      (  +\\d+){4}   -0.26042%   5.48571 mm      64.9      0$"))
                  .size(),
              1);
    // An exact train says so, where its deviation would read as that of a close one.
    EXPECT_EQ(run.lines
                  .filter(QRegularExpression("^1.5 mm          80     0     0    80       exact "
                                             "      1.5 mm       0.0 +\\d+    any$"))
                  .size(),
              1);
    // The gears and the sign are left open here and the layout is pinned: four gears, a deviation
    // with five decimals, a real pitch in tpi, a lead error with one decimal and a count of exact
    // trains.
    EXPECT_EQ(run.lines
                  .filter(QRegularExpression("^11 tpi     (  +\\d+){4} +-?\\d.\\d{5}% +"
                                             "\\d+(\\.\\d+)? tpi +\\d+.\\d +\\d+$"))
                  .size(),
              1);
    const Outcome fewGears = gearcalc({"--chart", "--gears", "20,40,60"});
    // In the table a thread that no train fits keeps its line, with a sentence in place of the
    // gear columns.
    EXPECT_TRUE(fewGears.lines.contains("4 tpi         no train within +/-0.5 %"));
}

// The stock gears of a 7x mini-lathe, on its banjo: the idler that reaches, nearest the middle
// of the slot.
TEST_F(ChartCommand, TwoGearTrainsNameTheirIdlerOnTheLathe)
{
    // These options are appended to both runs below, so the CSV and the table describe the same
    // gears on the same lathe.
    const QStringList lathe{"--gears=20,20,30,35,40,40,45,50,55,57,60,65,80,80", "--distance=88",
                            "--slot=42-80", "--spindle-clearance=4"};
    const Outcome csv = gearcalc(QStringList{"--chart", "--format=csv"} + lathe);
    ASSERT_EQ(csv.status, 0) << csv.err.toStdString();
    // The field after true is the idler, 65 for the train 20/60. The [^,]* takes the thread names,
    // which are joined by semicolons and so hold no comma, and the dial field after them is empty.
    EXPECT_EQ(csv.lines.filter(QRegularExpression("^metric,0.5 mm,.*,20,0,0,60,.*,true,65,[^,]*,$"))
                  .size(),
              1);
    // A train of four gears has none.
    EXPECT_EQ(csv.lines.filter(QRegularExpression("^metric,0.45 mm,.*,true,,[^,]*,$")).size(), 1);
    // The idler is the table's last column, so the pattern can end on 65.
    const Outcome table = gearcalc(QStringList{"--chart"} + lathe);
    EXPECT_EQ(table.lines.filter(QRegularExpression("^0.5 mm          20     0     0    60 .* 65$"))
                  .size(),
              1);
}

// Above the largest gear the cover takes, no candidate is offered.
TEST_F(ChartCommand, SuggestOffersNoGearAboveTheLargest)
{
    const Outcome run =
        gearcalc({"--suggest", "--teeth=95-127", "--format=csv", "--distance=88", "--largest=100"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Of the range 95 to 127 the limit of 100 leaves 95 to 100, which makes six rows under the
    // heading.
    ASSERT_EQ(run.lines.size(), 1 + 6);
    for (const QString &line : run.lines.mid(1))
        EXPECT_LE(line.section(',', 0, 0).toInt(), 100) << line.toStdString();
}

TEST_F(ChartCommand, TableKeepsABlankBetweenWideValues)
{
    const Outcome run = gearcalc({"--chart", "--gears", "100.25,100.25,120.5,120.5,30,40,50,60"});
    ASSERT_EQ(run.status, 0);
    // The lead screw is 1.5 mm, so 30/60 x 40/100.25 x 1.5 gives 0.29925 mm. Wanted over real
    // pitch is 1.0025, shown as -0.25 %, and 0.000748 mm missing from 0.3 mm comes to 62.3 µm over
    // 25 mm. 100.25 fills its column of six, so the blank before it makes the line one character
    // longer.
    EXPECT_TRUE(run.lines.contains(
        "0.3 mm          30    60    40 100.25   -0.25000%   0.29925 mm      62.3      0"));
}

TEST_F(ChartCommand, SuggestCsvPutsTheGearInTheFirstEmptyBox)
{
    const Outcome run = gearcalc({"--suggest", "--teeth", "20-25", "--format", "csv"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // The initial list fills 13 boxes, so each candidate goes to box 14 and replaces 0, meaning no
    // gear. 25 leads because it lifts the close threads from 23 to 24; the other five tie and
    // follow by rising teeth. No thread becomes exact, so gained is empty.
    EXPECT_EQ(
        run.lines,
        QStringList({"teeth,box,replaced,exact,close,exact_before,close_before,gained",
                     "25,14,0,23,24,23,23,", "20,14,0,23,23,23,23,", "21,14,0,23,23,23,23,",
                     "22,14,0,23,23,23,23,", "23,14,0,23,23,23,23,", "24,14,0,23,23,23,23,"}));
}

TEST_F(ChartCommand, SuggestOnAFullListNamesTheGearReplaced)
{
    const Outcome run =
        gearcalc({"--suggest", "--teeth=127-127", "--format=csv", "--gears", kFullList});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    ASSERT_EQ(run.lines.size(), 2);
    const QStringList row = run.lines[1].split(',');
    const QStringList gears = kFullList.split(',');
    EXPECT_EQ(row[0], "127");
    // Boxes count from 1 and the split list from 0, so the gear in box n is gears[n - 1]. The row
    // has to name the gear that stands in the box now.
    EXPECT_EQ(row[2], gears[row[1].toInt() - 1]);
}

TEST_F(ChartCommand, SuggestTableShowsTheGainsAndTheThreadsMadeExact)
{
    const Outcome run = gearcalc({"--suggest", "--teeth", "54-55"});
    ASSERT_EQ(run.status, 0);
    // Each bracket is the count with the new gear less the count in the first line: 24 - 23 = +1
    // exact and 29 - 23 = +6 close for 55. That puts 55 ahead of 54, which adds nothing. A dash
    // stands for no gear replaced and no thread made exact.
    EXPECT_EQ(run.lines, QStringList({"As the list stands: 23 threads exact, 23 within 0.01 %.",
                                      " teeth   box  replaces       exact       close  makes exact",
                                      "    55    14         -     24 (+1)     29 (+6)  5.5 mm",
                                      "    54    14         -     23 (+0)     23 (+0)  -"}));
}

TEST_F(ChartCommand, JsonCarriesTheFieldsOfTheCsv)
{
    const Outcome chart = gearcalc({"--chart", "--format=json", "--gears=20,40,60"});
    ASSERT_EQ(chart.status, 0);
    // The opening and the closing bracket take a line each, and each of the 71 threads takes one.
    EXPECT_EQ(chart.lines.size(), 2 + 71);
    // Fields that the CSV leaves empty are null here, while the count of exact trains remains the
    // number 0.
    EXPECT_EQ(chart.lines[1],
              "  {\"series\": \"metric\", \"name\": \"0.2 mm\", \"pitch\": 0.2, "
              "\"unit\": \"mm\", \"A\": null, \"B\": null, \"C\": null, \"D\": null, "
              "\"ratio\": null, \"real_tpi\": null, \"lead_error_um_25mm\": null, "
              "\"exact_trains\": 0, \"deviation_percent\": null, \"real_pitch_mm\": null, "
              "\"exact\": null, \"idler\": null, \"threads\": \"M1x0.2; M1.2x0.2; M1.6x0.2\", "
              "\"dial\": null},");
    const Outcome suggest = gearcalc({"--suggest", "--teeth=55-55", "--format=json"});
    EXPECT_EQ(suggest.lines,
              QStringList({"[",
                           "  {\"teeth\": 55, \"box\": 14, \"replaced\": 0, \"exact\": 24, "
                           "\"close\": 29, \"exact_before\": 23, \"close_before\": 23, "
                           "\"gained\": \"5.5 mm\"}",
                           "]"}));
}

// The first rows are those of the brute force in tests/chart, a whole chart for each combination.
TEST_F(ChartCommand, TogetherJoinsEachGearsFieldsInRisingOrder)
{
    const Outcome pair = gearcalc({"--suggest", "--together", "2", "--format", "csv"});
    ASSERT_EQ(pair.status, 0) << pair.err.toStdString();
    ASSERT_EQ(pair.lines.size(), 1 + 10);
    EXPECT_EQ(pair.lines[0], "teeth,box,replaced,exact,close,exact_before,close_before,gained");
    // The joined fields run in step: 120 goes to box 14 and 127 to box 15, each replacing nothing.
    // The counts after them belong to the pair as a whole, 42 threads exact against 23 before.
    EXPECT_TRUE(pair.lines[1].startsWith("120+127,14+15,0+0,42,42,23,23,4 tpi; 4.5 tpi;"))
        << pair.lines[1].toStdString();
    const Outcome onLathe = gearcalc(
        {"--suggest", "--together=2", "--format=csv", "--distance", "95", "--slot", "40-80"});
    // The counts before are 20 here, not 23, as the lathe's limits apply to the present list as
    // well as to the list with the new gears.
    EXPECT_TRUE(onLathe.lines.value(1).startsWith("100+127,14+15,0+0,41,41,20,20,0.2 mm;"))
        << onLathe.lines.value(1).toStdString();
    const Outcome triple =
        gearcalc({"--suggest", "--together", "3", "--teeth", "20-40", "--format", "csv"});
    EXPECT_EQ(triple.lines.value(1), "33+36+38,14+15+16,0+0+0,24,31,23,23,5.5 mm");
    // A full list: each gear names the one it replaces, in the order of the teeth.
    const Outcome full =
        gearcalc({"--suggest", "--together", "2", "--format", "csv", "--gears", kFullList});
    // 23 goes to box 1, which holds a 20, and 120 to box 5, which holds the 35. Exact threads rise
    // from 49 to 55, and the six names at the end are those six threads.
    EXPECT_EQ(full.lines.value(1), "23+120,1+5,20+35,55,71,49,66,11.5 tpi; 44 tpi; 56 tpi; "
                                   "64 tpi; 72 tpi; 80 tpi");
}

TEST_F(ChartCommand, TogetherTableShowsTheCombinationsAndTogetherOneTheSingleGear)
{
    // 54+55 and 55+56 tie; the smaller largest gear goes first.
    const Outcome run = gearcalc({"--suggest", "--together", "2", "--teeth", "54-56"});
    ASSERT_EQ(run.status, 0);
    // The pair does no better than 55 alone, which also reaches 24 exact and 29 close. Two columns
    // of this table are wider than those for a single gear.
    EXPECT_EQ(run.lines.mid(0, 3),
              QStringList({"As the list stands: 23 threads exact, 23 within 0.01 %.",
                           "      teeth    boxes    replaces       exact       close  makes exact",
                           "      54+55    14+15           -     24 (+1)     29 (+6)  5.5 mm"}));
    // Whole outputs are compared, so --together 1 has to keep the single-gear table's headings and
    // column widths too.
    EXPECT_EQ(gearcalc({"--suggest", "--together", "1", "--teeth", "54-55"}).lines,
              gearcalc({"--suggest", "--teeth", "54-55"}).lines);
}

// message is the text after the prefix "gearcalc: " and before the line end; the test adds both.
struct Refusal
{
    const char *name;
    QStringList arguments;
    const char *message;
};

class RefusedArguments : public ::testing::TestWithParam<Refusal>
{
};

TEST_P(RefusedArguments, ExitWithStatus2AndSayWhy)
{
    const Outcome run = gearcalc(GetParam().arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.lines.isEmpty());
    EXPECT_EQ(run.err, QStringLiteral("gearcalc: %1\n").arg(GetParam().message));
}

// Each case breaks one rule, and its message quotes the value as typed. TeethPastAnyNumber gives
// an upper end too large for any built-in integer type and still expects the message about the
// limit of 400, so an overflow must not turn into some other complaint.
const Refusal kRefusals[] = {
    {"ChartWithPitch",
     {"--chart", "--pitch", "1.5"},
     "--chart covers the standard threads and takes no --pitch"},
    {"SuggestWithPitch",
     {"--suggest", "--pitch=1"},
     "--suggest covers the standard threads and takes no --pitch"},
    {"ChartWithStarts",
     {"--chart", "--starts", "2"},
     "--chart covers the standard threads and takes no --starts"},
    {"ChartAndSuggest", {"--chart", "--suggest"}, "--chart and --suggest cannot be given together"},
    {"TeethWithoutSuggest", {"--chart", "--teeth", "20-30"}, "--teeth goes with --suggest only"},
    {"TeethNotARange",
     {"--suggest", "--teeth", "20"},
     "--teeth: '20' is not a range FROM-TO of whole tooth counts, as 20-127"},
    {"TeethBackwards",
     {"--suggest", "--teeth", "40-30"},
     "--teeth: '40-30' runs backwards; FROM must not exceed TO"},
    {"TeethFromZero",
     {"--suggest", "--teeth", "0-30"},
     "--teeth: '0-30' starts at 0; a gear has 1 tooth or more"},
    {"TeethPastTheLimit",
     {"--suggest", "--teeth", "20-401"},
     "--teeth: '20-401' goes past 400; TO must be 400 at most"},
    {"TeethPastAnyNumber",
     {"--suggest", "--teeth", "1-99999999999999999999"},
     "--teeth: '1-99999999999999999999' goes past 400; TO must be 400 at most"},
    {"TogetherWithoutSuggest",
     {"--chart", "--together", "2"},
     "--together goes with --suggest only"},
    {"TogetherPastMost",
     {"--suggest", "--together", "4"},
     "--together: '4' is not a number of gears from 1 to 3"},
    {"TogetherNone",
     {"--suggest", "--together", "0"},
     "--together: '0' is not a number of gears from 1 to 3"},
    {"BadGearList", {"--chart", "--gears", "20,x"}, "--gears: position 2: 'x' is not a number"},
};

// GoogleTest takes only letters, digits and underscores in these names and needs them to be
// unique, which a new case has to respect.
INSTANTIATE_TEST_SUITE_P(ChartCommand, RefusedArguments, ::testing::ValuesIn(kRefusals),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace cli

// The test program has its own main so that a QCoreApplication exists while the tests run.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
