/*
 * Runs the gearcalc command with thread names, measurements, dials, feeds and charts, and checks
 * its exit status and the exact text it prints. A test passes its arguments to gearcalc(), which
 * returns an Outcome holding status, out and err; lines() and column() then cut out the part to
 * compare. Many expectations set two runs against each other, so that a name and its plain number
 * must give the same output. The runs share one temporary folder and have no other link, so the
 * tests can run in any order.
 */
#include "tests/cli/gearcalc_run.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace cli {
namespace {

using test_support::Outcome;

// Without --gears the initial list serves: no gear-set file exists in a new folder.
Outcome gearcalc(const QStringList &arguments)
{
    // Being static, the folder is made at the first call and stays until the process ends, so
    // every run is given the same gear-set path. A run that left a file there would change the
    // initial list for later ones.
    static QTemporaryDir folder;
    return test_support::runCommand(arguments, folder.filePath(QStringLiteral("gearset.sqlite")));
}

QStringList lines(const Outcome &run)
{
    // Skipping empty parts drops the piece after the final newline, so size() counts only lines
    // with text; blank lines inside the output vanish too.
    return run.out.split(u'\n', Qt::SkipEmptyParts);
}

// The field of each CSV row, by the header's name.
QStringList column(const Outcome &run, const QString &field)
{
    // A header that is not found gives index -1, and value(-1) is an empty string, so a missing
    // column reads as empty fields rather than crashing. Rows are split at every comma with empty
    // fields kept, which holds positions steady but suits only fields without commas of their own.
    const QStringList all = lines(run);
    const qsizetype at = all.value(0).split(u',').indexOf(field);
    QStringList values;
    for (const QString &line : all.mid(1))
        values << line.split(u',').value(at);
    return values;
}

class ThreadCommand : public ::testing::Test
{
protected:
    // The default locale belongs to the whole process; setting it before each test keeps number
    // formatting through QLocale independent of the machine.
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
};

TEST_F(ThreadCommand, ANameGivesTheTrainsOfItsPitchInItsOwnUnit)
{
    const Outcome named = gearcalc({"--pitch", "M8", "--format=csv"});
    ASSERT_EQ(named.status, 0) << named.err.toStdString();
    EXPECT_EQ(named.out, gearcalc({"--pitch", "1.25", "--format=csv"}).out);
    // The name's unit goes over --unit, and the pitch is exact as a typed number is.
    const Outcome inch = gearcalc({"--pitch", "1/4-20", "--unit=mm", "--format=csv"});
    EXPECT_EQ(inch.out, gearcalc({"--pitch", "20", "--unit=tpi", "--format=csv"}).out);
    // Case and spaces do not matter, and the pitch written after the x replaces the coarse 1.25 mm
    // of a plain M8.
    EXPECT_EQ(gearcalc({"--pitch", "m 8 x 1", "--format=csv"}).out,
              gearcalc({"--pitch", "1", "--format=csv"}).out);
}

TEST_F(ThreadCommand, TheTableSaysWhatTheNameRead)
{
    EXPECT_EQ(lines(gearcalc({"--pitch", "M8"})).value(0),
              QStringLiteral("M8: 1.25 mm, ISO metric coarse"));
    EXPECT_EQ(lines(gearcalc({"--pitch", "1/2 BSP"})).value(0),
              QStringLiteral("G 1/2: 14 tpi, BSP parallel; also R 1/2 (BSP taper)"));
    // The angle is half the taper: 1 in 16 on the diameter is 1 in 32 on each side, and atan(1/32)
    // is about 1.79°, or 1° 47′.
    EXPECT_EQ(lines(gearcalc({"--pitch", "3/8 NPT"})).value(0),
              QStringLiteral("3/8 NPT: 18 tpi, NPT; taper 1 in 16 on the diameter: set the top "
                             "slide to 1° 47′"));
    // A plain number gets no line about a name, and nothing else in the table has a colon.
    EXPECT_FALSE(gearcalc({"--pitch", "1.25"}).out.contains(u':'));
}

TEST_F(ThreadCommand, AnUnknownNameIsRefusedWithNearNames)
{
    const Outcome m7 = gearcalc({"--pitch", "M7"});
    EXPECT_EQ(m7.status, 2);
    EXPECT_EQ(m7.err, QStringLiteral("gearcalc: --pitch: 'M7' is not a standard thread; M6, M8 or "
                                     "M5?\n"));
    EXPECT_TRUE(m7.out.isEmpty());
}

TEST_F(ThreadCommand, ThreadsListsTheCatalogueOrTheMatches)
{
    const Outcome all = gearcalc({"--threads", "--format=csv"});
    ASSERT_EQ(all.status, 0) << all.err.toStdString();
    EXPECT_EQ(lines(all).value(0),
              QStringLiteral("name,series,size,diameter_mm,pitch,unit,pitch_mm,taper_one_in"));
    // The trailing comma is the empty taper_one_in field of a parallel thread. The tapered R 1/2
    // below ends in 16 instead, and its pitch_mm is 25.4 / 14.
    EXPECT_TRUE(lines(all).contains(QStringLiteral("M8,ISO metric coarse,8,8,1.25,mm,1.25,")));
    EXPECT_TRUE(lines(all).contains(QStringLiteral("R 1/2,BSP taper,1/2,20.955,14,tpi,"
                                                   "1.8142857142857143,16")));
    // The text may come in several words, after the options.
    EXPECT_EQ(column(gearcalc({"--threads", "--format=csv", "1/4", "UNC"}), "name"),
              QStringList{"1/4-20 UNC"});
    for (const QString &series : column(gearcalc({"--threads", "UNF", "--format=csv"}), "series"))
        EXPECT_EQ(series, QStringLiteral("UNF"));
    // A size is text in every row, though 2 reads as a number and 1/4 does not.
    const Outcome json = gearcalc({"--threads", "2BA", "--format=json"});
    // The missing taper, an empty field in CSV, is null in JSON.
    EXPECT_EQ(json.out,
              QStringLiteral("[\n  {\"name\": \"2BA\", \"series\": \"BA\", \"size\": \"2\", "
                             "\"diameter_mm\": 4.7, \"pitch\": 0.81, \"unit\": \"mm\", "
                             "\"pitch_mm\": 0.81, \"taper_one_in\": null}\n]\n"));
    EXPECT_TRUE(gearcalc({"--threads", "nothing like it"}).out.startsWith("No standard thread"));
}

TEST_F(ThreadCommand, IdentifyNamesTheThreadsOfAMeasurement)
{
    const QStringList quarter{"--identify", "12.7mm/10", "--diameter", "6.3", "--format=csv"};
    // 12.7 mm over 10 threads is 1.27 mm, which is 20 tpi. Both names have that pitch and a
    // diameter near 6.3, so their order is checked as well; with 12.6 below, the same pitch leads
    // to the half-inch thread.
    EXPECT_EQ(column(gearcalc(quarter), "name").mid(0, 2), (QStringList{"1/4-20 UNC", "1/4 BSW"}));
    EXPECT_EQ(
        column(gearcalc({"--identify", "12.7mm/10", "--diameter=12.6", "--format=csv"}), "name")
            .value(0),
        QStringLiteral("1/2-20 UNF"));
    // Half an inch over ten threads is the same measurement.
    EXPECT_EQ(gearcalc({"--identify", "0.5in/10", "--diameter", "0.248in", "--format=csv"}).out,
              gearcalc(quarter).out);
    const Outcome plain = gearcalc({"--identify", "12.7mm/10", "--format=csv"});
    const QStringList names = column(plain, "name");
    const QStringList differences = column(plain, "difference_percent");
    ASSERT_TRUE(names.contains("M8"));
    // 25.4 / 20 is exactly 1.27, hence a plain 0. M8 differs by (1.25 - 1.27) / 1.27, about
    // -1.5748 percent, and only its leading digits are compared. A name not in the list would give
    // an empty string and fail here.
    EXPECT_EQ(differences.value(names.indexOf("1/4-20 UNC")), QStringLiteral("0"));
    EXPECT_TRUE(differences.value(names.indexOf("M8")).startsWith("-1.574"));
    // Each with the best train of the list.
    EXPECT_FALSE(column(plain, "A").contains(QString()));
}

// The dial's 16 teeth pass 16 threads of an 8 tpi screw in one turn, which is 2 inches, so its 8
// marks lie a quarter inch apart. At 16 tpi that is 4 whole threads, so each mark serves (1). At
// 10 tpi it is 2.5, so every second mark does (2). At 11.5 tpi only the full turn gives a whole
// number, 23 (8). For 1.25 mm a turn is 40.64 threads, so the nut stays closed.
TEST_F(ThreadCommand, DialSaysOnWhichMarksTheHalfNutClosesAgain)
{
    // These gears can cut the four pitches exactly: 20/40 for 16 tpi, 32/40 for 10, 32/46 for 11.5
    // and 50/127 for 1.25 mm.
    const QStringList lathe{"--lead-screw=8tpi", "--gears=20,32,40,46,50,80,127", "--dial=16/8",
                            "--format=csv"};
    const struct
    {
        QStringList pitch;
        QString dial;
    } worked[] = {{{"--pitch=16", "--unit=tpi"}, "1"},
                  {{"--pitch=10", "--unit=tpi"}, "2"},
                  {{"--pitch=11.5", "--unit=tpi"}, "8"},
                  {{"--pitch=1.25"}, "closed"}};
    for (const auto &w : worked)
        EXPECT_EQ(column(gearcalc(w.pitch + lathe), "dial").value(0), w.dial)
            << w.pitch.join(' ').toStdString();
    // Without --dial the field is empty; an empty string equals a null QString.
    EXPECT_EQ(column(gearcalc({"--pitch=16", "--unit=tpi", "--format=csv"}), "dial").value(0),
              QString());
    const Outcome json =
        gearcalc({"--pitch=16", "--unit=tpi", "--lead-screw=8tpi", "--gears=20,32,40,46,50,80,127",
                  "--dial=16/8", "--format=json"});
    // The number stands unquoted and the brace right after it makes dial the last key.
    EXPECT_TRUE(json.out.contains("\"dial\": 1}")) << json.out.toStdString();
}

TEST_F(ThreadCommand, FeedsFinestFirst)
{
    const Outcome feeds = gearcalc({"--feeds", "--format=csv"});
    ASSERT_EQ(feeds.status, 0) << feeds.err.toStdString();
    EXPECT_EQ(lines(feeds).value(0), QStringLiteral("A,B,C,D,feed_mm,feed_in,idler"));
    // Eleven lines are the header and ten feeds. The loop then demands strictly rising values, so
    // two equal feeds would fail as well.
    EXPECT_EQ(lines(feeds).size(), 11);
    const QStringList mm = column(feeds, "feed_mm");
    for (qsizetype i = 1; i < mm.size(); ++i)
        EXPECT_LT(mm[i - 1].toDouble(), mm[i].toDouble());
    EXPECT_TRUE(gearcalc({"--feeds"}).out.contains("mm/rev"));
}

TEST_F(ThreadCommand, WrongUseIsRefusedNamingTheArgument)
{
    // Messages are stored without the "gearcalc: " prefix and the newline, which the loop adds.
    // The comparison covers all of stderr, so any further output fails.
    const struct
    {
        QStringList arguments;
        QString message;
    } cases[] = {
        {{"--identify", "12.7/10"},
         "--identify: '12.7/10' is not a length over a count of threads, as 12.7mm/10 or "
         "0.5in/10"},
        {{"--identify", "12.7mm/0"},
         "--identify: '12.7mm/0' is not a length over a count of threads, as 12.7mm/10 or "
         "0.5in/10"},
        {{"--identify", "12.7mm/10", "--diameter", "wide"},
         "--diameter: 'wide' is not an outside diameter in mm, as 6.3, or in inches, as 0.25in"},
        {{"--diameter", "6.3", "--pitch", "1"}, "--diameter goes with --identify only"},
        {{"--dial", "16", "--pitch", "1"},
         "--dial: '16' is not a dial TEETH/MARKS, as 16/8: whole numbers, from 1 to 1000 teeth "
         "and no more marks than teeth"},
        {{"--dial", "8/16", "--pitch", "1"},
         "--dial: '8/16' is not a dial TEETH/MARKS, as 16/8: whole numbers, from 1 to 1000 teeth "
         "and no more marks than teeth"},
        {{"--feeds", "--pitch", "1"}, "--feeds takes no --pitch"},
        {{"--chart", "--threads"}, "--chart and --threads cannot be given together"},
        {{"--pitch", "1", "M8"}, "unexpected argument 'M8'"},
    };
    for (const auto &c : cases) {
        const Outcome run = gearcalc(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(run.err, QStringLiteral("gearcalc: ") + c.message + u'\n');
    }
}

TEST_F(ThreadCommand, TheChartNamesTheThreadsOfEachPitch)
{
    const Outcome chart = gearcalc({"--chart", "--format=csv"});
    const QStringList names = column(chart, "name");
    const QStringList threads = column(chart, "threads");
    // Threads sharing a pitch are joined with semicolons, which lets column() split the row at
    // commas.
    EXPECT_EQ(threads.value(names.indexOf("1.25 mm")), QStringLiteral("M8; M10x1.25; M12x1.25"));
    EXPECT_TRUE(threads.value(names.indexOf("11.5 tpi")).startsWith("1 NPT"));
    EXPECT_EQ(threads.value(names.indexOf("module 1")), QStringLiteral("module 1"));
    EXPECT_FALSE(threads.contains(QString()));
    // With no --dial given, every row must have an empty dial field, one for each name.
    EXPECT_EQ(column(chart, "dial"), QStringList(names.size(), QString()));
}

// Uses the same lathe and dial as the single-pitch dial test, so the four rows must repeat its
// answers: 1, 2, 8 and closed.
TEST_F(ThreadCommand, TheChartSaysTheDialOfEachBestTrain)
{
    const Outcome chart = gearcalc({"--chart", "--lead-screw=8tpi", "--gears=20,32,40,46,50,80,127",
                                    "--dial=16/8", "--format=csv"});
    const QStringList names = column(chart, "name");
    const QStringList dial = column(chart, "dial");
    EXPECT_EQ(dial.value(names.indexOf("16 tpi")), QStringLiteral("1"));
    EXPECT_EQ(dial.value(names.indexOf("10 tpi")), QStringLiteral("2"));
    EXPECT_EQ(dial.value(names.indexOf("11.5 tpi")), QStringLiteral("8"));
    EXPECT_EQ(dial.value(names.indexOf("1.25 mm")), QStringLiteral("closed"));
}

} // namespace
} // namespace cli

int main(int argc, char *argv[])
{
    // The application object has to exist before any test runs and lives until main returns.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
