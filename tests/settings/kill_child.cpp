// Test helper: binds bare controls to the gear-set file named on the command line, then writes
// 1, 2, 3, ... into the first gear, printing each number once the model holds it, until killed.
// Given a preferences file too, it instead keeps the train card's five values there, blanks
// them in the lathe and moves them back, printing the number of each round done.
#include "settings/card_geometry_move.h"
#include "tests/settings/bound_controls.h"
#include "tests/settings/card_values.h"

#include <QApplication>

#include <cstdio>

namespace {

const QStringList kCardValues{"1.25", "112.5", "40", "90", "50"};

void moveOverAndOver(BoundControls &controls, const QString &preferencesPath)
{
    settings::Preferences preferences(preferencesPath);
    for (int i = 1; i <= 100000; ++i) {
        for (std::size_t v = 0; v < cardvalues::kValues.size(); ++v)
            preferences.setText(cardvalues::kValues[v].first, kCardValues[int(v)]);
        for (const auto &value : cardvalues::kValues)
            controls.model.setLatheText(value.second, {});
        settings::moveCardGeometry(preferences, controls.model, controls.binding);
        std::printf("%d\n", i);
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2 && argc != 3)
        return 2;
    BoundControls controls;
    if (controls.startUp(QString::fromLocal8Bit(argv[1])))
        return 1;
    if (argc == 3) {
        moveOverAndOver(controls, QString::fromLocal8Bit(argv[2]));
        return 0;
    }
    // Bounded, so that a test that dies before killing this leaves no endless process.
    for (int i = 1; i <= 100000; ++i) {
        controls.model.setGearText(0, QString::number(i));
        std::printf("%d\n", i);
        std::fflush(stdout);
    }
    return 0;
}
