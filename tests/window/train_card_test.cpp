// Opens the train card from the window as a user would, and reads its parts by object name.
#include "main_window/gears_window.h"
#include "train_card/train_card.h"
#include "train_card/card_lathe.h"
#include "train_card/card_painting.h"
#include "train_card/card_placement.h"
#include "results/gear_texts.h"
#include "storage/gears_table.h"

#include <QApplication>

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Every test gets its own window on an empty store from init(). One group of tests drives that
// window with clicks and keys and reads the card's controls; the other calls cardPage(),
// cardPlace() or layOutDrawing() directly with hand-made input, where exact texts and places can
// be stated without a search for trains.
class TrainCardTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void builtOnlyOnFirstUse();
    void clickOnAFilledRowOpensIt();
    void returnInTheGridOrOnTheBarOpensRow1_data();
    void returnInTheGridOrOnTheBarOpensRow1();
    void followsTheRowLastClicked();
    void followsTheNextCalculation();
    void captionsFollowTheLanguage();
    void savesAPdfAndSaysAFailedWrite();
    void stepUpTrainsSayHowFastTheLeadScrewTurns_data();
    void stepUpTrainsSayHowFastTheLeadScrewTurns();
    void startsThatCannotBeIndexedGetTheTopSlide();
    void printAsksForThePrinter();

    void verdictsOfTheWorkedExamples_data();
    void verdictsOfTheWorkedExamples();
    void theIdlerIsChosenByTheSlotGiven_data();
    void theIdlerIsChosenByTheSlotGiven();
    void indexingOfSeveralStarts_data();
    void indexingOfSeveralStarts();
    void titleAndPageNameTheThread_data();
    void titleAndPageNameTheThread();
    void isAToolWindowThatStaysInView();
    void opensClearOfTheGridAndOnScreen_data();
    void opensClearOfTheGridAndOnScreen();
    void labelsKeepClearOfEachOtherAndOfEveryRim_data();
    void labelsKeepClearOfEachOtherAndOfEveryRim();

private:
    // A missing control ends the whole run through qFatal, since a helper that returns a value
    // cannot use QVERIFY, and a null pointer would only crash later with no name to go by.
    template <typename T = QWidget> T *get(QWidget *in, const QString &name) const
    {
        T *found = in->findChild<T *>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    void startWindow();
    void calculate(const QString &pitch, const char *unit);
    // Looked up afresh on each call, and null until a first row has been opened. cardText() and
    // get(card(), ...) dereference it, so a test must open the card before it uses them.
    train_card::TrainCard *card() const { return m_window->findChild<train_card::TrainCard *>(); }
    QString cardText(const char *name) const { return get<QLabel>(card(), name)->text(); }

    // Declared before the window so that it outlives it: members are destroyed in reverse order,
    // and the window's files lie in this directory.
    std::unique_ptr<QTemporaryDir> m_store;
    std::unique_ptr<main_window::GearsWindow> m_window;
};

void TrainCardTest::init()
{
    // The C locale fixes the decimal point, on which both the typed pitches such as 1.25 and the
    // expected texts such as 0.22447% depend, even under French captions.
    QLocale::setDefault(QLocale::c());
    m_store = std::make_unique<QTemporaryDir>();
    QVERIFY(m_store->isValid());
    startWindow();
}

void TrainCardTest::cleanup()
{
    // The window goes first because its files lie in the store, and the QTemporaryDir removes its
    // directory when it is destroyed.
    m_window.reset();
    m_store.reset();
    QLocale::setDefault(QLocale::c());
}

void TrainCardTest::startWindow()
{
    // Neither file exists yet in the new directory, so each window starts from its initial gears
    // and settings, on which the expected trains depend.
    m_window = std::make_unique<main_window::GearsWindow>(m_store->filePath("gearset.sqlite"),
                                                          m_store->filePath("gears.conf"));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

// Runs one calculation as a user would: the pitch counts as millimetres after "Metr" and as
// threads per inch after "Impe". Everything is set before the click on Calcul; a test that needs
// several starts must fill them in before calling this.
void TrainCardTest::calculate(const QString &pitch, const char *unit)
{
    get<QRadioButton>(m_window.get(), unit)->click();
    get<QRadioButton>(m_window.get(), "mm")->click();
    get<QLineEdit>(m_window.get(), "Pitch")->setText(pitch);
    QTest::mouseClick(get<QPushButton>(m_window.get(), "Calcul"), Qt::LeftButton);
}

void TrainCardTest::builtOnlyOnFirstUse()
{
    calculate("11", "Impe");
    QVERIFY(!card());
    QTest::mouseClick(get(m_window.get(), "Numero_0"), Qt::LeftButton);
    QVERIFY(card());
}

void TrainCardTest::clickOnAFilledRowOpensIt()
{
    // A 50 mm pitch on the 1.5 mm screw has no train: its rows open nothing.
    calculate("50", "Metr");
    QTest::mouseClick(get(m_window.get(), "Gear_A_0"), Qt::LeftButton);
    QVERIFY(!card());

    calculate("11", "Impe");
    QTest::mouseClick(get(m_window.get(), "Marge_0"), Qt::LeftButton);
    QVERIFY(card());
    QVERIFY(card()->isVisible());
    // The card must stand beside the window when the two widths fit on the screen together. On a
    // narrower screen an overlap is accepted, so the test does not depend on the display it runs
    // on.
    QVERIFY(!card()->geometry().intersects(m_window->geometry()) ||
            m_window->geometry().width() + card()->width() >
                m_window->screen()->availableGeometry().width());
    QCOMPARE(cardText("Card_heading"), "Train 1 : 80/35 x 54/80");
    QVERIFY(cardText("Card_gears").contains("A = 80"));
    QVERIFY(cardText("Card_gears").contains("B = 35 et C = 54"));
    QVERIFY(cardText("Card_gears").contains("D = 80"));
    // The two 80s cancel: 80/35 x 54/80 = 54/35. On the 1.5 mm screw that gives 1.5 x 54/35 =
    // 2.31429 mm, and 25.4 / 2.31429 = 10.9753 threads per inch, the figures of the Card_pitch
    // text below.
    QCOMPARE(cardText("Card_ratio"), "Rapport des engrenages : 54/35");
    // The wanted pitch is 25.4 / 11 = 2.30909 mm, 0.0051948 mm less than the real one. The
    // percentage is taken on the real pitch, 0.0051948 / 2.31429 = 0.22447%. The error over 25 mm
    // is taken on the wanted one, 25 x 0.0051948 / 2.30909 = 0.0562 mm.
    QCOMPARE(cardText("Card_error"), QString::fromUtf8("Écart : 0.22447% ; erreur de pas 56.2 µm "
                                                       "sur 25 mm"));
    QCOMPARE(cardText("Card_pitch"), QString::fromUtf8("Pas réel : 2.31429 mm — 10.9753 F/po"));
    QVERIFY(!get(card(), "Card_index")->isVisible());
    QVERIFY(cardText("Card_mount").contains("entraxe"));
    // The pixel is picked from the size of the image, not of the widget, because grab() on a
    // scaled display returns more pixels than the widget has units.
    const QImage drawing = get(card(), "Card_drawing")->grab().toImage();
    QVERIFY2(drawing.pixel(drawing.width() / 2, drawing.height() / 2) != qRgb(255, 255, 255),
             "the gears fill the middle of the drawing");
}

void TrainCardTest::returnInTheGridOrOnTheBarOpensRow1_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("scroll bar") << "VScroll1";
    // Names count rows from 0, so this is row 5. Return opens row 1 all the same: it does not look
    // at the row that has the focus.
    QTest::newRow("a box of row 5") << "Real_pitch_4";
}

void TrainCardTest::returnInTheGridOrOnTheBarOpensRow1()
{
    QFETCH(QString, control);
    calculate("11", "Impe");
    QWidget *focus = get(m_window.get(), control);
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_Return);
    QVERIFY(card());
    QVERIFY(card()->isVisible());
    QVERIFY(cardText("Card_heading").startsWith("Train 1 "));
}

void TrainCardTest::followsTheRowLastClicked()
{
    calculate("1.5", "Metr");
    QTest::mouseClick(get(m_window.get(), "Gear_D_0"), Qt::LeftButton);
    QVERIFY(card());
    QTest::mouseClick(get(m_window.get(), "Gear_C_3"), Qt::LeftButton);
    QCOMPARE(cardText("Card_heading"), "Train 4 : 42/40 x 60/63");
    get<QScrollBar>(m_window.get(), "VScroll1")->setValue(3);
    QVERIFY2(cardText("Card_heading").startsWith("Train 4 "), "paging alone changes nothing");
    // The scroll bar stands at 3, so the top row shows train 4 and the row named 8 shows train 3 +
    // 8 + 1 = 12. The card must add the scroll offset to the row that was clicked.
    QTest::mouseClick(get(m_window.get(), "Numero_8"), Qt::LeftButton);
    QCOMPARE(cardText("Card_heading"), "Train 12 : 20 / 20 (deux engrenages)");
    QVERIFY(cardText("Card_gears").contains("roue intermédiaire"));
}

// The open card holds on to a train's number, not its gears: after each calculation it shows
// whatever train is now the sixth. Once there is no sixth train it says so, and has nothing to
// draw or save.
void TrainCardTest::followsTheNextCalculation()
{
    calculate("1.5", "Metr");
    QTest::mouseClick(get(m_window.get(), "Gear_A_5"), Qt::LeftButton);
    QVERIFY(card());
    QCOMPARE(cardText("Card_heading"), "Train 6 : 42/35 x 50/60");
    calculate("1.25", "Metr");
    // 40/42 x 35/40 = 35/42 = 5/6, and 5/6 of the 1.5 mm screw is 1.25 mm, hence "exact" below.
    QCOMPARE(cardText("Card_heading"), "Train 6 : 40/42 x 35/40");
    QCOMPARE(cardText("Card_error"), "exact");
    calculate("11", "Impe");
    QCOMPARE(cardText("Card_heading"),
             QString::fromUtf8("Le train 6 n'est plus dans les résultats."));
    QCOMPARE(card()->windowTitle(), "Fiche du train");
    QVERIFY(!get(card(), "Card_drawing")->isVisible());
    QVERIFY(!get<QPushButton>(card(), "Card_save_pdf")->isEnabled());
}

void TrainCardTest::captionsFollowTheLanguage()
{
    calculate("11", "Impe");
    QTest::mouseClick(get(m_window.get(), "Gear_A_0"), Qt::LeftButton);
    QCOMPARE(card()->windowTitle(),
             QString::fromUtf8("11 /pouce (5/8-11 UNC, 5/8 BSW, …) : 80/35 x 54/80"));
    QCOMPARE(get<QPushButton>(card(), "Card_print")->text(), QString::fromUtf8("Imprimer…"));
    // Option6 switches to English and Option5, further down, back to French. Only the first check
    // after each switch has to wait; once one caption has changed, the others are compared
    // directly.
    QTest::mouseClick(get(m_window.get(), "Option6"), Qt::LeftButton);
    // The card follows the LanguageChange that the switch posts to every window.
    QTRY_COMPARE(get<QPushButton>(card(), "Card_print")->text(), QString::fromUtf8("Print…"));
    QCOMPARE(card()->windowTitle(),
             QString::fromUtf8("11 /inch (5/8-11 UNC, 5/8 BSW, …): 80/35 x 54/80"));
    QCOMPARE(get<QPushButton>(card(), "Card_save_pdf")->text(), QString::fromUtf8("Save as PDF…"));
    QCOMPARE(cardText("Card_ratio"), "Gear ratio: 54/35");
    QVERIFY(cardText("Card_gears").contains("on the stud, B meshing A"));
    QCOMPARE(get<QPushButton>(card(), "Card_lathe_edit")->text(), QString::fromUtf8("Lathe…"));
    // The window's two lead screws are the set's choice, not the lathe's.
    QCOMPARE(cardText("Card_lathe"), "this lathe");
    QTest::mouseClick(get(m_window.get(), "Option5"), Qt::LeftButton);
    QTRY_COMPARE(cardText("Card_ratio"), "Rapport des engrenages : 54/35");
}

void TrainCardTest::savesAPdfAndSaysAFailedWrite()
{
    calculate("11", "Impe");
    QTest::mouseClick(get(m_window.get(), "Gear_A_0"), Qt::LeftButton);
    // Goes through one whole save: opens the chooser, checks that it proposes a name made of the
    // four gears, then picks the given path. The click must return while the chooser is still
    // open, or it could not be found and filled in here.
    const auto saveAs = [this](const QString &path) {
        QTest::mouseClick(get<QPushButton>(card(), "Card_save_pdf"), Qt::LeftButton);
        auto *chooser = get<QFileDialog>(card(), "savePdfDialog");
        QCOMPARE(QFileInfo(chooser->selectedFiles().value(0)).fileName(),
                 "train-card-80-35-54-80.pdf");
        chooser->selectFile(path);
        // QFileDialog makes its own accept() protected, while QDialog's is public. The call is
        // virtual, so the file dialog's version still runs.
        static_cast<QDialog *>(chooser)->accept(); // as the Save button does
        // Deferred deletions are not carried out by ordinary event processing inside the test
        // function, so they are delivered here. A chooser still waiting to be deleted could
        // otherwise be found under the same name by the second save.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    const QString pdfPath = m_store->filePath("card.pdf");
    const auto closePlace = [this] {
        return get(card(), "Card_close")->mapTo(card(), QPoint(0, 0));
    };
    const QPoint closeBefore = closePlace();
    saveAs(pdfPath);
    QFile pdf(pdfPath);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    // The line end after "/Page" matters: without it the count would also take in the "/Type
    // /Pages" node of the page tree. The card must fill exactly one page.
    QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 1);
    QVERIFY(!card()->findChild<QMessageBox *>("fileFault"));
    auto *saved = get<QLabel>(card(), "savedFile");
    QVERIFY(saved->isVisible());
    QCOMPARE(saved->text(), QString::fromUtf8("Enregistré : ") + pdfPath);
    // The line had its room from the start: the buttons stay under the pointer.
    card()->layout()->activate();
    // The activate() just above carries out any pending layout at once, so a button pushed aside
    // by the new line would show up in this comparison.
    QCOMPARE(closePlace(), closeBefore);

    // The folder does not exist, so the file cannot be opened for writing. The message must name
    // the path and, after the first " : ", give a reason; the line about the earlier save must go,
    // as it would contradict it.
    saveAs(m_store->filePath("missing/folder/card.pdf"));
    auto *fault = card()->findChild<QMessageBox *>("fileFault");
    QVERIFY(fault);
    QVERIFY2(fault->text().contains("missing/folder/card.pdf"), qPrintable(fault->text()));
    QVERIFY2(fault->text().section(QString::fromUtf8(" : "), 1).size() > 0,
             qPrintable(fault->text()));
    QVERIFY(!saved->isVisible());
    fault->accept();
}

void TrainCardTest::stepUpTrainsSayHowFastTheLeadScrewTurns_data()
{
    QTest::addColumn<QString>("pitch");
    QTest::addColumn<QString>("stepUp");
    // 80/40 x 80/40 on the 1.5 mm screw: four turns of the lead screw to one of the spindle.
    QTest::newRow("6 mm") << "6"
                          << QString::fromUtf8(
                                 "Train multiplicateur : la vis mère tourne 4 fois plus vite que "
                                 "la broche. Filetez à la vitesse de broche la plus basse, ou "
                                 "tournez la broche à la main.");
    // 80/80: one turn to one, nothing to warn of.
    QTest::newRow("1.5 mm") << "1.5" << QString();
}

void TrainCardTest::stepUpTrainsSayHowFastTheLeadScrewTurns()
{
    QFETCH(QString, pitch);
    QFETCH(QString, stepUp);
    calculate(pitch, "Metr");
    QTest::mouseClick(get(m_window.get(), "Gear_A_0"), Qt::LeftButton);
    QVERIFY(card());
    // An empty expected text means that the line must be hidden, not merely blank.
    QCOMPARE(get(card(), "Card_step_up")->isVisible(), !stepUp.isEmpty());
    if (!stepUp.isEmpty())
        QCOMPARE(cardText("Card_step_up"), stepUp);
}

// 3 starts of 1.5 mm: train 1 is 80/20 x 60/80, whose 80 teeth do not divide by 3.
void TrainCardTest::startsThatCannotBeIndexedGetTheTopSlide()
{
    m_window->Set_english_captions();
    // Three starts of 1.5 mm make a lead of 4.5 mm, three times the screw's pitch, and 80/20 x
    // 60/80 = 3. The starts are typed before calculate(), whose click on Calcul starts the search.
    get<QLineEdit>(m_window.get(), "Starts")->setText("3");
    calculate("1.5", "Metr");
    QTest::mouseClick(get(m_window.get(), "Gear_A_0"), Qt::LeftButton);
    QVERIFY(card());
    QVERIFY(get(card(), "Card_index")->isVisible());
    const QString index = cardText("Card_index");
    QVERIFY2(index.startsWith("This train cannot index the 3 starts"), qPrintable(index));
    QVERIFY2(index.contains("the top slide indexes the starts: set it parallel to the bed, and "
                            "after each start advance it by one pitch, 1.5 mm"),
             qPrintable(index));
}

void TrainCardTest::printAsksForThePrinter()
{
    calculate("11", "Impe");
    QTest::mouseClick(get(m_window.get(), "Gear_A_0"), Qt::LeftButton);
    QTest::mouseClick(get<QPushButton>(card(), "Card_print"), Qt::LeftButton);
    // The dialog is looked up after the click has returned, so the card must open it without
    // blocking; a dialog run in a nested event loop would hang the test here.
    auto *printDialog = get<QPrintDialog>(card(), "printDialog");
    QVERIFY(printDialog->isVisible());
    printDialog->reject();
}

void TrainCardTest::verdictsOfTheWorkedExamples_data()
{
    // The lathe's texts: name, lead screw, module, distance, slot ends, clearances, largest,
    // length.
    QTest::addColumn<QStringList>("geometry");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("lathe");
    // Meshing gears stand half the sum of their teeth apart, times the module: (80 + 60) / 2 = 70
    // mm and (50 + 80) / 2 = 65 mm. The two together must reach from spindle to lead screw: 135 mm
    // is enough for 100 but not for the 150 of the next row, where the empty module also shows
    // that it is then taken as 1 mm.
    QTest::newRow("H = 100") << QStringList{"", "", "1", "100", "", "", "", "", "", ""}
                             << "The train mounts: the stud 70 mm from the spindle and 65 mm "
                                "from the lead screw."
                             << "Lathe: module 1 mm, spindle to lead screw 100 mm";
    QTest::newRow("H = 150") << QStringList{"", "", "", "150", "", "", "", "", "", ""}
                             << "The train cannot mount: the two pairs reach only 135 mm "
                                "together, less than the 150 mm from the spindle to the lead "
                                "screw."
                             << "Lathe: module 1 mm, spindle to lead screw 150 mm";
    // The slot is measured from the lead screw, so it is the 65 mm of C and D that falls short of
    // 70, not the 70 mm of A and B.
    QTest::newRow("slot from 70") << QStringList{"", "", "", "100", "70", "", "", "", "", ""}
                                  << "The train cannot mount: the stud at 65 mm from the lead "
                                     "screw falls outside the slot (from 70 mm)."
                                  << "Lathe: module 1 mm, spindle to lead screw 100 mm, slot "
                                     "from 70 mm";
    QTest::newRow("no distance") << QStringList{}
                                 << "Enter the distance from the spindle to the lead screw to "
                                    "know whether the train mounts."
                                 << "Lathe: module 1 mm";
}

// 80/60 x 50/80 at module 1.
void TrainCardTest::verdictsOfTheWorkedExamples()
{
    QFETCH(QStringList, geometry);
    QFETCH(QString, verdict);
    QFETCH(QString, lathe);
    const train_card::CardSource source{
        {80, 60, 50, 80, 1, 1, true}, 1, {80, 60, 50, 80}, 1, 1.25, true, "/inch"};
    // The language is shared by the whole program and cardPage() writes its texts in the one in
    // force, so it has to be set before the page is made.
    window_shared::setCaptionLanguage(window_shared::Language::English);
    const train_card::CardPage page =
        train_card::cardPage(source, train_card::cardGeometry(geometry));
    QCOMPARE(page.texts.mount, verdict);
    QCOMPARE(page.texts.lathe, lathe);
    // 80/60 x 50/80 = 4000/4800, which reduces to 5/6.
    QCOMPARE(page.texts.ratio, "Gear ratio: 5/6");
    QCOMPARE(page.texts.error, "exact");
}

void TrainCardTest::theIdlerIsChosenByTheSlotGiven_data()
{
    // The lathe's distance and slot ends, at module 1.
    QTest::addColumn<QStringList>("geometry");
    QTest::addColumn<QString>("verdict");
    // With A and D of 40 teeth, an idler of n teeth puts the stud (40 + n) / 2 mm from each. The
    // middle of a slot from 40 to 80 is 60 mm, which 80 meets exactly while 60 gives 50 mm. With
    // one end only there is no middle, and the smallest gear that reaches and lies in the slot is
    // taken.
    QTest::newRow("both ends") << QStringList{"", "", "1", "100", "40", "80"}
                               << "Idler: 80, the gear of the list that puts the stud nearest "
                                  "the middle of the slot; the stud 60 mm from the spindle and "
                                  "60 mm from the lead screw.";
    QTest::newRow("only its end") << QStringList{"", "", "1", "100", "", "80"}
                                  << "Idler: 60, the smallest gear of the list that reaches; the "
                                     "stud 50 mm from the spindle and 50 mm from the lead screw.";
    // The 60 would span the distance, but its stud at 50 mm lies before the slot's start at 55, so
    // the next larger gear, 80 at 60 mm, is chosen.
    QTest::newRow("only its start")
        << QStringList{"", "", "1", "100", "55", ""}
        << "Idler: 80, the smallest gear of the list that reaches; the stud 60 mm from the "
           "spindle and 60 mm from the lead screw.";
    // Spanning 100 mm takes at least 60 teeth, and that stud already stands at 50 mm, past the end
    // at 45. In the next row even 80 reaches only 2 x 60 = 120 of the 200 mm.
    QTest::newRow("none in its end")
        << QStringList{"", "", "1", "100", "", "45"}
        << "No gear of the list besides A and D can serve as the idler between A and D 100 mm "
           "apart (with the stud in the slot: up to 45 mm).";
    QTest::newRow("none without a slot")
        << QStringList{"", "", "1", "200"}
        << "No gear of the list besides A and D can serve as the idler between A and D 200 mm "
           "apart.";
}

// 40 to 40 through an idler of 20, 30, 60 or 80: 60 is the smallest that spans 100 mm.
void TrainCardTest::theIdlerIsChosenByTheSlotGiven()
{
    QFETCH(QStringList, geometry);
    QFETCH(QString, verdict);
    // B and C are 0 in a train of two gears. The list holds 40 twice, and both are taken by A and
    // D, so neither is free to be the idler.
    const train_card::CardSource source{
        {40, 0, 0, 40, 1, 1, true}, 1, {20, 30, 40, 40, 60, 80}, 1, 1.5, true, "/inch"};
    window_shared::setCaptionLanguage(window_shared::Language::English);
    const train_card::CardPage page =
        train_card::cardPage(source, train_card::cardGeometry(geometry));
    QCOMPARE(page.texts.mount, verdict);
}

void TrainCardTest::indexingOfSeveralStarts_data()
{
    QTest::addColumn<double>("starts");
    QTest::addColumn<QString>("index");
    QTest::newRow("one start") << 1.0 << "";
    QTest::newRow("two starts")
        << 2.0
        << "Between the 2 starts A turns by 40 teeth: its 80 teeth divided by the 2 starts.\n"
           "1. Swing the banjo (or B) out of mesh with A.\n"
           "2. Turn the spindle until A has moved 40 teeth: mark a tooth of A and a fixed point "
           "beside it, and count the teeth that pass.\n"
           "3. Mesh B with A again, and cut the next start.";
    // 80 leaves a remainder of 2 when divided by 3, so no whole number of teeth makes a third of a
    // turn. The top slide moves by the pitch, 1.5 mm, and not by the lead of 4.5 mm.
    QTest::newRow("three starts")
        << 3.0
        << "This train cannot index the 3 starts: A has 80 teeth, not a multiple of 3. A train "
           "whose A is a multiple of 3 can.\n"
           "With any train, the top slide indexes the starts: set it parallel to the bed, and "
           "after each start advance it by one pitch, 1.5 mm, before cutting the next.";
}

// Two starts of 1.5 mm on the initial list: row 1 is 80/30 x 60/80.
void TrainCardTest::indexingOfSeveralStarts()
{
    QFETCH(double, starts);
    QFETCH(QString, index);
    // The train stays the same for every row and only the starts vary, because the text follows
    // from A's teeth and the number of starts. The empty gear list and geometry show that it needs
    // neither.
    const train_card::CardSource source{
        {80, 30, 60, 80, 1, 8.466666666666665, true}, 1, {}, starts, 1.5, true, "/inch"};
    window_shared::setCaptionLanguage(window_shared::Language::English);
    const train_card::CardPage page = train_card::cardPage(source, {});
    QCOMPARE(page.texts.index, index);
}

void TrainCardTest::titleAndPageNameTheThread_data()
{
    using window_shared::Language;
    QTest::addColumn<train_card::CardSource>("source");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("fileName");
    const calculation::Train compound{80, 60, 50, 80, 1, 1, true};
    const calculation::Gear_list list{80, 60, 50, 80};
    QTest::newRow("one start of 1.25 mm")
        << train_card::CardSource{compound, 3, list, 1, 1.25, true, "/inch"} << Language::English
        << "1.25 mm (M8, M10x1.25, M12x1.25): 80/60 x 50/80"
        << "train-card-80-60-50-80.pdf";
    // A lead in millimetres is the pitch times the starts, 2 x 1.25 = 2.5 mm. Threads per inch are
    // divided instead, as in the rows below: 11 / 2 = 5.5 and 11 / 3 = 3.66666666666667.
    QTest::newRow("two starts of 1.25 mm")
        << train_card::CardSource{compound, 3, list, 2, 1.25, true, "/inch"} << Language::English
        << "1.25 mm (M8, M10x1.25, M12x1.25), 2 starts (lead 2.5 mm): 80/60 x 50/80"
        << "train-card-80-60-50-80.pdf";
    QTest::newRow("two starts of 11 /inch")
        << train_card::CardSource{compound, 3, list, 2, 11, false, "/inch"} << Language::English
        << QString::fromUtf8("11 /inch (5/8-11 UNC, 5/8 BSW, …), 2 starts (lead 5.5 /inch): "
                             "80/60 x 50/80")
        << "train-card-80-60-50-80.pdf";
    QTest::newRow("French, two gears")
        << train_card::CardSource{{40, 0, 0, 50, 1, 1, true}, 3, list, 3, 11, false, "/pouce"}
        << Language::French
        << QString::fromUtf8("11 /pouce (5/8-11 UNC, 5/8 BSW, …), 3 filets (pas de l'hélice "
                             "3.66666666666667 /pouce) : "
                             "40 / 50 (deux engrenages)")
        << "train-card-40-50.pdf";
}

void TrainCardTest::titleAndPageNameTheThread()
{
    QFETCH(train_card::CardSource, source);
    QFETCH(window_shared::Language, language);
    QFETCH(QString, title);
    QFETCH(QString, fileName);
    const QStringList lathe{"", "", "1.5", "100", "", "", "", "", "", ""};
    window_shared::setCaptionLanguage(language);
    const train_card::CardPage page = train_card::cardPage(source, train_card::cardGeometry(lathe));
    QCOMPARE(page.texts.title, title);
    QCOMPARE(train_card::cardFileName(source.train), fileName);
    // The page lists every gear of the set, not only those in the train, so this also holds for
    // the 40 / 50 row. Starting at the colon leaves out the caption, which changes with the
    // language.
    QVERIFY2(page.texts.gearList.endsWith(": 80, 60, 50, 80"), qPrintable(page.texts.gearList));
    QVERIFY2(page.texts.lathe.contains("1.5 mm") && page.texts.lathe.contains("100 mm"),
             qPrintable(page.texts.lathe));
}

// On X the tool window's transient parent becomes its WM_TRANSIENT_FOR.
void TrainCardTest::isAToolWindowThatStaysInView()
{
    calculate("1.25", "Metr");
    QWidget *grid = get(m_window.get(), "Gear_B_2");
    QTest::mouseClick(grid, Qt::LeftButton);
    QVERIFY(card()->isVisible());
    QCOMPARE(card()->windowType(), Qt::Tool);
    QCOMPARE(card()->parentWidget(), m_window.get());
    // A widget has no window handle until its native window exists; this check keeps the next line
    // from dereferencing null.
    QVERIFY(card()->windowHandle());
    QCOMPARE(card()->windowHandle()->transientParent(), m_window->windowHandle());
    QCOMPARE(card()->windowTitle(), "1.25 mm (M8, M10x1.25, M12x1.25) : 40/30 x 50/80");

    QTest::mouseClick(get(m_window.get(), "Marge_4"), Qt::LeftButton);
    QVERIFY2(card()->isVisible(), "a click in the grid leaves it in view");
    // The key goes to a button inside the card, so this shows that a child with the focus does not
    // swallow Escape. The card is only hidden: the same object is asked again below.
    QTest::keyClick(get(card(), "Card_lathe_edit"), Qt::Key_Escape);
    QVERIFY2(!card()->isVisible(), "Escape closes it, from a button too");

    grid->setFocus();
    // Row 5 was the last one clicked, yet Return brings back the card with train 1.
    QTest::keyClick(grid, Qt::Key_Return);
    QVERIFY2(card()->isVisible(), "Return from the grid shows it again");
    QVERIFY(cardText("Card_heading").startsWith("Train 1 "));
    const QRect screen = m_window->screen()->availableGeometry();
    QVERIFY(screen.contains(card()->frameGeometry()));
}

namespace {

// The grid with its scroll bar, the pitch box, and the starts with their caption and lead, of a
// window at zoom: what the main window keeps clear, most important first.
QList<QRect> keptClear(const QRect &window, double zoom)
{
    QList<QRect> kept;
    // The rectangles are in window coordinates at zoom 1. Corner and size are scaled and rounded
    // separately, then moved to the window's place on the screen. At zoom 1.5 the grid starts at x
    // = 225 and is 497 wide, so its right edge is at 722.
    for (const QRect &base :
         {QRect(150, 300, 331, 241), QRect(170, 215, 41, 21), QRect(485, 190, 102, 75)})
        kept << QRect((QPointF(base.topLeft()) * zoom).toPoint(),
                      (QSizeF(base.size()) * zoom).toSize())
                    .translated(window.topLeft());
    return kept;
}

} // namespace

void TrainCardTest::opensClearOfTheGridAndOnScreen_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("window");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QSize>("card");
    QTest::addColumn<QPoint>("place");
    // How many of the kept rectangles, from the first, the card leaves clear.
    QTest::addColumn<int>("clearOf");
    const QRect fullHd(0, 0, 1920, 1080);
    const QRect laptop(0, 0, 1366, 768);
    QTest::newRow("maximised, narrow card: at the right, clear of the starts")
        << fullHd << fullHd << 1.5 << QSize(600, 500) << QPoint(1320, 0) << 3;
    // The card can start no further right than 1920 - 940 = 980. The grid ends at 902, but the
    // starts run from 909 to 1100 and, at 900 high, the card fits neither above nor below them, so
    // they are given up.
    QTest::newRow("maximised: right of the grid, over the starts where nothing leaves them clear")
        << fullHd << fullHd << 1.875 << QSize(940, 900) << QPoint(980, 0) << 2;
    // The starts end at y = 347 and the grid at x = 631. The bottom right corner, 1366 - 700 = 666
    // and 768 - 400 = 368, is clear of both.
    QTest::newRow("laptop: right of the grid and under the starts")
        << laptop << laptop << 1.3125 << QSize(700, 400) << QPoint(666, 368) << 3;
    QTest::newRow("room beside the window")
        << fullHd << QRect(100, 100, 760, 573) << 1.0 << QSize(500, 700) << QPoint(860, 100) << 3;
    // Only 1920 - 1860 = 60 pixels remain on the right, so the card goes to the left, at 1100 -
    // 500 = 600.
    QTest::newRow("window at the right edge: left of it")
        << fullHd << QRect(1100, 300, 760, 573) << 1.0 << QSize(500, 700) << QPoint(600, 300) << 3;
    // Beside the grid it would need 631 + 1000 pixels of the 1366. The scaled grid ends at 394 +
    // 316 = 710, and from there 500 more still fit into the height of 1400.
    QTest::newRow("too wide beside the grid: under it")
        << QRect(0, 0, 1366, 1400) << laptop << 1.3125 << QSize(1000, 500) << QPoint(366, 710) << 3;
    QTest::newRow("no room: at the right edge")
        << laptop << laptop << 1.3125 << QSize(1000, 700) << QPoint(366, 0) << 0;
    QTest::newRow("larger than the screen: its top left")
        << QRect(0, 0, 800, 600) << QRect(0, 0, 760, 573) << 1.0 << QSize(900, 700) << QPoint(0, 0)
        << 0;
    // Places are in desktop coordinates, so the right edge is 1920 + 1280 and the card starts at
    // 3200 - 500 = 2700, not at 780.
    QTest::newRow("a second screen to the right")
        << QRect(1920, 0, 1280, 1024) << QRect(1920, 0, 1280, 1024) << 1.5 << QSize(500, 700)
        << QPoint(2700, 0) << 2;
}

void TrainCardTest::opensClearOfTheGridAndOnScreen()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, window);
    QFETCH(double, zoom);
    QFETCH(QSize, card);
    QFETCH(QPoint, place);
    // With 2, the first two rectangles must be clear and the third must be covered; with 0 only
    // the grid is checked, and it must be covered. With 3 all are clear and the loop ends at the
    // end of the list.
    QFETCH(int, clearOf);
    const QList<QRect> keepClear = keptClear(window, zoom);
    const QPoint placed = train_card::cardPlace(screen, window, keepClear, card);
    QCOMPARE(placed, place);
    const QRect opened(placed, card);
    // A card larger than the screen cannot lie inside it; for that row only the place itself and
    // the overlap are checked.
    if (card.width() <= screen.width() && card.height() <= screen.height())
        QVERIFY2(screen.contains(opened), "never beyond the screen's edge");
    // Clear of the first clearOf, and over the next: one given up only where it had to be.
    for (int k = 0; k < keepClear.size() && k <= clearOf; ++k)
        QCOMPARE(!opened.intersects(keepClear[k]), k < clearOf);
}

namespace {

// Centre and radius are in the coordinates of the drawing area, the same as the labels' places,
// not in the millimetres of the lathe.
struct Rim
{
    QPointF centre;
    double radius;
};

// A rectangle crosses a rim unless all of it lies inside the circle or all of it outside.
bool crosses(const QRectF &r, const Rim &rim)
{
    const auto from = [&rim](QPointF p) { return QLineF(rim.centre, p).length(); };
    // Clamping the centre into the rectangle gives its nearest point, or the centre itself when
    // that lies inside; the farthest point of a rectangle is always a corner.
    const QPointF nearest(std::clamp(rim.centre.x(), r.left(), r.right()),
                          std::clamp(rim.centre.y(), r.top(), r.bottom()));
    const double farthest = std::max(
        {from(r.topLeft()), from(r.topRight()), from(r.bottomLeft()), from(r.bottomRight())});
    // For a rectangle from (0,0) to (10,10) and a centre at (20,5), the distances run from 10 to
    // 20.6. A radius of 5 leaves it outside and 25 leaves it inside, while 12 cuts through it.
    // Merely touching the rim counts as crossing.
    return from(nearest) <= rim.radius && farthest >= rim.radius;
}

// What is wrong with the labels of one drawing; empty when nothing is.
QString labelFaults(const train_card::DrawingLayout &layout,
                    const calculation::Train_drawing &drawing, const QRectF &area)
{
    // All faults are gathered before reporting, so one failure shows everything wrong with a
    // drawing. The inner loop starts at i + 1 so that each pair of labels is compared once.
    QStringList faults;
    const auto &labels = layout.labels;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (!area.contains(labels[i].place))
            faults << labels[i].text + " leaves the drawing";
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            if (labels[i].place.intersects(labels[j].place))
                faults << labels[i].text + " overlaps " + labels[j].text;
        for (const calculation::Gear_circle &gear : drawing.gears)
            if (crosses(labels[i].place, {layout.toArea.map(train_card::pointOf(gear.centre)),
                                          gear.radius * layout.scale}))
                faults << labels[i].text + " crosses the rim of " + QChar::fromLatin1(gear.letter);
    }
    return faults.join("; ");
}

const QStringList kFullList = {"20", "20", "25", "30", "35", "40", "40",  "45",
                               "50", "52", "54", "55", "57", "60", "63",  "65",
                               "70", "72", "75", "80", "80", "90", "100", "127"};

} // namespace

void TrainCardTest::labelsKeepClearOfEachOtherAndOfEveryRim_data()
{
    QTest::addColumn<QStringList>("gears");
    QTest::addColumn<double>("pitch");
    QTest::addColumn<bool>("metric");
    // Both pairs must come out as the same type, a C string with a QStringList, or the braced list
    // would not compile. Each list is tried with a metric and an inch pitch.
    for (const auto &[name, gears] : {std::pair{"initial list", storage::initialGearTexts()},
                                      std::pair{"full list", kFullList}}) {
        QTest::addRow("%s, 1.25 mm", name) << gears << 1.25 << true;
        QTest::addRow("%s, 11 /inch", name) << gears << 11.0 << false;
    }
}

// Every train, laid out in a line and standing as it mounts, in the card's drawing at its least
// size, its shafts named in French, the longer words.
void TrainCardTest::labelsKeepClearOfEachOtherAndOfEveryRim()
{
    QFETCH(QStringList, gears);
    QFETCH(double, pitch);
    QFETCH(bool, metric);
    calculation::Calculation_inputs inputs;
    inputs.gears = results::textsToGearList(gears).gears;
    inputs.pitch = pitch;
    inputs.pitchIsMetric = metric;
    const calculation::Calculation_state state = calculation::Run_calculation(inputs);
    // Without any train the loops below would check nothing and the test would still pass.
    QVERIFY(state.results.filledSlots() > 0);
    const QRectF area(12, 12, 336, 198);
    QFont gearType = QApplication::font();
    gearType.setBold(true);
    for (const QStringList &lathe :
         {QStringList{}, QStringList{"", "", "1", "110", "", "", "", "", "", ""}}) {
        // Each train found is drawn once without a distance and once for a distance of 110 mm at
        // module 1, since the two arrangements place gears and labels differently.
        for (std::size_t slot = 0; slot < state.results.filledSlots(); ++slot) {
            const train_card::CardSource source{
                state.results.slot(slot), 1, inputs.gears, 1, pitch, metric, "/pouce"};
            const calculation::Train_drawing drawing =
                train_card::cardPage(source, train_card::cardGeometry(lathe)).drawing;
            const train_card::DrawingLayout layout = train_card::layOutDrawing(
                drawing, train_card::shaftNames(drawing), area, QFontMetricsF(gearType),
                QFontMetricsF(QApplication::font()));
            const QString faults = labelFaults(layout, drawing, area);
            // The message counts trains from 1. value(3) gives an empty string for the empty
            // lathe, where at(3) would assert. Passing both strings in one arg() call keeps a
            // percent sign in the faults from being taken for a place marker.
            QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("train %1, distance %2: %3")
                                                      .arg(slot + 1)
                                                      .arg(lathe.value(3), faults)));
        }
    }
}

QTEST_MAIN(TrainCardTest)
#include "train_card_test.moc"
