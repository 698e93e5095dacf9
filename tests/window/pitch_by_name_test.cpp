// A thread's name typed into the real window's pitch box, and the thread named by the Identify
// dialog: the unit it chooses, the grid it calculates and the line that says what it read.
#include "main_window/gears_window.h"

#include "identify_dialog/identify_dialog.h"
#include "tests/window/window_driver.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using windowtest::control;

// init and cleanup run around every test row, so each starts with a new window on an empty
// directory, and no unit, pitch or language carries over.
class PitchByNameTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void aNameCalculatesItsThreadInItsUnit_data();
    void aNameCalculatesItsThreadInItsUnit();
    void aNumberIsNamedByTheThreadsOfItsPitch();
    void anUnknownNameIsRefusedWithNearNames();
    void theLineSpeaksTheCaptionLanguage();
    void identifyPutsTheChosenThreadInThePitchBox();

private:
    // Dereferences m_window, so it may be called only between init and cleanup.
    template <typename T = QWidget> T *get(const char *name) const
    {
        return control<T>(*m_window, QLatin1String(name));
    }
    void typeAndCalculate(const QString &pitch);
    QString line() const { return get<QLabel>("Thread_names")->text(); }
    bool lineShows() const { return get<QLabel>("Thread_names")->isVisible(); }

    std::unique_ptr<QTemporaryDir> m_store;
    std::unique_ptr<main_window::GearsWindow> m_window;
};

void PitchByNameTest::init()
{
    // With the C locale as default, numbers are read and written with a decimal point on every
    // machine, as the expected texts here have them.
    QLocale::setDefault(QLocale::c());
    m_store = std::make_unique<QTemporaryDir>();
    m_window = windowtest::startWindowIn(QDir(m_store->path()));
    // The expected lines and messages are quoted in English, so the language is set here and not
    // left to the window's start.
    m_window->Set_english_captions();
}

void PitchByNameTest::cleanup()
{
    // The window goes first, because destroying the QTemporaryDir deletes the directory that its
    // files lie in.
    m_window.reset();
    m_store.reset();
}

// Replaces what the box holds and clicks Calculate, as a user would, so the unit option checked
// beforehand is the one a plain number is read in.
void PitchByNameTest::typeAndCalculate(const QString &pitch)
{
    windowtest::typeOver(get<QLineEdit>("Pitch"), pitch);
    QTest::mouseClick(get<QPushButton>("Calcul"), Qt::LeftButton);
}

// Each row starts from the unit that its thread does not use, so the name itself has to switch the
// option.
void PitchByNameTest::aNameCalculatesItsThreadInItsUnit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("unitBefore");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("said");
    QTest::newRow("M8") << "M8"
                        << "Impe"
                        << "1.25"
                        << "Metr"
                        << "M8: 1.25 mm, ISO metric coarse";
    // Small letters and spaces are accepted, and the line answers with the thread's usual
    // spelling, M8x1.
    QTest::newRow("as typed") << "m8 x 1"
                              << "Impe"
                              << "1"
                              << "Metr"
                              << "M8x1: 1 mm, ISO metric fine";
    QTest::newRow("1/4-20") << "1/4-20"
                            << "Metr"
                            << "20"
                            << "Impe"
                            << "1/4-20 UNC: 20 TPI, UNC";
    // One name can fit two threads. Both have 14 TPI, so the grid is the same for either, and the
    // line names the second after "also".
    QTest::newRow("several threads") << "1/2 BSP"
                                     << "Metr"
                                     << "14"
                                     << "Impe"
                                     << "G 1/2: 14 TPI, BSP parallel; also R 1/2 (BSP taper)";
}

void PitchByNameTest::aNameCalculatesItsThreadInItsUnit()
{
    QFETCH(QString, name);
    QFETCH(QString, unitBefore);
    QFETCH(QString, number);
    QFETCH(QString, unit);
    QFETCH(QString, said);
    // The grid of the pitch typed as a number, in its unit, to compare with.
    get<QRadioButton>(qPrintable(unit))->click();
    typeAndCalculate(number);
    const QStringList byNumber = windowtest::rowTexts(*m_window, 0);
    // Guards the comparison below: two empty rows would be equal and prove nothing.
    QVERIFY(!byNumber.first().isEmpty());

    get<QRadioButton>(qPrintable(unitBefore))->click();
    typeAndCalculate(name);
    QVERIFY(!m_window->findChild<QMessageBox *>("inputError"));
    QVERIFY(get<QRadioButton>(qPrintable(unit))->isChecked());
    // The name must give the very row that its number gave: "M8" typed under Impe ends with the
    // trains of 1.25 under Metr.
    QCOMPARE(windowtest::rowTexts(*m_window, 0), byNumber);
    QVERIFY(get("temoin_OK")->isVisible());
    // The box keeps the name as typed and is not rewritten to the number it stands for.
    QCOMPARE(get<QLineEdit>("Pitch")->text(), name);
    QVERIFY(lineShows());
    QCOMPARE(line(), said);
}

// The other direction: a number is typed, and the line lists the threads that have this pitch.
void PitchByNameTest::aNumberIsNamedByTheThreadsOfItsPitch()
{
    get<QRadioButton>("Metr")->click();
    typeAndCalculate("1.25");
    QVERIFY(lineShows());
    QCOMPARE(line(), QStringLiteral("1.25 mm: M8, M10x1.25, M12x1.25"));
    // Of the pitch calculated: an edit of the box takes it away until the next Calculate.
    windowtest::typeOver(get<QLineEdit>("Pitch"), "1.3");
    QVERIFY(!lineShows());
    QTest::mouseClick(get<QPushButton>("Calcul"), Qt::LeftButton);
    // 1.3 mm has now been calculated, and the line stays hidden because no thread is named for
    // that pitch.
    QVERIFY(!lineShows());
    // The names of 20 TPI take more room than the line has, and end in "…".
    get<QRadioButton>("Impe")->click();
    typeAndCalculate("20");
    QVERIFY(line().startsWith(QStringLiteral("20 TPI: 1/4-20 UNC, 1/4 BSW")));
    QVERIFY(line().endsWith(QStringLiteral("…")));
    const QLabel *names = get<QLabel>("Thread_names");
    // The shortened text is measured in the label's own font, so the check holds whatever font the
    // machine supplies.
    QVERIFY(names->fontMetrics().horizontalAdvance(line()) <= names->width());
}

void PitchByNameTest::anUnknownNameIsRefusedWithNearNames()
{
    // Starting from Impe shows that a refused name leaves the unit alone, though "M7" looks like a
    // metric thread.
    get<QRadioButton>("Impe")->click();
    typeAndCalculate("M7");
    auto *message = m_window->findChild<QMessageBox *>("inputError");
    QVERIFY(message);
    // Only the beginning is compared, so the message may go on after its suggestions.
    QVERIFY2(message->text().startsWith("M7 is not a standard thread; M6, M8 or M5?"),
             qPrintable(message->text()));
    QVERIFY(get<QRadioButton>("Impe")->isChecked());
    QVERIFY(!get("temoin_OK")->isVisible());
    QVERIFY(!lineShows());
}

void PitchByNameTest::theLineSpeaksTheCaptionLanguage()
{
    typeAndCalculate("M8");
    // No new Calculate follows the change of language, so the line has to be rewritten from the
    // thread already read.
    m_window->Set_french_captions();
    QCOMPARE(line(), QStringLiteral("M8 : 1.25 mm, métrique ISO à pas gros"));
    QCOMPARE(get<QPushButton>("Identify")->text(), QStringLiteral("Identifier…"));
    m_window->Set_english_captions();
    QCOMPARE(get<QPushButton>("Identify")->text(), QStringLiteral("Identify…"));
}

void PitchByNameTest::identifyPutsTheChosenThreadInThePitchBox()
{
    // Metr is checked first, so the Impe found at the end must come from the thread chosen in the
    // dialog.
    get<QRadioButton>("Metr")->click();
    QTest::mouseClick(get<QPushButton>("Identify"), Qt::LeftButton);
    auto *dialog = m_window->findChild<identify_dialog::IdentifyDialog *>("Identify_dialog");
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    // 12.7 mm is half an inch, the length of ten threads of 20 TPI at 1.27 mm each. The diameter
    // of 6.3 mm lies just under the 6.35 mm of a quarter inch, as a measured thread does.
    QTest::keyClicks(dialog->findChild<QLineEdit *>("Identify_length"), "12.7");
    QTest::keyClicks(dialog->findChild<QLineEdit *>("Identify_diameter"), "6.3");
    QTest::mouseClick(dialog->findChild<QPushButton *>("Identify_use"), Qt::LeftButton);
    // The pointer is read after the click, so the dialog must hide when its thread is taken and
    // not be deleted at once.
    QVERIFY(!dialog->isVisible());
    QCOMPARE(get<QLineEdit>("Pitch")->text(), QStringLiteral("1/4-20 UNC"));
    QVERIFY(get<QRadioButton>("Impe")->isChecked());
    // Calcul is never clicked in this test: taking the thread from the dialog also calculates it.
    QVERIFY(get("temoin_OK")->isVisible());
    QCOMPARE(line(), QStringLiteral("1/4-20 UNC: 20 TPI, UNC"));
    QCOMPARE(m_window->calculationState().Target_tpi, 20.0);
}

QTEST_MAIN(PitchByNameTest)
#include "pitch_by_name_test.moc"
