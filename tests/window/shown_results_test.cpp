// The lines around the results on view: why no train shows, and a stale grid dimmed with what
// it still shows.
#include "main_window/shown_results.h"
#include "tests/window/built_controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// The 1.5 mm pitch set here is the value that the stale-grid test later looks for in the Shown_for
// text, so the two must change together.
calculation::Calculation_inputs someInputs()
{
    calculation::Calculation_inputs inputs;
    inputs.pitch = 1.5;
    inputs.pitchIsMetric = true;
    return inputs;
}

// The base class is built before the members, so window, controls, grid, model and inputs already
// exist when the ShownResults is constructed from them.
struct Shown : windowtest::BuiltControls
{
    main_window::ShownResults shown{window, controls, grid, model, inputs};

    // A calculation that counted found trains in the band, and unmounted left out.
    void calculated(std::size_t found, std::size_t unmounted)
    {
        calculation::Calculation_state state;
        state.Result_count = found;
        state.unmountedTrains = unmounted;
        // The state goes only to the grid; the call after it passes inputs, screw and name, so the
        // counts can reach ShownResults only by way of the grid. Keep this order.
        grid.Show_results(state, 1);
        shown.calculated(someInputs(), calculation::kMetricLeadScrew, QStringLiteral("Bench"));
    }
};

} // namespace

class ShownResultsTest : public QObject
{
    Q_OBJECT

private slots:
    void neverSaysBothWhyNoTrainShows_data()
    {
        QTest::addColumn<bool>("calculated");
        QTest::addColumn<int>("found");
        QTest::addColumn<int>("unmounted");
        QTest::addColumn<bool>("noTrain");
        QTest::addColumn<bool>("notMounting");
        QTest::newRow("before any calculation") << false << 0 << 0 << false << false;
        QTest::newRow("trains found") << true << 12 << 0 << false << false;
        QTest::newRow("none in the band") << true << 0 << 0 << true << false;
        // Nothing is found here, yet the unmounted trains are the reason given: with 0 found and 3
        // unmounted only the Unmounted line may show.
        QTest::newRow("all in the band unmounted") << true << 0 << 3 << false << true;
        QTest::newRow("some unmounted") << true << 5 << 2 << false << true;
    }
    void neverSaysBothWhyNoTrainShows()
    {
        QFETCH(bool, calculated);
        QFETCH(int, found);
        QFETCH(int, unmounted);
        QFETCH(bool, noTrain);
        QFETCH(bool, notMounting);
        Shown shown;
        if (calculated)
            shown.calculated(std::size_t(found), std::size_t(unmounted));
        shown.shown.showWhyNoTrain();
        // isHidden() reads the control's own state, so the check does not depend on the window
        // being on screen, as isVisible() would.
        QCOMPARE(!shown.controls.No_result->isHidden(), noTrain);
        QCOMPARE(!shown.controls.Unmounted->isHidden(), notMounting);
        if (notMounting)
            QVERIFY(shown.controls.Unmounted->text().contains(QString::number(unmounted)));
    }

    void aStaleGridIsDimmedAndSaysWhatItShows()
    {
        Shown shown;
        const QLineEdit *box = shown.controls.rows[4][1];
        const QColor normal = box->palette().color(QPalette::Text);
        const QColor dimmed = shown.window.palette().color(QPalette::Disabled, QPalette::Text);
        // If the palette drew enabled and disabled text alike, the colour comparisons below would
        // prove nothing.
        QVERIFY(normal != dimmed);
        // Before a calculation there is nothing on view to be stale, so the same call that dims
        // the grid further down must leave it as it is.
        shown.shown.showStale(true);
        QCOMPARE(box->palette().color(QPalette::Text), normal);
        QVERIFY(shown.controls.Shown_for->isHidden());

        shown.calculated(12, 0);
        shown.shown.showStale(true);
        QCOMPARE(box->palette().color(QPalette::Text), dimmed);
        QVERIFY(!shown.controls.Shown_for->isHidden());
        QVERIFY(shown.controls.Shown_for->text().contains(QStringLiteral("1.5")));

        shown.shown.showStale(false);
        QCOMPARE(box->palette().color(QPalette::Text), normal);
        QVERIFY(shown.controls.Shown_for->isHidden());
    }
};

QTEST_MAIN(ShownResultsTest)
#include "shown_results_test.moc"
