// The train card names the threads of its pitch, says a taper, and says what to do with the
// half-nut: on a card shown as the grid and the chart show it, with the lathe's dial typed.
#include "calculation/lathe_fields.h"
#include "train_card/card_lathe.h"
#include "train_card/card_texts.h"
#include "train_card/train_card.h"
#include "window_shared/caption_language.h"

#include <QLabel>
#include <QTest>

#include <memory>

// Lets a train travel in a data column and come back through QFETCH; the macro has to stand at
// global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(calculation::Train)

namespace {

// The gear set's lathe texts, in the order of calculation::Lathe_field, with its dial.
QStringList latheWithDial(const QString &teeth, const QString &marks)
{
    // Each text starts empty, so the lathe has no distance or slot and nothing but its dial can
    // affect the half-nut line.
    QStringList texts(calculation::kLatheFieldCount, QString());
    texts[int(calculation::Lathe_field::DialTeeth)] = teeth;
    texts[int(calculation::Lathe_field::DialMarks)] = marks;
    return texts;
}

// On the 8 TPI lead screw: a short form's ratio is A/D turns of the screw a turn.
calculation::Train shortForm(double A, double D, bool exact = true)
{
    // B and C at 0 make it a two-gear train. The ratio stays 1 and the real pitch 0 whatever the
    // gears, so the expected texts hold only if the card works from the teeth: 32/40 must count as
    // 0.8, not as 1.
    return {A, 0, 0, D, 1, 0, exact};
}

} // namespace

class CardThreadsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void halfNutOfTheWorkedExamples_data();
    void halfNutOfTheWorkedExamples();
    void namesTheThreadsOfThePitch_data();
    void namesTheThreadsOfThePitch();
    void aTaperedThreadSaysHowToSetTheTopSlide();

private:
    // Gives null for a name the card lacks, and the callers dereference it at once, so a renamed
    // label crashes the test instead of failing it.
    QLabel *line(const char *name) const { return m_card->findChild<QLabel *>(name); }
    void show(const calculation::Train &train, double pitch, bool metric);

    // Both are replaced by init() before each data row, so no lathe, train or text carries over
    // from one row to the next.
    std::unique_ptr<QWidget> m_window;
    train_card::TrainCard *m_card = nullptr;
};

void CardThreadsTest::init()
{
    // The language is shared by the whole program and the taper test leaves it in French; without
    // this line later tests would depend on their order.
    window_shared::setCaptionLanguage(window_shared::Language::English);
    m_window = std::make_unique<QWidget>();
    m_card = new train_card::TrainCard(*m_window);
}

void CardThreadsTest::show(const calculation::Train &train, double pitch, bool metric)
{
    // The same list as in the page built by the half-nut test; the two must stay alike for their
    // texts to be comparable.
    const calculation::Gear_list gears{20, 32, 40, 46, 50, 80, 127};
    m_card->showTrain(train_card::CardSource{train, 1, gears, 1, pitch, metric, "/inch"}, 1);
}

// The 8 TPI lead screw, a 16-tooth dial of 8 marks, and the gears 20, 32, 40, 46, 50, 80, 127.
void CardThreadsTest::halfNutOfTheWorkedExamples_data()
{
    QTest::addColumn<calculation::Train>("train");
    QTest::addColumn<double>("pitch");
    QTest::addColumn<bool>("metric");
    QTest::addColumn<QStringList>("lathe");
    QTest::addColumn<QString>("halfNut");
    // With 16 teeth and 8 marks, one mark is 2 turns of the screw. At 16 TPI, 20/40 turns the
    // screw half a turn for each turn of the spindle, so one mark is 2 / 0.5 = 4 spindle turns, a
    // whole number, and every mark serves.
    const QStringList dial = latheWithDial("16", "8");
    const QStringList noDial = latheWithDial("", "");
    QTest::newRow("16 TPI: any mark")
        << shortForm(20, 40) << 16.0 << false << dial
        << "Half-nut: it may be opened between passes and closed again on any mark of the "
           "threading dial.";
    // 32/40 turns the screw 0.8 of a turn: 16 x 2 / (8 x 0.8) is whole first for 2 marks.
    QTest::newRow("10 TPI: every 2nd mark")
        << shortForm(32, 40) << 10.0 << false << dial
        << "Half-nut: it may be opened between passes and closed again once every 2 marks of the "
           "threading dial, counted from the mark it was first closed on.";
    // The screw turns 32/46 for each spindle turn, so k marks are 2k x 46/32 = 23k/8 spindle
    // turns: whole first at k = 8, a full round of the dial.
    QTest::newRow("11.5 TPI: every 8th, the same mark")
        << shortForm(32, 46) << 11.5 << false << dial
        << "Half-nut: it may be opened between passes and closed again only on the mark of the "
           "threading dial it was first closed on, once every 8 marks.";
    // Here k marks are 2k x 127/50 = 127k/25 spindle turns, whole first at 25 marks, which is
    // beyond the 8 of the dial.
    QTest::newRow("1.25 mm through 127: stays closed")
        << shortForm(50, 127) << 1.25 << true << dial
        << "Half-nut: keep it closed from the first pass to the last, as no mark of the threading "
           "dial brings the tool back into its groove; bring the carriage back by running the "
           "spindle in reverse.";
    QTest::newRow("no dial, 127: stays closed")
        << shortForm(50, 127) << 1.25 << true << noDial
        << "Half-nut: keep it closed from the first pass to the last, as this train's ratio holds "
           "the factor 127 or is not exact; bring the carriage back by running the spindle in "
           "reverse.";
    // These gears hold no factor 127, so the flag for an inexact train has to bring the same
    // advice on its own.
    QTest::newRow("no dial, not exact: stays closed")
        << shortForm(20, 46, false) << 18.4 << false << noDial
        << "Half-nut: keep it closed from the first pass to the last, as this train's ratio holds "
           "the factor 127 or is not exact; bring the carriage back by running the spindle in "
           "reverse.";
    QTest::newRow("no dial, inch on inch: a dial would serve")
        << shortForm(20, 40) << 16.0 << false << noDial
        << "Half-nut: some marks of a threading dial would let it be opened between passes; enter "
           "the dial's teeth and marks in the lathe dialog to know which.";
    // A dial needs both halves: the teeth alone are no dial yet.
    QTest::newRow("teeth without marks: no dial")
        << shortForm(20, 40) << 16.0 << false << latheWithDial("16", "")
        << "Half-nut: some marks of a threading dial would let it be opened between passes; enter "
           "the dial's teeth and marks in the lathe dialog to know which.";
}

void CardThreadsTest::halfNutOfTheWorkedExamples()
{
    QFETCH(calculation::Train, train);
    QFETCH(double, pitch);
    QFETCH(bool, metric);
    QFETCH(QStringList, lathe);
    QFETCH(QString, halfNut);
    // The lathe is given before the train, and the card must combine them when it shows the train.
    m_card->setLathe(lathe);
    show(train, pitch, metric);
    QCOMPARE(line("Card_half_nut")->text(), halfNut);
    // The page says the same.
    const calculation::Gear_list gears{20, 32, 40, 46, 50, 80, 127};
    // Built without the widget, from the same lathe texts, so a difference between the card on
    // screen and its page shows up here.
    const train_card::CardPage page = train_card::cardPage(
        {train, 1, gears, 1, pitch, metric, "/inch"}, train_card::cardGeometry(lathe));
    QCOMPARE(page.texts.halfNut, halfNut);
}

void CardThreadsTest::namesTheThreadsOfThePitch_data()
{
    QTest::addColumn<double>("pitch");
    QTest::addColumn<bool>("metric");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("names");
    QTest::newRow("1.25 mm") << 1.25 << true
                             << "1.25 mm (M8, M10x1.25, M12x1.25): 20 / 40 (two gears)"
                             << "Standard threads of this pitch: M8, M10x1.25, M12x1.25";
    // Within 0.05 %: the BSW, BSF and UNF sizes of 20 TPI too; the title has room for two, the
    // line for five.
    QTest::newRow("20 tpi") << 20.0 << false
                            << QString::fromUtf8(
                                   "20 /inch (1/4-20 UNC, 1/4 BSW, …): 20 / 40 (two gears)")
                            << QString::fromUtf8("Standard threads of this pitch: 1/4-20 UNC, "
                                                 "1/4 BSW, 3/8 BSF, 7/16-20 UNF, 1/2-20 UNF, …");
    // An empty text for the names also stands for a hidden line: the test compares the line's
    // visibility with whether names are expected.
    QTest::newRow("no standard thread") << 1.3 << true << "1.3 mm: 20 / 40 (two gears)"
                                        << "";
}

void CardThreadsTest::namesTheThreadsOfThePitch()
{
    QFETCH(double, pitch);
    QFETCH(bool, metric);
    QFETCH(QString, title);
    QFETCH(QString, names);
    show(shortForm(20, 40), pitch, metric);
    QCOMPARE(m_card->windowTitle(), title);
    QCOMPARE(line("Card_threads")->text(), names);
    // isVisibleTo asks whether the line would show if the card did, which works here although the
    // card's window is never shown.
    QCOMPARE(line("Card_threads")->isVisibleTo(m_card), !names.isEmpty());
    QVERIFY(!line("Card_taper")->isVisibleTo(m_card));
}

// 14 TPI is the pitch of the 1/2 and 3/4 pipe threads, parallel and tapered.
void CardThreadsTest::aTaperedThreadSaysHowToSetTheTopSlide()
{
    show(shortForm(20, 40), 14, false);
    const QString taper = line("Card_taper")->text();
    QVERIFY(line("Card_taper")->isVisibleTo(m_card));
    // A taper of 1 in 16 on the diameter is 1 in 32 on the radius, and the angle whose tangent is
    // 1/32 is 1.79 degrees, or 1° 47′.
    QVERIFY2(taper.endsWith(
                 QString::fromUtf8("taper 1 in 16 on the diameter: set the top slide to 1° 47′")),
             qPrintable(taper));
    QVERIFY2(taper.contains("R 1/2") && taper.contains("NPT"), qPrintable(taper));
    // The parallel pipe thread has the same pitch but no taper, so it must stay out of this line.
    QVERIFY2(!taper.contains("G 1/2"), qPrintable(taper));
    window_shared::setCaptionLanguage(window_shared::Language::French);
    // The open card has to rewrite its texts for the train it already holds; no train is shown
    // again after the switch.
    m_card->retranslate();
    QVERIFY2(line("Card_taper")->text().contains(QString::fromUtf8("inclinez le petit chariot")),
             qPrintable(line("Card_taper")->text()));
}

QTEST_MAIN(CardThreadsTest)
#include "card_threads_test.moc"
