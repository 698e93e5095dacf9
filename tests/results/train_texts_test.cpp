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

TEST(TrainValues, TwelveDigitsWithTheRealPitchInMm)
{
    // The doubles give a deviation of 0.12499999999999734.
    EXPECT_EQ(trainValues(kTrain),
              (QStringList{"20.5", "40", "30", "50", "0.99875", "16", "0.125", "1.5875", "false"}));
}

TEST(TrainValues, AnExactTrainHasRatioOneAndNoDeviation)
{
    // 50/60 cuts 1.25 mm on the 1.5 mm lead screw; the doubles miss 1 by a unit in the last place.
    const calculation::Train exact{50, 0, 0, 60, 0.9999999999999998, 20.319999999999997, true};
    EXPECT_EQ(trainValues(exact),
              (QStringList{"50", "0", "0", "60", "1", "20.32", "0", "1.25", "true"}));
}

} // namespace
} // namespace results
