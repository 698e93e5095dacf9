/*
 * Checks how textsToGearList() turns typed texts into a gear list, or reports the first text it
 * cannot read together with its position and the kind of error.
 */
#include "results/gear_texts.h"

#include <gtest/gtest.h>

namespace results {
namespace {

TEST(TextsToGearList, FillsTheSlotsInOrderAndLeavesTheRestEmpty)
{
    // The blank text keeps its place, so slot 1 stays 0 and the next gear lands in slot 2. A
    // decimal comma is read even in the C locale.
    const GearListConversion read = textsToGearList(
        {QStringLiteral("20"), QStringLiteral(" "), QStringLiteral("20,5"), QStringLiteral("127")},
        QLocale::c());
    ASSERT_TRUE(read.ok());
    calculation::Gear_list expected{};
    expected[0] = 20;
    expected[2] = 20.5;
    expected[3] = 127;
    EXPECT_EQ(read.gears, expected);
}

TEST(TextsToGearList, NamesTheFirstTextThatIsNoToothCount)
{
    const GearListConversion read = textsToGearList(
        {QStringLiteral("20"), QStringLiteral("-40"), QStringLiteral("x")}, QLocale::c());
    ASSERT_FALSE(read.ok());
    // Positions count from 1, and the later "x" goes unreported.
    EXPECT_EQ(read.error->position, 2);
    EXPECT_EQ(read.error->text, QStringLiteral("-40"));
    EXPECT_EQ(read.error->error, NumberError::NegativeToothCount);
}

TEST(TextsToGearList, ReadsInTheUserLocale)
{
    const QLocale german(QStringLiteral("de_DE"));
    // German groups thousands with a dot, yet the grouped number is expected to be refused, not
    // read as 1000.5.
    const GearListConversion read =
        textsToGearList({QStringLiteral("1.000,5"), QStringLiteral("30")}, german);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error->position, 1);
    EXPECT_EQ(read.error->error, NumberError::NotANumber);
}

TEST(TextsToGearList, ReadsNoTextPastTheLastSlot)
{
    QStringList texts(calculation::kGearSlots, QStringLiteral("40"));
    // One text more than there are slots; if it were read, it would be an error.
    texts << QStringLiteral("not read");
    const GearListConversion read = textsToGearList(texts, QLocale::c());
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.gears.back(), 40);
}

} // namespace
} // namespace results
