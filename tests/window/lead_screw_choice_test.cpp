// The window and gearcalc take the same lead screw from a gear set, whatever its choice LST and
// its lathe's lead screw hold.
#include "main_window/gears_window.h"

#include "calculation/lathe_fields.h"
#include "storage/gears_table.h"
#include "tests/cli/gearcalc_run.h"
#include "tests/settings/gear_file.h"
#include "tests/window/window_driver.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using windowtest::control;

// Each test writes a gear-set file of its own into a temporary directory and opens a window on it,
// so no row depends on what an earlier one stored.
class LeadScrewChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    void bothProgramsTakeTheSameLeadScrew_data();
    void bothProgramsTakeTheSameLeadScrew();
    void theNextSetWithoutOneTakesItsOwnChoice_data();
    void theNextSetWithoutOneTakesItsOwnChoice();
};

// Pairs every stored choice with every text of the lathe's column, 4 x 6 = 24 rows. The expected
// lead screw is worked out here rather than read from either program, so both are held to the same
// outside value.
void LeadScrewChoiceTest::bothProgramsTakeTheSameLeadScrew_data()
{
    QTest::addColumn<QString>("LST");
    QTest::addColumn<QString>("latheLeadScrew");
    QTest::addColumn<double>("inches"); // 0 where both refuse the set's lathe
    QTest::addColumn<QString>("checked");
    const double metric = calculation::kMetricLeadScrewIn;
    const double inch = calculation::kInchLeadScrewIn;
    // The lathe's column holds another lead screw only; the window's two read as blank there.
    const struct
    {
        const char *column;
        std::optional<double> inches; // none where LST decides
    } columns[] = {{"", std::nullopt}, {"1.5mm", std::nullopt}, {"16tpi", std::nullopt},
                   {"2mm", 2 / 25.4},  {"8tpi", 1.0 / 8},       {"abc", 0.0}};
    // Only "2" is expected to choose the inch screw. "3" and the empty text stand for choices
    // outside the two options, and must fall back to the metric one.
    const struct
    {
        const char *LST;
        bool inch;
    } choices[] = {{"1", false}, {"2", true}, {"3", false}, {"", false}};
    for (const auto &choice : choices) {
        for (const auto &column : columns) {
            // A length in the column wins over LST: "2mm" gives 2 / 25.4, about 0.0787 in, even
            // with LST "2". Where the column gives none, as "1.5mm" does, LST "2" gives the inch
            // screw. The 0.0 of "abc" is a value too, so value_or keeps it and the row expects a
            // refusal.
            const double inches = column.inches.value_or(choice.inch ? inch : metric);
            const QString checked = column.inches ? QStringLiteral("neither")
                                    : choice.inch ? QStringLiteral("tpi")
                                                  : QStringLiteral("mm");
            QTest::addRow("LST '%s', lathe '%s'", choice.LST, column.column)
                << QString::fromLatin1(choice.LST) << QString::fromLatin1(column.column) << inches
                << checked;
        }
    }
}

void LeadScrewChoiceTest::bothProgramsTakeTheSameLeadScrew()
{
    QFETCH(QString, LST);
    QFETCH(QString, latheLeadScrew);
    QFETCH(double, inches);
    QFETCH(QString, checked);
    QTemporaryDir store;
    const QString path = store.filePath(QStringLiteral("gearset.sqlite"));
    QStringList set = storage::initialSetTexts();
    // The lead-screw choice is stored at this index of the set's texts, while the lathe's own lead
    // screw has a field that setFieldOf finds. The two are set apart so that a row can make them
    // disagree.
    set[storage::kGearFieldCount + 1] = LST;
    set[storage::setFieldOf(calculation::Lathe_field::LeadScrew)] = latheLeadScrew;
    gearfile::write(path, {set});

    // gearcalc runs before the window opens the file, so its answer comes from the set exactly as
    // written above.
    const cli::test_support::Outcome gearcalc =
        cli::test_support::runCommand({"--pitch", "1.5", "--format", "csv"}, path);
    // The window is declared after the store and so destroyed before it, while the directory its
    // files lie in still exists.
    main_window::GearsWindow window(path, store.filePath(QStringLiteral("gears.conf")));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // "neither" needs both options unchecked; one left checked from a default would show here as
    // "mm" or "tpi".
    const QString shown = control<QRadioButton>(window, "mm")->isChecked()    ? "mm"
                          : control<QRadioButton>(window, "tpi")->isChecked() ? "tpi"
                                                                              : "neither";
    QCOMPARE(shown, checked);
    auto *pitch = control<QLineEdit>(window, "Pitch");
    QTest::keyClicks(pitch, "1.5");
    QTest::mouseClick(control<QPushButton>(window, "Calcul"), Qt::LeftButton);

    // 0 marks a refusal and is no length. gearcalc must exit with 2 and name the lead screw, the
    // window must raise its message, and there is then no train to compare.
    if (inches == 0) {
        QCOMPARE(gearcalc.status, 2);
        QVERIFY2(gearcalc.err.contains("lead screw"), qPrintable(gearcalc.err));
        QVERIFY(window.findChild<QMessageBox *>(QStringLiteral("inputError")));
        return;
    }
    QCOMPARE(gearcalc.status, 0);
    QCOMPARE(window.calculationState().Lead_screw_in, inches);
    // The first train differs from one lead screw to another.
    const QStringList first = gearcalc.out.split(u'\n').value(1).split(u',');
    // The second line of the CSV is set against the grid's first row. mid(1, 4) skips the first
    // column of both and compares the next four.
    QCOMPARE(windowtest::rowTexts(window, 0).mid(1, 4), first.mid(1, 4));
}

void LeadScrewChoiceTest::theNextSetWithoutOneTakesItsOwnChoice_data()
{
    QTest::addColumn<QString>("LST");
    QTest::addColumn<QString>("checked");
    QTest::newRow("metric") << "1"
                            << "mm";
    QTest::newRow("inch") << "2"
                          << "tpi";
}

// After a set whose lathe has another lead screw, neither option is checked; the next set,
// without one, checks the option its choice stores.
void LeadScrewChoiceTest::theNextSetWithoutOneTakesItsOwnChoice()
{
    QFETCH(QString, LST);
    QFETCH(QString, checked);
    QTemporaryDir store;
    const QString path = store.filePath(QStringLiteral("gearset.sqlite"));
    QStringList other = storage::initialSetTexts();
    other[storage::setFieldOf(calculation::Lathe_field::LeadScrew)] = "2mm";
    QStringList next = storage::initialSetTexts();
    next[storage::kGearFieldCount + 1] = LST;
    // The order matters: the window opens on the first set, and the click on "next" below brings
    // the second.
    gearfile::write(path, {other, next});
    main_window::GearsWindow window(path, store.filePath(QStringLiteral("gears.conf")));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Both options must start unchecked; otherwise the last check could pass on an option that the
    // move never touched.
    QVERIFY(!control<QRadioButton>(window, "mm")->isChecked());
    QVERIFY(!control<QRadioButton>(window, "tpi")->isChecked());
    control<QWidget>(window, "Data1")->findChild<QAbstractButton *>("next")->click();
    QVERIFY(control<QRadioButton>(window, checked)->isChecked());
}

QTEST_MAIN(LeadScrewChoiceTest)
#include "lead_screw_choice_test.moc"
