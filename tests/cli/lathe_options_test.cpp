/*
 * Runs the gearcalc command with lathe options and with gear set files, then checks its exit
 * status, output and error text. Options reach it as an argument list and stored values through a
 * set file that writeMiniLatheSet fills beforehand; the Outcome of the run is held against literal
 * text or against a second run that spells the same request plainly. The expected trains follow
 * from one small gear list, so changing that list changes most of the numbers here. Tests keep
 * their files in temporary folders of their own and set the default locale to C before they run
 * anything.
 */
#include "gearcalc_run.h"

#include "storage/gear_database.h"
#include "storage/gears_table.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace cli {
namespace {

using test_support::args;
using test_support::Outcome;

// The path is passed on every call, so a test chooses whether the run meets a file it wrote or a
// path where it wrote none.
Outcome gearcalc(const QStringList &arguments, const QString &gearSetPath)
{
    return test_support::runCommand(arguments, gearSetPath);
}

// Repeated sizes are separate gears: the expected train 20 50 20 60 needs both 20s, and 80 60 50
// 80 both 80s. writeMiniLatheSet cuts the list out of this string by the length of its prefix, so
// the two must change together.
const QString kMiniLatheGears = QStringLiteral("--gears=20,20,30,35,40,40,45,50,55,57,60,65,80,80");

// With module 1, two meshing gears stand half the sum of their teeth apart in mm, which makes the
// expected trains easy to check by hand: 40 and 57 stand 48.5 mm apart. The two pairs of a train
// must together span the 95 mm, and the stud must fall between 40 and 80 mm from the lead screw.
QStringList miniLathe(std::initializer_list<const char *> more)
{
    QStringList arguments{kMiniLatheGears, QStringLiteral("--module=1"),
                          QStringLiteral("--distance=95"), QStringLiteral("--slot=40-80")};
    for (const char *argument : more)
        arguments << QString::fromUtf8(argument);
    return arguments;
}

// A gear set file whose first set holds the mini-lathe's list and the fields given.
void writeMiniLatheSet(const QString &path, const QList<std::pair<int, QString>> &fields)
{
    // The database is local, so it is destroyed before the caller runs gearcalc on the same path.
    // The ASSERT macros need a function returning void, and a failing one leaves only this
    // function, not the test that called it.
    storage::GearDatabase database;
    ASSERT_FALSE(database.open(path).has_value());
    // The file must hold at least one record as soon as it is opened, since first() may not be
    // called on an empty list.
    const QString id = database.recordKeys().first();
    // Skips the 8 characters of "--gears=" to leave the bare sizes.
    const QStringList gears = kMiniLatheGears.mid(8).split(u',');
    // Gear slots past the end of the list are written as 0, so no gear from earlier contents of
    // the set remains.
    for (int slot = 0; slot < storage::kGearFieldCount; ++slot)
        ASSERT_FALSE(database.writeField(id, slot, gears.value(slot, QStringLiteral("0"))));
    // Only the fields given are written. On a file already in use, a field left out keeps its
    // earlier value; to clear one, pass it with an empty text.
    for (const auto &[field, text] : fields)
        ASSERT_FALSE(database.writeField(id, field, text));
}

class LatheOptionsTest : public ::testing::Test
{
protected:
    // A decimal comma from the machine's own locale would otherwise change how numbers are read
    // and printed wherever the default locale is used.
    void SetUp() override { QLocale::setDefault(QLocale::c()); }

    // No test writes to this name, so a run on it gets its gears and lathe from the options and
    // the built-in values alone.
    QString missingFile() const { return m_folder.filePath(QStringLiteral("none.sqlite")); }

    // A gear set file whose first set holds the mini-lathe's list and lathe.
    QString fileWithMiniLathe()
    {
        const QString path = m_folder.filePath(QStringLiteral("gearset.sqlite"));
        using LatheField = calculation::Lathe_field;
        QList<std::pair<int, QString>> fields;
        // Only the first pair spells out its type; the others take theirs from it. No module is
        // stored, yet the test on this file expects the same first train for 13 TPI as the one
        // found with --module=1.
        for (const auto &[field, text] : {std::pair{LatheField::Name, "7x14 mini-lathe"},
                                          {LatheField::LeadScrew, "1.5mm"},
                                          {LatheField::Distance, "95"},
                                          {LatheField::SlotMin, "40"},
                                          {LatheField::SlotMax, "80"}})
            fields.append({storage::setFieldOf(field), QString::fromUtf8(text)});
        writeMiniLatheSet(path, fields);
        return path;
    }

    // GoogleTest builds a new fixture for each test, so files never pass from one test to the
    // next, and the folder is removed with the fixture.
    QTemporaryDir m_folder;
};

TEST_F(LatheOptionsTest, TheFirstTrainIsTheBestThatMounts)
{
    const Outcome run =
        gearcalc(miniLathe({"--pitch=13", "--unit=tpi", "--format=csv"}), missingFile());
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // Section 1 is the line after the CSV header. 40/57 x 65/35 is 1.3033, which on a 1.5 mm lead
    // screw cuts 1.9549 mm, against 25.4/13 = 1.9538 mm wanted. The pairs span 48.5 + 50 = 98.5
    // mm, enough for the 95 mm, and the stud at 50 mm lies within the slot.
    EXPECT_TRUE(run.out.section(u'\n', 1, 1).startsWith(QStringLiteral("1,40,57,65,35,")))
        << run.out.toStdString();
}

// The idler comes before the dial, empty without one: the stud 58.5 mm from the lead screw, nearest
// the slot's middle.
TEST_F(LatheOptionsTest, CsvAndJsonGiveTheIdler)
{
    const Outcome csv = gearcalc(miniLathe({"--pitch=1.25", "--format=csv"}), missingFile());
    // A train of two gears has 0 in its middle columns: 50/60 x 1.5 mm is 1.25 mm whatever the
    // idler. The 57 sits (57 + 60)/2 = 58.5 mm from the lead screw, 1.5 mm off the slot's middle
    // at 60, while a 55 or a 65 would be 2.5 mm off. The row number is left open, as only the
    // idler matters here.
    EXPECT_TRUE(csv.out.contains(QRegularExpression(QStringLiteral("\n\\d+,50,0,0,60,.*,57,\n"))))
        << csv.out.toStdString();
    // A train of four gears needs no idler and leaves that column empty. 80/60 x 50/80 is 5/6, and
    // 5/6 x 1.5 mm is exactly 1.25 mm or 20.32 TPI, hence the error of 0 and the true.
    EXPECT_TRUE(csv.out.contains(QStringLiteral("\n1,80,60,50,80,1,20.32,0,1.25,true,,,\n")))
        << csv.out.toStdString();
    const Outcome json = gearcalc(miniLathe({"--pitch=1.25", "--format=json"}), missingFile());
    EXPECT_TRUE(json.out.contains(QStringLiteral("\"idler\": 57, \"dial\": null}")))
        << json.out.toStdString();
}

TEST_F(LatheOptionsTest, TableSaysHowManyDoNotMount)
{
    // 0.2 mm needs a ratio of 0.2/1.5 = 2/15. 20/50 x 20/60 gives just that, but its pairs span
    // only 35 + 40 = 75 mm of the 95, so it is counted and not listed.
    const Outcome run = gearcalc(miniLathe({"--pitch=0.2"}), missingFile());
    EXPECT_EQ(run.status, 0);
    // Finding no train that mounts is still a successful run: the status stays 0 and the table's
    // text tells the user.
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("No gear train found")));
    EXPECT_TRUE(run.out.contains(
        QRegularExpression(QStringLiteral("\n\\d+ trains? within 0.5 % do(es)? not mount on this "
                                          "lathe\n$"))))
        << run.out.toStdString();
    // Without a distance the built-in rules stand, and nothing is said.
    const Outcome builtIn =
        gearcalc({kMiniLatheGears, QStringLiteral("--pitch=0.2"), QStringLiteral("--slot=40-80")},
                 missingFile());
    EXPECT_TRUE(builtIn.out.contains(QStringLiteral("   1    20    50    20    60")))
        << builtIn.out.toStdString();
    // --slot was given in this run too, so this also shows that a slot alone does not switch the
    // mounting check on.
    EXPECT_FALSE(builtIn.out.contains(QStringLiteral("mount")));
}

TEST_F(LatheOptionsTest, TheSetBringsItsLatheAndOptionsGoOverIt)
{
    const QString path = fileWithMiniLathe();
    // Neither gears nor a distance are given as options, so both must come from the set. The
    // stored name then stands where a lathe without one is called "this lathe".
    const Outcome stored = gearcalc({QStringLiteral("--pitch=0.2")}, path);
    EXPECT_TRUE(stored.out.endsWith(QStringLiteral(" not mount on 7x14 mini-lathe\n")))
        << stored.out.toStdString();
    const Outcome csv = gearcalc({QStringLiteral("--pitch=13"), QStringLiteral("--unit=tpi"),
                                  QStringLiteral("--format=csv")},
                                 path);
    EXPECT_TRUE(csv.out.section(u'\n', 1, 1).startsWith(QStringLiteral("1,40,57,65,35,")));
    // A longer banjo reach lets the best train of all through.
    const Outcome wider =
        gearcalc({QStringLiteral("--pitch=13"), QStringLiteral("--unit=tpi"),
                  QStringLiteral("--format=csv"), QStringLiteral("--spindle-clearance=0")},
                 path);
    // These are the same four gears in another order: 40/35 x 65/57 and 40/57 x 65/35 are both
    // 2600/1995. The pitch is therefore equal, and only the clearance decides which order comes
    // first.
    EXPECT_TRUE(wider.out.section(u'\n', 1, 1).startsWith(QStringLiteral("1,40,35,65,57,")))
        << wider.out.toStdString();
    // --lead-screw replaces the set's: 16 TPI cuts 1.25 mm with other gears.
    const Outcome inch = gearcalc({QStringLiteral("--pitch=1.25"), QStringLiteral("--format=csv"),
                                   QStringLiteral("--lead-screw=16tpi")},
                                  path);
    // The set's 1.5 mm lead screw needs a ratio of 1.25/1.5 = 0.8333, and 16 TPI, which is 1.5875
    // mm, needs 0.7874. Equal outputs would mean that the option had been ignored.
    const Outcome metric =
        gearcalc({QStringLiteral("--pitch=1.25"), QStringLiteral("--format=csv")}, path);
    EXPECT_NE(inch.out, metric.out);
}

// Without --dial the set's own dial says on which marks the half-nut closes again; --dial goes
// over it. 16 TPI on the 8 TPI lead screw turns it half a turn: with 16 teeth and 8 marks any
// mark serves, with 15 teeth only every 4th, as 4 x 15 / (8 x 1/2) is the first whole.
TEST_F(LatheOptionsTest, TheSetBringsItsDialAndTheOptionGoesOverIt)
{
    const QString path = m_folder.filePath(QStringLiteral("gearset.sqlite"));
    using LatheField = calculation::Lathe_field;
    // The same file is written three times in this test and fields keep their values between the
    // writes. Each call therefore gives the lead screw, the teeth and the marks anew, even where
    // one is only to be emptied.
    writeMiniLatheSet(path, {{storage::setFieldOf(LatheField::LeadScrew), QStringLiteral("8tpi")},
                             {storage::setFieldOf(LatheField::DialTeeth), QStringLiteral("16")},
                             {storage::setFieldOf(LatheField::DialMarks), QStringLiteral("8")}});
    const QStringList arguments{QStringLiteral("--pitch=16"), QStringLiteral("--unit=tpi"),
                                QStringLiteral("--format=csv")};
    // The dial is the last column of the CSV, and the first row after the header is enough.
    // Without a dial the column is empty, which compares equal to QString().
    const auto firstDial = [](const Outcome &run) {
        return run.out.section(u'\n', 1, 1).section(u',', -1);
    };
    EXPECT_EQ(firstDial(gearcalc(arguments, path)), QStringLiteral("1"));
    EXPECT_EQ(firstDial(gearcalc(arguments + QStringList{QStringLiteral("--dial=15/8")}, path)),
              QStringLiteral("4"));
    // The teeth alone are no dial yet.
    writeMiniLatheSet(path, {{storage::setFieldOf(LatheField::LeadScrew), QStringLiteral("8tpi")},
                             {storage::setFieldOf(LatheField::DialTeeth), QStringLiteral("16")},
                             {storage::setFieldOf(LatheField::DialMarks), QString()}});
    EXPECT_EQ(firstDial(gearcalc(arguments, path)), QString());
    // Teeth and marks swapped are refused, and --dial goes over them.
    writeMiniLatheSet(path, {{storage::setFieldOf(LatheField::LeadScrew), QStringLiteral("8tpi")},
                             {storage::setFieldOf(LatheField::DialTeeth), QStringLiteral("8")},
                             {storage::setFieldOf(LatheField::DialMarks), QStringLiteral("16")}});
    // A dial whose two numbers contradict each other stops the run, unlike one with a number left
    // out, which merely counts as no dial.
    const Outcome swapped = gearcalc(arguments, path);
    EXPECT_EQ(swapped.status, 2);
    EXPECT_EQ(swapped.err, QStringLiteral("gearcalc: the gear set's lathe, dial_marks: the dial "
                                          "has more marks, 16, than teeth, 8\n"));
    // The option gives the dial of the first run, so the answer is 1 again: 1 x 16 / (8 x 1/2) = 4
    // is whole at the first mark.
    EXPECT_EQ(firstDial(gearcalc(arguments + QStringList{QStringLiteral("--dial=16/8")}, path)),
              QStringLiteral("1"));
}

// One refused option. The name becomes part of the test's name, so it may hold only letters,
// digits and underscores; the message is the error text without the leading "gearcalc: " and the
// final newline.
struct BadValueCase
{
    const char *name;
    const char *argument;
    const char *message;
};

class LatheOptionsBadValue : public ::testing::TestWithParam<BadValueCase>
{
};

TEST_P(LatheOptionsBadValue, ExitsTwoNamingTheOption)
{
    // This fixture does not derive from LatheOptionsTest, so the locale and the folder are set up
    // here, as in the other parameterized tests.
    QLocale::setDefault(QLocale::c());
    QTemporaryDir folder;
    const Outcome run =
        gearcalc({QStringLiteral("--pitch=1.5"), QString::fromUtf8(GetParam().argument)},
                 folder.filePath(QStringLiteral("none.sqlite")));
    EXPECT_EQ(run.status, 2);
    // A refused value must leave standard output empty, so that a script reading the CSV never
    // takes an error for data.
    EXPECT_EQ(run.out, QString());
    EXPECT_EQ(run.err, QStringLiteral("gearcalc: ") + QString::fromUtf8(GetParam().message) + '\n');
}

// The slot cases turn on which dash parts the two ends. In 1e-5-1e-6 the first and last dashes
// belong to the exponents, so the ends are 0.00001 and 0.000001 and the slot is reversed, while
// 10-20-30 has no single reading. The bounds differ as well: a distance must be above 0, whereas a
// clearance may be 0 and is first refused below it. The closing lambda names each test after its
// case.
INSTANTIATE_TEST_SUITE_P(
    Options, LatheOptionsBadValue,
    ::testing::Values(
        BadValueCase{"module_zero", "--module=0",
                     "--module: '0' lies outside the bounds, from 0.1 to 10"},
        BadValueCase{"module_huge", "--module=1e308",
                     "--module: '1e308' lies outside the bounds, from 0.1 to 10"},
        BadValueCase{"distance_not_a_number", "--distance=far",
                     "--distance: 'far' is not a number of mm"},
        BadValueCase{"distance_past_bounds", "--distance=2001",
                     "--distance: '2001' lies outside the bounds, above 0 to 2000"},
        // The value's own unit is taken, as the lathe dialog takes it; another is said.
        BadValueCase{"distance_in_cm", "--distance=9.5cm",
                     "--distance: '9.5cm' is in another unit than mm"},
        BadValueCase{"largest_in_mm", "--largest=80 mm",
                     "--largest: '80 mm' is in another unit than teeth"},
        BadValueCase{"slot_reversed", "--slot=80-40",
                     "--slot: the start, 80, lies beyond the end, 40"},
        BadValueCase{"slot_one_number", "--slot=40",
                     "--slot: '40' is not FROM-TO, such as 40-80, 40- or -80"},
        BadValueCase{"slot_end_not_a_number", "--slot=40-x", "--slot: 'x' is not a number of mm"},
        BadValueCase{"distance_in_another_unit", "--distance=95in",
                     "--distance: '95in' is in another unit than mm"},
        BadValueCase{"slot_end_in_another_unit", "--slot=40mm-80in",
                     "--slot: '80in' is in another unit than mm"},
        BadValueCase{"largest_in_mm_joined", "--largest=60mm",
                     "--largest: '60mm' is in another unit than teeth"},
        BadValueCase{"negative_clearance", "--spindle-clearance=-1",
                     "--spindle-clearance: '-1' lies outside the bounds, from 0 to 2000"},
        BadValueCase{"lead_clearance", "--lead-screw-clearance=abc",
                     "--lead-screw-clearance: 'abc' is not a number of mm"},
        BadValueCase{"largest_zero", "--largest=0",
                     "--largest: '0' lies outside the bounds, from 1 to 1000"},
        BadValueCase{"largest_fraction", "--largest=2.5",
                     "--largest: '2.5' is not a whole number of teeth"},
        // Too large for a double: past the bounds, not a word.
        BadValueCase{"module_past_a_double", "--module=-1e309",
                     "--module: '-1e309' lies outside the bounds, from 0.1 to 10"},
        BadValueCase{"distance_past_a_double", "--distance=1e309",
                     "--distance: '1e309' lies outside the bounds, above 0 to 2000"},
        BadValueCase{"clearance_past_a_double", "--lead-screw-clearance=1e400",
                     "--lead-screw-clearance: '1e400' lies outside the bounds, from 0 to 2000"},
        BadValueCase{"largest_past_a_double", "--largest=+1e309",
                     "--largest: '+1e309' lies outside the bounds, from 1 to 1000"},
        BadValueCase{"slot_end_past_a_double", "--slot=40-1e309",
                     "--slot: '1e309' lies outside the bounds, from 0 to 2000"},
        BadValueCase{"slot_exponents_keep_their_signs", "--slot=1e-5-1e-6",
                     "--slot: the start, 1e-05, lies beyond the end, 1e-06"},
        BadValueCase{"slot_three_ends", "--slot=10-20-30",
                     "--slot: '10-20-30' is not FROM-TO, such as 40-80, 40- or -80"},
        BadValueCase{"slot_dash_alone", "--slot=-",
                     "--slot: '-' is not FROM-TO, such as 40-80, 40- or -80"}),
    [](const auto &info) { return std::string(info.param.name); });

struct SpellingCase
{
    const char *name;
    // The spelling under test, with an exponent, a unit, blanks or capitals.
    QStringList written;
    QStringList plain; // the same values, written without an exponent or a unit
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of the struct. A
// failing case is then shown by its name and not by its contents.
void PrintTo(const SpellingCase &c, std::ostream *out)
{
    *out << c.name;
}

class LatheOptionsSpelling : public ::testing::TestWithParam<SpellingCase>
{
};

// Each value narrows the mini-lathe's trains for 13 TPI, so that a value read wrong shows.
TEST_P(LatheOptionsSpelling, ValuesReadAsTheirPlainSpelling)
{
    QLocale::setDefault(QLocale::c());
    QTemporaryDir folder;
    const QString none = folder.filePath(QStringLiteral("none.sqlite"));
    const QStringList thread{kMiniLatheGears, QStringLiteral("--pitch=13"),
                             QStringLiteral("--unit=tpi"), QStringLiteral("--format=csv")};
    // The options are appended to the same request in both runs, so the spelling is the only
    // difference between them.
    const Outcome run = gearcalc(thread + GetParam().written, none);
    const Outcome plain = gearcalc(thread + GetParam().plain, none);
    // Two runs that were both refused would also print the same, so success is checked before the
    // outputs are compared.
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, plain.out);
    // Guards the case itself: if the plain value changed nothing against a run without it, the
    // comparison above would pass even with the option ignored.
    EXPECT_NE(plain.out, gearcalc(thread, none).out);
}

// The option on the mini-lathe's distance.
QStringList at95(const char *option)
{
    return args({"--distance=95", option});
}

// A dash right after an e is the exponent's sign, while one at the start or the end leaves that
// side open. So 6000e-2- is 60 and upwards, and -4500e-2 is up to 45, not a negative number.
INSTANTIATE_TEST_SUITE_P(
    Options, LatheOptionsSpelling,
    ::testing::Values(
        SpellingCase{"slot_both_ends", at95("--slot=1e-5-45"), at95("--slot=0.00001-45")},
        SpellingCase{"slot_to_left_open", at95("--slot=6000e-2-"), at95("--slot=60-")},
        SpellingCase{"slot_from_left_open", at95("--slot=-4500e-2"), at95("--slot=-45")},
        SpellingCase{"slot_blanks_around_the_dash", at95("--slot=40 - 8e1"), at95("--slot=40-80")},
        SpellingCase{"slot_units_in_any_case", at95("--slot=10MM-45 mm"), at95("--slot=10-45")},
        SpellingCase{"slot_to_with_its_unit", at95("--slot=-45mm"), at95("--slot=-45")},
        SpellingCase{"distance_joined", args({"--distance=95mm"}), args({"--distance=95"})},
        SpellingCase{"distance_capitals_after_a_blank", args({"--distance=95 MM"}),
                     args({"--distance=95"})},
        SpellingCase{"module", at95("--module=1.25Mm"), at95("--module=1.25")},
        SpellingCase{"spindle_clearance", at95("--spindle-clearance=20mm"),
                     at95("--spindle-clearance=20")},
        SpellingCase{"largest_in_teeth", at95("--largest=60 teeth"), at95("--largest=60")}),
    [](const auto &info) { return std::string(info.param.name); });

// One order of precedence among option, stored lead screw and choice. An empty stored text means
// that the lathe has no lead screw of its own.
struct LeadScrewCase
{
    const char *name;
    const char *stored;  // the set's lathe's lead screw
    const char *choice;  // the set's choice of the two options: 1 metric, 2 inch
    const char *option;  // --lead-screw, or null
    const char *cutWith; // the lead screw the trains must be those of
};

void PrintTo(const LeadScrewCase &c, std::ostream *out)
{
    *out << c.name;
}

class LatheOptionsLeadScrew : public ::testing::TestWithParam<LeadScrewCase>
{
};

// --lead-screw, else the lathe's own, else the set's choice: each cuts 1.25 mm with other gears.
TEST_P(LatheOptionsLeadScrew, TheFirstGivenCuts)
{
    QLocale::setDefault(QLocale::c());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("gearset.sqlite"));
    // The gears fill the fields from 0 to kGearFieldCount - 1, so the choice is the second field
    // after them. No distance is stored, so the built-in rules stand here as they do in the
    // reference run.
    writeMiniLatheSet(path, {{storage::kGearFieldCount + 1, QString::fromUtf8(GetParam().choice)},
                             {storage::setFieldOf(calculation::Lathe_field::LeadScrew),
                              QString::fromUtf8(GetParam().stored)}});
    QStringList arguments{QStringLiteral("--pitch=1.25"), QStringLiteral("--format=csv")};
    if (GetParam().option)
        arguments << QStringLiteral("--lead-screw=") + GetParam().option;
    const Outcome run = gearcalc(arguments, path);
    // The reference takes the same gears from the option and names the lead screw outright, so the
    // two outputs can differ only through the lead screw that was chosen.
    const Outcome wanted =
        gearcalc({kMiniLatheGears, QStringLiteral("--pitch=1.25"), QStringLiteral("--format=csv"),
                  QStringLiteral("--lead-screw=") + GetParam().cutWith},
                 folder.filePath(QStringLiteral("none.sqlite")));
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, wanted.out);
}

INSTANTIATE_TEST_SUITE_P(
    Options, LatheOptionsLeadScrew,
    ::testing::Values(LeadScrewCase{"metric_choice", "", "1", nullptr, "1.5mm"},
                      LeadScrewCase{"inch_choice", "", "2", nullptr, "16tpi"},
                      LeadScrewCase{"lathes_own_over_the_choice", "2mm", "2", nullptr, "2mm"},
                      LeadScrewCase{"option_over_the_choice", "", "1", "16tpi", "16tpi"},
                      LeadScrewCase{"option_over_the_lathes_own", "2mm", "1", "16tpi", "16tpi"},
                      // Replaced, the stored text is not read at all.
                      LeadScrewCase{"option_over_a_wrong_stored_one", "2 mm?", "1", "8tpi",
                                    "8tpi"}),
    [](const auto &info) { return std::string(info.param.name); });

// One refused value stored in the set. The field says where the text is written, and the message
// must name that place, as the user gave no option that could be blamed.
struct StoredBadValueCase
{
    const char *name;
    calculation::Lathe_field field;
    const char *text;
    const char *message;
};

void PrintTo(const StoredBadValueCase &c, std::ostream *out)
{
    *out << c.name;
}

class LatheOptionsStoredBadValue : public ::testing::TestWithParam<StoredBadValueCase>
{
};

// A wrong value of the set's own is named by the field it stands in.
TEST_P(LatheOptionsStoredBadValue, ExitsTwoNamingTheField)
{
    QLocale::setDefault(QLocale::c());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("gearset.sqlite"));
    // The folder is new, so the set holds the gears and this one lathe field, and no other stored
    // value can cause the refusal.
    writeMiniLatheSet(
        path, {{storage::setFieldOf(GetParam().field), QString::fromUtf8(GetParam().text)}});
    const Outcome run = gearcalc({QStringLiteral("--pitch=1.5")}, path);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, QStringLiteral("gearcalc: ") + QString::fromUtf8(GetParam().message) + '\n');
}

using LatheField = calculation::Lathe_field;

// The upper end is reported as the slot, the name that covers both ends, while the dial's teeth
// are named apart from its marks. A lead screw of plain 2 is refused because it could be 2 mm or 2
// TPI, which is 12.7 mm; the other lengths have only mm to mean.
INSTANTIATE_TEST_SUITE_P(
    Options, LatheOptionsStoredBadValue,
    ::testing::Values(
        StoredBadValueCase{"module", LatheField::Module, "0",
                           "the gear set's lathe, module: '0' lies outside the bounds, from 0.1 to "
                           "10"},
        // No option gives the length: the field is named by its column.
        StoredBadValueCase{"length", LatheField::Length, "far",
                           "the gear set's lathe, length: 'far' is not a number of mm"},
        StoredBadValueCase{"dial_teeth", LatheField::DialTeeth, "16.5",
                           "the gear set's lathe, dial_teeth: '16.5' is not a whole number of "
                           "teeth"},
        StoredBadValueCase{"slot_end", LatheField::SlotMax, "x",
                           "the gear set's lathe, slot: 'x' is not a number of mm"},
        StoredBadValueCase{"lead_screw", LatheField::LeadScrew, "2",
                           "the gear set's lathe, lead screw: '2' has no unit; give Nmm or Ntpi, "
                           "such as 1.5mm or 16tpi"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(LatheOptionsTest, ChartAndSuggestTakeTheLathe)
{
    const Outcome chart = gearcalc(miniLathe({"--chart", "--format=csv"}), missingFile());
    const Outcome plain =
        gearcalc({kMiniLatheGears, QStringLiteral("--chart"), QStringLiteral("--format=csv")},
                 missingFile());
    EXPECT_EQ(chart.status, 0) << chart.err.toStdString();
    // 13 TPI: the pick mounts on the lathe; without it, 40/35 x 57/50 reaches only 91 mm.
    EXPECT_TRUE(chart.out.contains(QStringLiteral(",13 tpi,13,tpi,40,57,65,35,")))
        << chart.out.toStdString();
    // 40/35 x 57/50 cuts 1.9543 mm, 0.02 % off 13 TPI, against 0.05 % for the train above. It is
    // the closer one and wins as soon as no distance rules it out.
    EXPECT_TRUE(plain.out.contains(QStringLiteral(",13 tpi,13,tpi,40,35,57,50,")))
        << plain.out.toStdString();
    // For --suggest a refusal is enough to show that it reads the lathe options: 11 lies just past
    // the largest module, 10.
    const Outcome bad =
        gearcalc({kMiniLatheGears, QStringLiteral("--suggest"), QStringLiteral("--module=11")},
                 missingFile());
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(bad.err.startsWith(QStringLiteral("gearcalc: --module:")));
}

} // namespace
} // namespace cli

int main(int argc, char *argv[])
{
    // The application object comes first and outlives all the tests, for the Qt code that needs
    // one. It keeps references to argc and argv, which last as long as main does.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
