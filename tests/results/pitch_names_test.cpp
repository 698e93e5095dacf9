// The pitch box's text read as a number or a thread's name, and the line's words, in English
// as gearcalc speaks them without a catalogue.
#include "results/pitch_names.h"

#include <gtest/gtest.h>

namespace results {
namespace {

// One text of the pitch box and how it is to be read: as a number, as a known name, or as neither.
struct PitchTextCase
{
    const char *name;
    QString text;
    // True also for numbers that no pitch can have, such as "0" or "-1.5".
    bool isNumber;
    const char *firstThread; // none for a number or an unknown name
};

// The table below gives GoogleTest no name generator, so its cases are numbered and this is what
// puts the name in a failure.
void PrintTo(const PitchTextCase &c, std::ostream *out)
{
    *out << c.name;
}

class PitchTextTest : public ::testing::TestWithParam<PitchTextCase>
{
};

// A number must leave the name part unfound, which shows that the lookup was not allowed to claim
// it.
TEST_P(PitchTextTest, ReadsANumberAsEverAndLooksUpOnlyTheRest)
{
    const PitchTextCase &c = GetParam();
    const PitchText read = readPitchText(c.text, QLocale::c());
    EXPECT_EQ(read.isNumber, c.isNumber);
    if (c.firstThread) {
        // Stops here when nothing was found, since front() on an empty list is undefined.
        ASSERT_TRUE(read.name.found());
        EXPECT_EQ(threadName(*read.name.threads.front()), QString::fromUtf8(c.firstThread));
    } else {
        EXPECT_FALSE(read.name.found());
    }
}

// Typed case and blanks do not matter: "m8 x 1" finds M8x1. A thread may be named by its count or
// its series, so "1/4-20" and "1/4 unc" both lead to 1/4-20 UNC. Blank text is neither a number
// nor a name.
INSTANTIATE_TEST_SUITE_P(
    Cases, PitchTextTest,
    ::testing::Values(PitchTextCase{"number", "1.25", true, nullptr},
                      PitchTextCase{"number_with_blanks", " 20 ", true, nullptr},
                      // Refused as numbers are, never taken for a name.
                      PitchTextCase{"zero", "0", true, nullptr},
                      PitchTextCase{"negative", "-1.5", true, nullptr},
                      PitchTextCase{"infinite", "inf", true, nullptr},
                      PitchTextCase{"metric", "M8", false, "M8"},
                      PitchTextCase{"metric_fine_as_typed", "m8 x 1", false, "M8x1"},
                      PitchTextCase{"unified_by_count", "1/4-20", false, "1/4-20 UNC"},
                      PitchTextCase{"unified_by_series", "1/4 unc", false, "1/4-20 UNC"},
                      PitchTextCase{"pipe", "G 1/2", false, "G 1/2"},
                      PitchTextCase{"british_association", "2ba", false, "2BA"},
                      PitchTextCase{"trapezoidal", "Tr10x2", false, "Tr10x2"},
                      PitchTextCase{"unknown", "M7", false, nullptr},
                      PitchTextCase{"blank", "   ", false, nullptr}));

// The numbers of the texts in the C locale, whatever the machine's.
class PitchWords : public ::testing::Test
{
protected:
    // Set before each test, because the calls below give no locale of their own.
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
    // The default locale is shared by the whole process, so it is put back for the tests that run
    // after this one.
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

// The first thread is described in full with its pitch and series; further ones follow after
// "also" with the series in brackets.
TEST_F(PitchWords, ReadingSaysTheThreadReadAndTheOthersTheNameMeans)
{
    EXPECT_EQ(threadReadingText(readPitchText("M8").name.threads),
              QStringLiteral("M8: 1.25 mm, ISO metric coarse"));
    EXPECT_EQ(threadReadingText(readPitchText("1/4-20").name.threads),
              QStringLiteral("1/4-20 UNC: 20 TPI, UNC"));
    const std::vector<const threads::Thread *> pipe = readPitchText("1/2 BSP").name.threads;
    // The "also" part needs at least two threads, so a shorter list stops the test here with a
    // clear reason.
    ASSERT_GT(pipe.size(), 1u);
    EXPECT_EQ(threadReadingText(pipe),
              QStringLiteral("G 1/2: 14 TPI, BSP parallel; also R 1/2 (BSP taper)"));
    // An empty list gives empty text, not a half-built sentence.
    EXPECT_TRUE(threadReadingText({}).isEmpty());
}

// The wording depends on the near names: with some, the message offers them as a question; with
// none, it says the text is neither kind.
TEST_F(PitchWords, UnknownNameOffersTheNearNamesOrSaysItIsNeither)
{
    EXPECT_EQ(unknownThreadText("M7", readPitchText("M7").name.nearNames),
              QStringLiteral("M7 is not a standard thread; M6, M8 or M5?"));
    // The blanks typed around the name are left out of the message.
    EXPECT_EQ(unknownThreadText(" xyzzy ", readPitchText("xyzzy").name.nearNames),
              QStringLiteral("xyzzy is neither a number nor a standard thread."));
    // A control character typed cannot break the message's line.
    EXPECT_EQ(unknownThreadText("a\nb", {}),
              QStringLiteral("a\\nb is neither a number nor a standard thread."));
}

// The third argument limits the length, and npos means no limit. Each text starts with the pitch
// in its own unit.
TEST_F(PitchWords, PitchNamesItsThreadsShortestFirstAndCutsThemShort)
{
    EXPECT_EQ(pitchThreadsText(1.25, true, std::string::npos),
              QStringLiteral("1.25 mm: M8, M10x1.25, M12x1.25"));
    const QString twenty = pitchThreadsText(20, false, std::string::npos);
    // The start of the list and a later stretch are checked, and what lies between is left open.
    // The quarter-inch threads come before the longer names such as 7/16-20 UNF.
    EXPECT_TRUE(twenty.startsWith(QStringLiteral("20 TPI: 1/4-20 UNC, 1/4 BSW")));
    EXPECT_TRUE(twenty.contains(QStringLiteral("7/16-20 UNF, 1/2-20 UNF")));
    // The exact place of the cut is not fixed here: the first thread must survive, an ellipsis
    // must end the text, and it must be shorter than the uncut one.
    const QString cut = pitchThreadsText(20, false, 24);
    EXPECT_TRUE(cut.startsWith(QStringLiteral("20 TPI: 1/4-20 UNC")));
    EXPECT_TRUE(cut.endsWith(QStringLiteral("…")));
    EXPECT_LT(cut.size(), twenty.size());
    // No standard thread has the pitch: the line says nothing.
    EXPECT_TRUE(pitchThreadsText(1.3, true, std::string::npos).isEmpty());
}

} // namespace
} // namespace results
