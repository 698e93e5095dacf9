// gearcalc's chart and gear to buy give the same CSV, byte for byte, as the files recorded from
// the plain code before the faster scoring: run with GEARCALC_RECORD_CSV=FOLDER to record anew.
#include "gearcalc_run.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace cli {
namespace {

// With 24 gears the list is full, so a --suggest case that uses it covers replacing a gear rather
// than filling an empty box.
const char *const kFullList =
    "20,20,25,30,35,40,40,45,50,52,54,55,57,60,63,65,70,72,75,80,80,90,100,127";

// name is both the test's name and, with .csv added, the recorded file's name, so a case cannot be
// renamed without its file.
struct CsvCase
{
    const char *name;
    QStringList arguments;
};

// Lists, lead screws, lathes and tooth ranges; without --gears the initial list serves.
const CsvCase kCases[] = {
    {"chart_initial", {"--chart"}},
    {"chart_initial_16tpi", {"--chart", "--lead-screw", "16tpi"}},
    {"chart_full", {"--chart", "--gears", kFullList}},
    {"chart_full_lathe", {"--chart", "--gears", kFullList, "--distance", "95", "--slot", "40-80"}},
    {"chart_initial_covered_lathe",
     {"--chart", "--module", "2", "--distance", "150", "--slot", "60-", "--largest", "80"}},
    {"chart_few_gears_2mm", {"--chart", "--gears", "20,40,60,127", "--lead-screw", "2mm"}},
    {"chart_fractional_8tpi",
     {"--chart", "--gears", "20.5,40,30,37.5,62.25,50,20.1,60,80,44.4", "--lead-screw", "8tpi"}},
    {"suggest_initial", {"--suggest"}},
    {"suggest_initial_16tpi", {"--suggest", "--lead-screw", "16tpi"}},
    {"suggest_initial_lathe", {"--suggest", "--distance", "95", "--slot", "40-80"}},
    {"suggest_full_replaces", {"--suggest", "--gears", kFullList, "--teeth", "125-128"}},
    {"suggest_full_lathe",
     {"--suggest", "--gears", kFullList, "--teeth", "18-21", "--distance", "95", "--slot",
      "40-80"}},
    {"suggest_distinct_2mm",
     {"--suggest", "--gears", "20,25,30,35,40,45,50,55,60,65,70,75,80", "--lead-screw", "2mm"}},
    {"suggest_empty_slots_8tpi",
     {"--suggest", "--gears", "20,0,40,0,50,60,0,63,72", "--lead-screw", "8tpi"}},
    {"suggest_small_counts",
     {"--suggest", "--gears", "6,8,10,12,18,19,24,36,127", "--teeth", "1-30"}},
    {"suggest_nearly_equal",
     {"--suggest", "--gears", "40,40,40.000000000001,60,30,80,79.99999999999"}},
    {"suggest_few_gears_lathe",
     {"--suggest", "--gears", "40,60,30", "--distance", "95", "--slot", "40-80"}},
};

// GoogleTest finds this function by the argument's type and prints the case's name in place of its
// raw bytes.
void PrintTo(const CsvCase &c, std::ostream *out)
{
    *out << c.name;
}

// A status other than 0 is reported with EXPECT, since ASSERT cannot be used in a function that
// returns a value. The text is returned even so, and the comparison goes on with it.
QString csvOf(const CsvCase &c)
{
    static QTemporaryDir folder;
    const test_support::Outcome run = test_support::runCommand(
        c.arguments + QStringList{"--format", "csv"}, folder.filePath("gearset.sqlite"));
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    return run.out;
}

class UnchangedCsv : public ::testing::TestWithParam<CsvCase>
{
};

TEST_P(UnchangedCsv, AsRecorded)
{
    const CsvCase &c = GetParam();
    const QString recordIn = qEnvironmentVariable("GEARCALC_RECORD_CSV");
    const QString name = QString::fromLatin1(c.name) + ".csv";
    if (!recordIn.isEmpty()) {
        QFile file(QDir(recordIn).filePath(name));
        // QFile does not create folders, so the one named in the variable has to exist beforehand.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(csvOf(c).toUtf8());
        // Recording compares nothing: such a run passes whatever the CSV says, so the new files
        // need a look before they are taken as the standard.
        return;
    }
    // The expected text comes from the program's Qt resources, not from the folder recorded to, so
    // new recordings count only once they are in those resources.
    QFile expected(":/unchanged_csv/" + name);
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly)) << c.name;
    EXPECT_EQ(csvOf(c).toStdString(), expected.readAll().toStdString());
}

INSTANTIATE_TEST_SUITE_P(Gearcalc, UnchangedCsv, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace cli

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
