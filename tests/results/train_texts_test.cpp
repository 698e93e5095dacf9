/*
 * Checks the two text forms of a gear train: one follows the locale and the chosen pitch unit, the
 * other is in full precision with the pitch in mm.
 */
#include "results/train_texts.h"

#include <gtest/gtest.h>

namespace results {
namespace {

// A train that cuts 16 TPI where the wanted pitch is 0.125 % finer.
const calculation::Train kTrain{20.5, 40, 30, 50, 0.99875, 16, false};

TEST(TrainTexts, GridFormatsInTheLocaleAndTheUnitOfThePitch)
{
    const TrainTexts c = trainTexts(kTrain, true, QLocale::c());
    // The deviation is (1 - 0.99875) * 100 = 0.125 and the pitch 25.4 / 16 = 1.5875.
    EXPECT_EQ(c, (TrainTexts{"20.5", "40", "30", "50", "0.12500%", "1.5875"}));
    const TrainTexts french = trainTexts(kTrain, false, QLocale(QStringLiteral("fr_FR")));
    EXPECT_EQ(french, (TrainTexts{"20,5", "40", "30", "50", "0,12500%", "16"}));
}

TEST(TrainValues, EveryValueInFullWithTheRealPitchInMm)
{
    calculation::Train exact = kTrain;
    exact.exact = true;
    // The exact flag is the last value.
    EXPECT_EQ(trainValues(kTrain).last(), QStringLiteral("false"));
    EXPECT_EQ(trainValues(exact), (QStringList{"20.5", "40", "30", "50", "0.99875", "16",
                                               "0.12499999999999734", "1.5875", "true"}));
}

} // namespace
} // namespace results
