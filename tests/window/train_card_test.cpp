// Opens the train card from the window as a user would, and reads its parts by object name.
#include "main_window/gears_window.h"
#include "train_card/train_card.h"
#include "train_card/card_lathe.h"
#include "train_card/card_painting.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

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
    void printAsksForThePrinter();

    void verdictsOfTheWorkedExamples_data();
    void verdictsOfTheWorkedExamples();
    void indexingOfSeveralStarts_data();
    void indexingOfSeveralStarts();

private:
    template <typename T = QWidget> T *get(QWidget *in, const QString &name) const
    {
        T *found = in->findChild<T *>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    void startWindow();
    void calculate(const QString &pitch, const char *unit);
    window::TrainCard *card() const { return m_window->findChild<window::TrainCard *>(); }
    QString cardText(const char *name) const { return get<QLabel>(card(), name)->text(); }

    std::unique_ptr<QTemporaryDir> m_store;
    std::unique_ptr<window::GearsWindow> m_window;
};

void TrainCardTest::init()
{
    QLocale::setDefault(QLocale::c());
    m_store = std::make_unique<QTemporaryDir>();
    QVERIFY(m_store->isValid());
    startWindow();
}

void TrainCardTest::cleanup()
{
    m_window.reset();
    m_store.reset();
    QLocale::setDefault(QLocale::c());
}

void TrainCardTest::startWindow()
{
    m_window = std::make_unique<window::GearsWindow>(m_store->filePath("gearset.sqlite"),
                                                     m_store->filePath("gears.conf"));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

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
    QVERIFY(!card()->geometry().intersects(m_window->geometry()) ||
            m_window->geometry().width() + card()->width() >
                m_window->screen()->availableGeometry().width());
    QCOMPARE(cardText("Card_heading"), "Train 1 : 80/35 x 54/80");
    QVERIFY(cardText("Card_gears").contains("A = 80"));
    QVERIFY(cardText("Card_gears").contains("B = 35 et C = 54"));
    QVERIFY(cardText("Card_gears").contains("D = 80"));
    QCOMPARE(cardText("Card_ratio"), "Rapport : 54/35");
    QCOMPARE(cardText("Card_error"), QString::fromUtf8("Écart : 0.22447% ; erreur de pas 56.2 µm "
                                                       "sur 25 mm"));
    QCOMPARE(cardText("Card_pitch"), QString::fromUtf8("Pas réel : 2.31429 mm — 10.9753 F/po"));
    QVERIFY(!get(card(), "Card_index")->isVisible());
    QVERIFY(cardText("Card_mount").contains("entraxe"));
    const QImage drawing = get(card(), "Card_drawing")->grab().toImage();
    QVERIFY2(drawing.pixel(drawing.width() / 2, drawing.height() / 2) != qRgb(255, 255, 255),
             "the gears fill the middle of the drawing");
}

void TrainCardTest::returnInTheGridOrOnTheBarOpensRow1_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("scroll bar") << "VScroll1";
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
    QTest::mouseClick(get(m_window.get(), "Numero_8"), Qt::LeftButton);
    QCOMPARE(cardText("Card_heading"), "Train 12 : 20 / 20 (deux engrenages)");
    QVERIFY(cardText("Card_gears").contains("roue intermédiaire"));
}

void TrainCardTest::followsTheNextCalculation()
{
    calculate("1.5", "Metr");
    QTest::mouseClick(get(m_window.get(), "Gear_A_5"), Qt::LeftButton);
    QVERIFY(card());
    QCOMPARE(cardText("Card_heading"), "Train 6 : 42/35 x 50/60");
    calculate("1.25", "Metr");
    QCOMPARE(cardText("Card_heading"), "Train 6 : 40/42 x 35/40");
    QCOMPARE(cardText("Card_error"), "exact");
    calculate("11", "Impe");
    QCOMPARE(cardText("Card_heading"),
             QString::fromUtf8("Le train 6 n'est plus dans les résultats."));
    QVERIFY(!get(card(), "Card_drawing")->isVisible());
    QVERIFY(!get<QPushButton>(card(), "Card_save_pdf")->isEnabled());
}

void TrainCardTest::captionsFollowTheLanguage()
{
    calculate("11", "Impe");
    QTest::mouseClick(get(m_window.get(), "Gear_A_0"), Qt::LeftButton);
    QCOMPARE(card()->windowTitle(), "Fiche du train");
    QCOMPARE(get<QPushButton>(card(), "Card_print")->text(), QString::fromUtf8("Imprimer…"));
    QTest::mouseClick(get(m_window.get(), "Option6"), Qt::LeftButton);
    // The card follows the LanguageChange that the switch posts to every window.
    QTRY_COMPARE(card()->windowTitle(), "Train card");
    QCOMPARE(get<QPushButton>(card(), "Card_print")->text(), QString::fromUtf8("Print…"));
    QCOMPARE(get<QPushButton>(card(), "Card_save_pdf")->text(), QString::fromUtf8("Save as PDF…"));
    QCOMPARE(cardText("Card_ratio"), "Ratio: 54/35");
    QVERIFY(cardText("Card_gears").contains("on the stud, B meshing A"));
    QCOMPARE(get<QPushButton>(card(), "Card_lathe_edit")->text(), QString::fromUtf8("Lathe…"));
    QCOMPARE(cardText("Card_lathe"), "this lathe\nLead screw pitch: 1.5mm");
    QTest::mouseClick(get(m_window.get(), "Option5"), Qt::LeftButton);
    QTRY_COMPARE(cardText("Card_ratio"), "Rapport : 54/35");
}

void TrainCardTest::savesAPdfAndSaysAFailedWrite()
{
    calculate("11", "Impe");
    QTest::mouseClick(get(m_window.get(), "Gear_A_0"), Qt::LeftButton);
    const auto saveAs = [this](const QString &path) {
        QTest::mouseClick(get<QPushButton>(card(), "Card_save_pdf"), Qt::LeftButton);
        auto *chooser = get<QFileDialog>(card(), "savePdfDialog");
        QCOMPARE(QFileInfo(chooser->selectedFiles().value(0)).fileName(),
                 "train-card-80-35-54-80.pdf");
        chooser->selectFile(path);
        static_cast<QDialog *>(chooser)->accept(); // as the Save button does
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    const QString pdfPath = m_store->filePath("card.pdf");
    saveAs(pdfPath);
    QFile pdf(pdfPath);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 1);
    QVERIFY(!card()->findChild<QMessageBox *>("fileFault"));

    saveAs(m_store->filePath("missing/folder/card.pdf"));
    auto *fault = card()->findChild<QMessageBox *>("fileFault");
    QVERIFY(fault);
    QVERIFY2(fault->text().contains("missing/folder/card.pdf"), qPrintable(fault->text()));
    QVERIFY2(fault->text().section(QString::fromUtf8(" : "), 1).size() > 0,
             qPrintable(fault->text()));
    fault->accept();
}

void TrainCardTest::printAsksForThePrinter()
{
    calculate("11", "Impe");
    QTest::mouseClick(get(m_window.get(), "Gear_A_0"), Qt::LeftButton);
    QTest::mouseClick(get<QPushButton>(card(), "Card_print"), Qt::LeftButton);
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
    QTest::newRow("H = 100") << QStringList{"", "", "1", "100", "", "", "", "", "", ""}
                             << "The train mounts: the stud 70 mm from the spindle and 65 mm "
                                "from the lead screw."
                             << "Lathe: module 1 mm, spindle to lead screw 100 mm";
    QTest::newRow("H = 150") << QStringList{"", "", "", "150", "", "", "", "", "", ""}
                             << "The train cannot mount: the two pairs reach only 135 mm "
                                "together, less than the 150 mm from the spindle to the lead "
                                "screw."
                             << "Lathe: module 1 mm, spindle to lead screw 150 mm";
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
    const window::CardSource source{{80, 60, 50, 80, 1, 1, true}, 1, {80, 60, 50, 80}, 1};
    const window::CardPage page =
        window::cardPage(source, window::cardGeometry(geometry, window::Language::English),
                         window::Language::English);
    QCOMPARE(page.texts.mount, verdict);
    QCOMPARE(page.texts.lathe, lathe);
    QCOMPARE(page.texts.ratio, "Ratio: 5/6");
    QCOMPARE(page.texts.error, "exact");
}

void TrainCardTest::indexingOfSeveralStarts_data()
{
    QTest::addColumn<double>("starts");
    QTest::addColumn<QString>("index");
    QTest::newRow("one start") << 1.0 << "";
    QTest::newRow("two starts") << 2.0
                                << "For each of the 2 starts: turn the spindle until A has moved "
                                   "40 teeth past B.";
    QTest::newRow("three starts") << 3.0
                                  << "This train cannot index the 3 starts: A has 80 teeth, not a "
                                     "multiple of 3. A train whose A is a multiple of 3 can.";
}

// Two starts of 1.5 mm on the initial list: row 1 is 80/30 x 60/80.
void TrainCardTest::indexingOfSeveralStarts()
{
    QFETCH(double, starts);
    QFETCH(QString, index);
    const window::CardSource source{{80, 30, 60, 80, 1, 8.466666666666665, true}, 1, {}, starts};
    const window::CardPage page = window::cardPage(source, {}, window::Language::English);
    QCOMPARE(page.texts.index, index);
}

QTEST_MAIN(TrainCardTest)
#include "train_card_test.moc"
