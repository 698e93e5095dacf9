// The window's inputs as the calculation and the chart take them, and each refusal in the order
// the window says it.
#include "tests/window/built_controls.h"

#include "chart_dialog/chart_texts.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using calculation::Lathe_field;

// Each test builds its own BuiltControls, sets the model's texts and the controls directly, and
// then asks built.inputs what it reads from them. A fresh set for each test keeps a checked option
// or a typed text from reaching the next one.
class WindowInputsTest : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs this once and then calls refusesTheFirstWrongInput for each row. The rows before
    // the last leave the later inputs wrong too, so the expected text is named only if the checks
    // run in the order gear, lathe, pitch, starts.
    void refusesTheFirstWrongInput_data()
    {
        QTest::addColumn<QString>("gear");
        QTest::addColumn<QString>("leadScrew");
        QTest::addColumn<QString>("pitch");
        QTest::addColumn<QString>("starts");
        QTest::addColumn<QString>("named");
        QTest::newRow("a gear before all else") << "x20"
                                                << "2.5"
                                                << "0"
                                                << "0"
                                                << "x20";
        QTest::newRow("the lathe before the pitch") << "20"
                                                    << "2.5"
                                                    << "0"
                                                    << "0"
                                                    << "2.5";
        // The pitch is -3 rather than 0 because the starts are 0 here, and a refusal naming 0
        // could not tell the two apart. The empty lead screw passes, so a lathe need not have one
        // of its own.
        QTest::newRow("the pitch before the starts") << "20"
                                                     << ""
                                                     << "-3"
                                                     << "0"
                                                     << "-3";
        // A pitch of 1.25 passes, while 1.5 starts do not. The text 1.25 does not contain 1.5, so
        // a refusal of the pitch could not match by chance.
        QTest::newRow("the starts last") << "20"
                                         << ""
                                         << "1.25"
                                         << "1.5"
                                         << "1.5";
    }
    void refusesTheFirstWrongInput()
    {
        QFETCH(QString, gear);
        QFETCH(QString, leadScrew);
        QFETCH(QString, pitch);
        QFETCH(QString, starts);
        QFETCH(QString, named);
        windowtest::BuiltControls built;
        built.model.setGearText(3, gear);
        built.model.setLatheText(Lathe_field::LeadScrew, leadScrew);
        built.controls.Metr->setChecked(true);
        built.controls.Pitch->setText(pitch);
        built.controls.Starts->setText(starts);
        const auto read = built.inputs.calculationInputs();
        QVERIFY(!read.value);
        // The text need only contain the wrong input, so the wording around it can change without
        // breaking the test.
        QVERIFY2(read.refusal.text.contains(named), qPrintable(read.refusal.text));
    }

    // With Impe checked, pitch 20 must come back as 20 and pitchIsMetric as false: the number is
    // passed on unconverted, with its unit beside it.
    void readsWhatTheCalculationTakes()
    {
        windowtest::BuiltControls built;
        built.controls.Impe->setChecked(true);
        built.controls.tpi->setChecked(true);
        built.controls.Pitch->setText(QStringLiteral("20"));
        built.controls.Starts->setText(QStringLiteral("2"));
        built.model.setGearText(0, QStringLiteral("127"));
        const auto read = built.inputs.calculationInputs();
        QVERIFY(read.value);
        QCOMPARE(read.value->pitch, 20.0);
        QVERIFY(!read.value->pitchIsMetric);
        QCOMPARE(read.value->starts, 2.0);
        QCOMPARE(read.value->gears[0], 127.0);
        QCOMPARE(read.value->leadScrewIn, calculation::kInchLeadScrewIn);
        QVERIFY(read.value->exact);
        QCOMPARE(built.inputs.startsLeadText().has_value(), true);
    }

    // The lathe's own lead screw counts whatever the options say; either option is named by
    // its caption, any other by its value.
    void theLathesLeadScrewTakesThePlaceOfTheOptions()
    {
        windowtest::BuiltControls built;
        // A caption set here shows that leadScrew reads the button's text as it stands, not a
        // fixed wording.
        built.controls.tpi->setText(QStringLiteral("16 Tpi"));
        built.controls.mm->setChecked(true);
        QCOMPARE(built.inputs.leadScrew().caption, built.controls.mm->text());
        built.controls.tpi->setChecked(true);
        QCOMPARE(built.inputs.leadScrew().inches, calculation::kInchLeadScrewIn);
        QCOMPARE(built.inputs.leadScrew().caption, QStringLiteral("16 Tpi"));
        // The tpi option is still checked, so this shows the lathe's text winning over it: 2 /
        // 25.4 is about 0.0787 in.
        built.model.setLatheText(Lathe_field::LeadScrew, QStringLiteral("2mm"));
        QCOMPARE(built.inputs.leadScrew().inches, 2.0 / 25.4);
        QVERIFY(built.inputs.leadScrew().caption.contains(QLatin1Char('2')));
    }

    void theOptionsStandUncheckedForAnotherLeadScrew()
    {
        windowtest::BuiltControls built;
        built.model.setLatheText(Lathe_field::LeadScrew, QStringLiteral("2mm"));
        built.inputs.showLatheLeadScrew();
        QVERIFY(!built.controls.mm->isChecked());
        QVERIFY(!built.controls.tpi->isChecked());
        // isHidden reads the control's own hidden state, which is meaningful even while its window
        // is not shown; isVisible would be false then.
        QVERIFY(!built.controls.LSP_other->isHidden());
        // The stored choice comes back with a set that has none of its own.
        built.model.setChoiceText(settings::Choice::LeadScrew, QStringLiteral("2"));
        built.model.setLatheText(Lathe_field::LeadScrew, {});
        built.inputs.showLatheLeadScrew();
        QVERIFY(built.controls.tpi->isChecked());
        QVERIFY(built.controls.LSP_other->isHidden());
    }

    // With the name alone chartSource still gives a value, and just its lathe is absent.
    void theChartNamesTheLatheOnlyWithADistance()
    {
        windowtest::BuiltControls built;
        built.model.setLatheText(Lathe_field::Name, QStringLiteral("Bench"));
        QVERIFY(!built.inputs.chartSource().value->lathe);
        built.model.setLatheText(Lathe_field::Distance, QStringLiteral("95"));
        const auto source = built.inputs.chartSource();
        QVERIFY(source.value->lathe);
        QCOMPARE(source.value->lathe->geometry.distance, std::optional<double>(95));
    }
};

// The tests need a QApplication for their widgets, which this main creates. The .moc include below
// it is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(WindowInputsTest)
#include "window_inputs_test.moc"
