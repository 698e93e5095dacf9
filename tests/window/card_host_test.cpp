// The train card opens beside the window once, clear of the grid and the pitch box, and stays
// where the user moves it.
#include "main_window/card_host.h"
#include "main_window/shown_results.h"
#include "settings/preferences.h"
#include "tests/window/built_controls.h"
#include "train_card/train_card.h"
#include "window_layout/layout_zoom.h"
#include "window_layout/shape_widget.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

namespace {

// Members are built in the order they stand, after the base's window, controls, grid, model and
// inputs: zoom needs preferences, and host needs both zoom and shown, so they can't be reordered.
struct Hosted : windowtest::BuiltControls
{
    Hosted()
    {
        // The screw and the pitch go in first because the calculation reads them through inputs,
        // and its result is dereferenced unchecked: they must make a valid request.
        controls.Metr->setChecked(true);
        controls.Pitch->setText(QStringLiteral("1.5"));
        const calculation::Calculation_inputs calculated = *inputs.calculationInputs().value;
        // The grid and the shown results are given the same inputs, so that a card opened on a
        // slot finds the train of the calculation the window displays.
        grid.Show_results(calculation::Run_calculation(calculated), 1);
        shown.calculated(calculated, calculation::kMetricLeadScrew, {});
        window.show();
    }

    QRect onScreen(const QWidget *control) const
    {
        // A control's geometry is relative to its parent, so this mapping holds for direct
        // children of the window.
        return QRect(window.mapToGlobal(control->geometry().topLeft()), control->size());
    }

    settings::Preferences preferences{QString()};
    window_layout::LayoutZoom zoom{&window, {}, {}, preferences};
    main_window::ShownResults shown{window, controls, grid, model, inputs};
    main_window::CardHost host{window, controls, zoom, grid, shown};
};

} // namespace

class CardHostTest : public QObject
{
    Q_OBJECT

private slots:
    void keepsTheGridThePitchBoxAndTheStartsClear()
    {
        Hosted hosted;
        const QList<QRect> clear = hosted.host.keepsClear();
        // The order is fixed: first the grid, then the pitch box, then the starts with their
        // captions.
        QCOMPARE(clear.size(), 3);
        for (const auto &row : hosted.controls.rows)
            for (const QLineEdit *box : row)
                QVERIFY(clear[0].contains(hosted.onScreen(box)));
        QVERIFY(clear[0].contains(hosted.onScreen(hosted.controls.VScroll1)));
        QVERIFY(clear[0].contains(hosted.onScreen(hosted.controls.temoin_OK)));
        QVERIFY(!clear[0].intersects(hosted.onScreen(hosted.controls.Starts)));
        QCOMPARE(clear[1], hosted.onScreen(hosted.controls.Pitch));
        for (const QWidget *starts : std::initializer_list<const QWidget *>{
                 hosted.controls.Starts_caption, hosted.controls.Starts,
                 hosted.controls.Starts_lead})
            QVERIFY(clear[2].contains(hosted.onScreen(starts)));
    }

    void opensOnceBesideTheWindowThenStaysWhereMoved()
    {
        Hosted hosted;
        QVERIFY(!hosted.host.card());
        QVERIFY(hosted.grid.state().results.slot(0).isFilled());
        hosted.host.open(0, hosted.model.shownLatheTexts());
        train_card::TrainCard *card = hosted.host.card();
        QVERIFY(card && card->isVisible());
        // The odd offset makes the last comparison tell a kept position from one worked out again.
        const QPoint moved = card->pos() + QPoint(7, 5);
        card->move(moved);
        // Closing must only hide the card: the next open has to return this same pointer.
        card->close();
        hosted.host.open(1, hosted.model.shownLatheTexts());
        QCOMPARE(hosted.host.card(), card);
        QVERIFY(card->isVisible());
        QCOMPARE(card->pos(), moved);
    }
};

QTEST_MAIN(CardHostTest)
#include "card_host_test.moc"
