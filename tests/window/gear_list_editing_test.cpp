/*
 * Clicks the Mod_gear and Mod_fin buttons in turn and checks that the gear boxes are all writable
 * after the one, all read-only after the other, and that their texts stay untouched.
 */
#include "tests/settings/bound_controls.h"

#include <QTest>

class GearListEditingTest : public QObject
{
    Q_OBJECT

private slots:
    void modGearUnlocksAndModFinLocksAllBoxes();
};

void GearListEditingTest::modGearUnlocksAndModFinLocksAllBoxes()
{
    BoundControls controls;
    const auto boxTexts = [&] {
        QStringList texts;
        for (const QLineEdit *box : controls.gearBoxes)
            texts << box->text();
        return texts;
    };
    const QStringList texts = boxTexts();
    const auto lockedBoxes = [&] {
        int locked = 0;
        // isReadOnly() counts as 0 or 1, so a sum of 0 means every box is open and
        // storage::kGearFieldCount every box locked.
        for (const QLineEdit *box : controls.gearBoxes)
            locked += box->isReadOnly();
        return locked;
    };

    // Only the command that changes the state can be given.
    QVERIFY(controls.Mod_gear->isEnabled());
    QVERIFY(!controls.Mod_fin->isEnabled());
    // The second click meets a button that the first one disabled, and must leave the state as it
    // is.
    for (int click = 0; click < 2; ++click) {
        controls.Mod_gear->click();
        QCOMPARE(lockedBoxes(), 0);
        QVERIFY(!controls.Mod_gear->isEnabled());
        QVERIFY(controls.Mod_fin->isEnabled());
    }
    for (int click = 0; click < 2; ++click) {
        controls.Mod_fin->click();
        QCOMPARE(lockedBoxes(), storage::kGearFieldCount);
        QVERIFY(controls.Mod_gear->isEnabled());
        QVERIFY(!controls.Mod_fin->isEnabled());
    }
    QCOMPARE(boxTexts(), texts);
}

QTEST_MAIN(GearListEditingTest)
#include "gear_list_editing_test.moc"
