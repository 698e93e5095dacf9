/*
 * Checks the way from typed text to threads and back. Read_thread_name gives either the threads
 * meant or, when there are none, the nearest names to offer; Threads_of_pitch and Joined_names go
 * from a pitch to a line of names; Taper_of and Threads_matching serve the top slide's setting and
 * the search. The names helper reduces thread pointers to strings, so that the order of the
 * results is compared along with their content.
 */
#include "threads/thread_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace threads {
namespace {

std::vector<std::string> names(const std::vector<const Thread *> &threads)
{
    std::vector<std::string> out;
    for (const Thread *t : threads)
        out.emplace_back(t->name);
    return out;
}

struct Typed
{
    const char *label;
    const char *text;
    std::vector<std::string> meant; // the thread calculated first, then the others
};

// GoogleTest prints a failing case through this, by its label and not by its bytes.
void PrintTo(const Typed &c, std::ostream *out)
{
    *out << c.label;
}

class TypedNames : public ::testing::TestWithParam<Typed>
{
};

TEST_P(TypedNames, ReadAsThePersonMeansThem)
{
    const Name_reading reading = Read_thread_name(GetParam().text);
    EXPECT_EQ(names(reading.threads), GetParam().meant);
    // Near names are for text that names no thread, so a successful reading must leave them empty.
    EXPECT_TRUE(reading.nearNames.empty());
}

INSTANTIATE_TEST_SUITE_P(
    AsTyped, TypedNames,
    ::testing::Values(
        Typed{"metric_coarse", "M8", {"M8"}}, Typed{"coarse_with_its_pitch", "M8x1.25", {"M8"}},
        Typed{"metric_fine", "M8x1", {"M8x1"}},
        Typed{"times_sign",
              "M8\xC3\x97"
              "1",
              {"M8x1"}},
        Typed{"lower_case_and_blanks", " m 8 x 1 ", {"M8x1"}},
        Typed{"unified_by_its_count", "1/4-20", {"1/4-20 UNC"}},
        Typed{"unified_by_its_series", "1/4 UNC", {"1/4-20 UNC"}},
        Typed{"fine_by_its_count", "1/4-28", {"1/4-28 UNF"}},
        Typed{"numbered_without_hash", "10-32", {"#10-32 UNF"}},
        Typed{"mixed_number_with_a_blank", "1 1/4 UNC", {"1-1/4-7 UNC"}},
        Typed{"whitworth", "1/2 BSW", {"1/2 BSW"}}, Typed{"pipe_parallel", "G 1/2", {"G 1/2"}},
        Typed{"pipe_either", "1/2 BSP", {"G 1/2", "R 1/2"}},
        Typed{"pipe_taper", "1/2 bspt", {"R 1/2"}}, Typed{"npt", "3/8 NPT", {"3/8 NPT"}},
        Typed{"ba", "2BA", {"2BA"}}, Typed{"ba_with_a_blank", "2 BA", {"2BA"}},
        Typed{"trapezoidal", "Tr10x2", {"Tr10x2"}}, Typed{"acme", "1/2 Acme", {"1/2-10 Acme"}},
        Typed{"model_engineer", "1/4x40 ME", {"1/4x40 ME"}},
        Typed{"module_worm", "Module 1.25", {"module 1.25"}}),
    [](const auto &info) { return std::string(info.param.label); });

TEST(UnknownNames, OfferTheNearestSizesOfTheSameForm)
{
    // ISO 261 gives M7 as a third choice only, which the catalogue leaves out.
    const Name_reading m7 = Read_thread_name("M7");
    EXPECT_FALSE(m7.found());
    // Nearest by size: M6 and M8 are both 1 mm off, and the smaller comes first; M5 is 2 mm off.
    EXPECT_EQ(names(m7.nearNames), (std::vector<std::string>{"M6", "M8", "M5"}));
    EXPECT_EQ(names(Read_thread_name("M13").nearNames),
              (std::vector<std::string>{"M12", "M14", "M10"}));
    EXPECT_EQ(names(Read_thread_name("1/4-21").nearNames).front(), "1/4-20 UNC");
    // Text with no recognisable form has no sizes to be near to, so nothing is offered, and the
    // same goes for an empty box.
    EXPECT_TRUE(Read_thread_name("xyzzy").nearNames.empty());
    EXPECT_TRUE(Read_thread_name("").nearNames.empty());
}

TEST(PitchNames, SmallestThreadFirstWithinHalfAPerMille)
{
    EXPECT_EQ(names(Threads_of_pitch(1.25, true)),
              (std::vector<std::string>{"M8", "M10x1.25", "M12x1.25"}));
    const std::vector<std::string> twenty = names(Threads_of_pitch(20, false));
    // Compares only the first five, in order of diameter; equal diameters, such as the two 1/4
    // inch threads, also have a set order.
    EXPECT_EQ(std::vector<std::string>(twenty.begin(), twenty.begin() + 5),
              (std::vector<std::string>{"1/4-20 UNC", "1/4 BSW", "3/8 BSF", "7/16-20 UNF",
                                        "1/2-20 UNF"}));
    // 25.4 / 1.27 is 20 TPI exactly; 0.04 % off still is, 0.06 % is not.
    EXPECT_EQ(names(Threads_of_pitch(1.27, true)), twenty);
    // The band is 0.05 % to either side: a factor of 1.0004 lies inside it and 1.0006 outside.
    EXPECT_EQ(names(Threads_of_pitch(20 * 1.0004, false)), twenty);
    EXPECT_TRUE(Threads_of_pitch(20 * 1.0006, false).empty());
    // A worm comes after the threads of its lead.
    EXPECT_EQ(names(Threads_of_pitch(3.141592653589793, true)),
              (std::vector<std::string>{"module 1"}));
}

TEST(PitchNames, JoinedUntilTheRoomEndsThenAnEllipsis)
{
    const std::vector<const Thread *> threads = Threads_of_pitch(1.25, true);
    EXPECT_EQ(Joined_names(threads, 100), "M8, M10x1.25, M12x1.25");
    // The full text is 22 characters long: 2 + 2 + 8 + 2 + 8. With room for 21 the last name gives
    // way to an ellipsis.
    EXPECT_EQ(Joined_names(threads, 22), "M8, M10x1.25, M12x1.25");
    EXPECT_EQ(Joined_names(threads, 21), "M8, M10x1.25, \xE2\x80\xA6");
    // The room limits the names and not the ellipsis: "M8" fits in 3, though the text with its
    // separator and ellipsis is 5 characters long. With room for 1 no name fits, and the ellipsis
    // stands alone.
    EXPECT_EQ(Joined_names(threads, 3), "M8, \xE2\x80\xA6");
    EXPECT_EQ(Joined_names(threads, 1), "\xE2\x80\xA6");
    EXPECT_EQ(Joined_names({}, 10), "");
    EXPECT_EQ(Joined_names(threads, 100, "; "), "M8; M10x1.25; M12x1.25");
}

TEST(PitchNames, TaperedThreadsSayTheTopSlidesSetting)
{
    const Taper_setting npt = Taper_of(*Read_thread_name("3/8 NPT").threads.front());
    // The 1 in 16 is on the diameter, so each side leans by 1 in 32. The angle of 1.7899° is 1°
    // and 0.7899 x 60 = 47.4, so 47 minutes.
    EXPECT_EQ(npt.oneIn, 16);
    EXPECT_EQ(npt.degrees, 1);
    EXPECT_EQ(npt.minutes, 47); // atan(1/32) is 1.7899°
    // A parallel thread reports 0, which means no taper to set.
    EXPECT_EQ(Taper_of(*Read_thread_name("G 1/2").threads.front()).oneIn, 0);
}

TEST(Matching, ByNameSeriesOrSizeNotThePartOfALargerSize)
{
    const std::vector<std::string> quarter = names(Threads_matching("1/4"));
    EXPECT_NE(std::find(quarter.begin(), quarter.end(), "1/4-20 UNC"), quarter.end());
    // The text "1/4" also occurs inside "1-1/4-7 UNC", so a plain substring search would return
    // that thread wrongly.
    EXPECT_EQ(std::find(quarter.begin(), quarter.end(), "1-1/4-7 UNC"), quarter.end());
    EXPECT_EQ(names(Threads_matching("1/4 UNC")), (std::vector<std::string>{"1/4-20 UNC"}));
    EXPECT_EQ(Threads_matching("NPT").size(), 13u);
    // An empty search filters nothing and gives the whole catalogue, unlike an empty name in
    // Read_thread_name, which means no thread.
    EXPECT_EQ(Threads_matching("").size(), Catalogue().size());
    EXPECT_TRUE(Threads_matching("nothing like it").empty());
}

} // namespace
} // namespace threads
