// The dialog that names a thread from a measurement: the worked examples, the units typed or
// chosen, the refusals of what reads as no length, and the choice handed to the window.
#include "identify_dialog/identify_dialog.h"

#include "identify_dialog/identify_texts.h"
#include "window_shared/caption_language.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <memory>
#include <optional>

using identify_dialog::IdentifyColumn;

namespace {

// The window's gear list at the first start, on its 1.5 mm lead screw.
const identify_dialog::IdentifySource kSource{{20, 40, 30, 35, 80, 40, 42, 50, 54, 60, 63, 80, 20},
                                              calculation::kMetricLeadScrewIn,
                                              calculation::kMetricLeadScrew,
                                              {}};

} // namespace

// Drives one real dialog through its named controls. A test types a measurement with measure(),
// reads the outcome back through names(), cell() and the status label, and the dialog's callback
// records a choice in m_chosen.
class IdentifyDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each data row, not just each test function, so no
    // typed text or choice carries over from row to row. A slot ending in _data supplies the rows
    // for the slot of the same name without that ending.
    void init();
    void cleanup();
    void nearestDiameterComesFirst_data();
    void nearestDiameterComesFirst();
    void withoutDiameterMetricAndInchBothShow();
    void whatReadsAsNoLengthIsSaid_data();
    void whatReadsAsNoLengthIsSaid();
    void choosingHandsTheThreadOnAndCloses_data();
    void choosingHandsTheThreadOnAndCloses();
    void captionsFollowTheLanguage();

private:
    // Finds a control by object name and type together. A miss ends the whole run through qFatal,
    // so callers use the result without a null check; renaming a control in the dialog therefore
    // stops the tests here.
    template <typename T = QWidget> T *get(const char *name) const
    {
        T *found = m_dialog->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    void measure(const QString &length, int count, const QString &diameter, bool inches = false);
    QString cell(int row, int column) const;
    QStringList names() const;

    // Owns the dialog, so it still exists after it closes itself and can be asked whether it is
    // visible.
    std::unique_ptr<identify_dialog::IdentifyDialog> m_dialog;
    // Empty until the dialog hands a thread on, which lets a test tell no choice from a choice.
    std::optional<QString> m_chosen;
};

void IdentifyDialogTest::init()
{
    // The C locale fixes the decimal point that the typed and expected numbers use. The language
    // is set back to English because captionsFollowTheLanguage() leaves French behind.
    QLocale::setDefault(QLocale::c());
    window_shared::setCaptionLanguage(window_shared::Language::English);
    m_chosen.reset();
    // The callback keeps the thread's name rather than the reference it is given, so nothing
    // depends on how long that thread lives.
    m_dialog = std::make_unique<identify_dialog::IdentifyDialog>(
        kSource, [this](const threads::Thread &thread) { m_chosen = thread.name; });
    m_dialog->show();
}

void IdentifyDialogTest::cleanup()
{
    m_dialog.reset();
}

// Fills in the measurement as a user would: unit, count, then both boxes by key strokes. An empty
// diameter leaves its box blank, which stands for not measured.
void IdentifyDialogTest::measure(const QString &length, int count, const QString &diameter,
                                 bool inches)
{
    get<QComboBox>("Identify_unit")->setCurrentIndex(inches ? 1 : 0);
    get<QSpinBox>("Identify_count")->setValue(count);
    auto *lengthBox = get<QLineEdit>("Identify_length");
    // Typed keys add to what the box holds, so without clearing it a second measure() would turn
    // 12.7 into 12.712.7.
    lengthBox->clear();
    QTest::keyClicks(lengthBox, length);
    auto *diameterBox = get<QLineEdit>("Identify_diameter");
    diameterBox->clear();
    QTest::keyClicks(diameterBox, diameter);
}

QString IdentifyDialogTest::cell(int row, int column) const
{
    // A row of -1, as indexOf() gives for a missing thread, makes an invalid index and so an empty
    // text. The comparison then fails instead of the test crashing.
    return get<QTableView>("Identify_list")->model()->index(row, column).data().toString();
}

// Keeps the order of the rows, so a position in this list serves as the row for cell() until the
// next measurement.
QStringList IdentifyDialogTest::names() const
{
    QStringList found;
    for (int r = 0; r < get<QTableView>("Identify_list")->model()->rowCount(); ++r)
        found << cell(r, IdentifyColumn::Thread);
    return found;
}

void IdentifyDialogTest::nearestDiameterComesFirst_data()
{
    QTest::addColumn<QString>("length");
    QTest::addColumn<bool>("inches");
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<QStringList>("first");
    // 12.7 mm over 10 threads is 1.27 mm, 20 TPI exactly.
    const QStringList quarter{"1/4-20 UNC", "1/4 BSW"};
    QTest::newRow("a quarter-inch bolt") << "12.7" << false << "6.3" << quarter;
    // A unit typed in the box wins over the one chosen: inches are chosen here, yet 12.7mm still
    // reads as 12.7 mm. 0.248 in is 6.299 mm, near the 6.35 mm of a quarter inch.
    QTest::newRow("units typed") << "12.7mm" << true << "0.248in" << quarter;
    QTest::newRow("inches chosen") << "0.5" << true << "0.248" << quarter;
    QTest::newRow("inch sign typed") << "0.5\"" << false << "6.3 mm" << quarter;
    QTest::newRow("a half-inch bolt") << "12.7" << false << "12.6" << QStringList{"1/2-20 UNF"};
}

void IdentifyDialogTest::nearestDiameterComesFirst()
{
    QFETCH(QString, length);
    QFETCH(bool, inches);
    QFETCH(QString, diameter);
    QFETCH(QStringList, first);
    measure(length, 10, diameter, inches);
    // Compares just the leading rows, as others may follow. If fewer rows are found, mid() returns
    // a shorter list and the comparison fails.
    QCOMPARE(names().mid(0, first.size()), first);
    QCOMPARE(get<QLabel>("Identify_status")->text(), QStringLiteral("Measured: 1.27 mm, 20 TPI"));
    QCOMPARE(cell(0, IdentifyColumn::Pitch), QStringLiteral("20 TPI"));
    QCOMPARE(cell(0, IdentifyColumn::Difference), QStringLiteral("0.000 %"));
    // The best row is chosen, so that Use takes it.
    QCOMPARE(get<QTableView>("Identify_list")->currentIndex().row(), 0);
    QVERIFY(get<QPushButton>("Identify_use")->isEnabled());
}

void IdentifyDialogTest::withoutDiameterMetricAndInchBothShow()
{
    measure("12.7", 10, {});
    const QStringList found = names();
    QVERIFY(found.contains("1/4-20 UNC"));
    QVERIFY(found.contains("M8"));
    // The metric thread is 1.25 mm, 1.575 % short of the measured 1.27.
    QCOMPARE(cell(int(found.indexOf("M8")), IdentifyColumn::Difference),
             QStringLiteral("-1.575 %"));
    QCOMPARE(cell(int(found.indexOf("M8")), IdentifyColumn::Pitch), QStringLiteral("1.25 mm"));
    QCOMPARE(cell(int(found.indexOf("M8")), IdentifyColumn::Series),
             QStringLiteral("ISO metric coarse"));
    // Each with its best train of the list, 50 to 60 cutting 1.25 mm exactly on 1.5 mm.
    for (int r = 0; r < found.size(); ++r)
        QVERIFY2(!cell(r, IdentifyColumn::A).isEmpty(), qPrintable(found[r]));
    // The gears cut 1.5 mm x 50 / 60 = 1.25 mm, so the deviation is measured against the thread's
    // own pitch, not against the measured 1.27 mm.
    const int m8 = int(found.indexOf("M8"));
    QCOMPARE((QStringList{cell(m8, IdentifyColumn::A), cell(m8, IdentifyColumn::D),
                          cell(m8, IdentifyColumn::Deviation)}),
             (QStringList{"50", "60", "exact"}));
}

void IdentifyDialogTest::whatReadsAsNoLengthIsSaid_data()
{
    QTest::addColumn<QString>("length");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<QString>("status");
    // Qt Test calls a data function before init() runs for its rows, so this text is fetched under
    // the language already in force.
    const QString lengthFault = identify_dialog::lengthFault();
    // A blank length is no fault: the status stays empty, though the list is empty too.
    QTest::newRow("blank") << "" << 10 << "" << QString();
    QTest::newRow("no number") << "abc" << 10 << "" << lengthFault;
    QTest::newRow("zero") << "0" << 10 << "" << lengthFault;
    QTest::newRow("negative") << "-12.7" << 10 << "" << lengthFault;
    QTest::newRow("other unit") << "12.7cm" << 10 << "" << lengthFault;
    // The length alone would find threads, but an unreadable diameter empties the list rather than
    // being ignored.
    QTest::newRow("bad diameter") << "12.7" << 10 << "wide" << identify_dialog::diameterFault();
    // No standard thread lies between M27's 3 mm and M30's 3.5 mm.
    QTest::newRow("nothing near") << "33" << 10 << ""
                                  << "Measured: 3.3 mm, 7.697 TPI. No standard thread "
                                     "lies within 2 %.";
}

void IdentifyDialogTest::whatReadsAsNoLengthIsSaid()
{
    QFETCH(QString, length);
    QFETCH(int, count);
    QFETCH(QString, diameter);
    QFETCH(QString, status);
    // Fills the list first, so that finding it empty afterwards shows that the refused input
    // cleared the earlier result.
    measure("12.7", 10, {});
    QVERIFY(!names().isEmpty());
    measure(length, count, diameter);
    QCOMPARE(get<QLabel>("Identify_status")->text(), status);
    QVERIFY(names().isEmpty());
    QVERIFY(!get<QPushButton>("Identify_use")->isEnabled());
    // The click on the disabled button must not reach the callback.
    QTest::mouseClick(get<QPushButton>("Identify_use"), Qt::LeftButton);
    QVERIFY(!m_chosen);
}

void IdentifyDialogTest::choosingHandsTheThreadOnAndCloses_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Use") << "use";
    QTest::newRow("double click") << "double click";
    QTest::newRow("Return in the list") << "return";
    QTest::newRow("Return in the length") << "return in length";
}

void IdentifyDialogTest::choosingHandsTheThreadOnAndCloses()
{
    QFETCH(QString, how);
    measure("12.7", 10, "6.3");
    auto *list = get<QTableView>("Identify_list");
    // The second row, 1/4 BSW, except where Return in a box takes the best.
    list->setCurrentIndex(list->model()->index(1, 0));
    QString expected = QStringLiteral("1/4 BSW");
    if (how == "use") {
        QTest::mouseClick(get<QPushButton>("Identify_use"), Qt::LeftButton);
    } else if (how == "double click") {
        // visualRect() gives viewport coordinates, so the clicks go to the viewport and not to the
        // table itself.
        const QRect place = list->visualRect(list->model()->index(1, 0));
        // A double click comes after the click that it repeats.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place.center());
    } else if (how == "return") {
        QTest::keyClick(list, Qt::Key_Return);
    } else {
        // Typing the measurement again brings the choice back from the second row to the best one,
        // which Return in the box then takes.
        measure("12.7", 10, "6.3");
        expected = QStringLiteral("1/4-20 UNC");
        QTest::keyClick(get<QLineEdit>("Identify_length"), Qt::Key_Return);
    }
    // With no choice made, value_or() gives an empty name, so the test fails with a readable
    // comparison.
    QCOMPARE(m_chosen.value_or(QString()), expected);
    QVERIFY(!m_dialog->isVisible());
}

void IdentifyDialogTest::captionsFollowTheLanguage()
{
    measure("12.7", 10, {});
    window_shared::setCaptionLanguage(window_shared::Language::French);
    // Delivers events still waiting after the language change before the captions are read.
    QCoreApplication::processEvents();
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Identifier un filetage"));
    QCOMPARE(get<QComboBox>("Identify_unit")->itemText(1), QStringLiteral("pouces"));
    // The status for the measurement already entered is worded anew without retyping, and its
    // number keeps the decimal point.
    QCOMPARE(get<QLabel>("Identify_status")->text(), QStringLiteral("Mesuré : 1.27 mm, 20 F/po"));
    // Thread names are not translated, so M8 is still found by the same text.
    const QStringList found = names();
    QCOMPARE(cell(int(found.indexOf("M8")), IdentifyColumn::Series),
             QStringLiteral("métrique ISO à pas gros"));
    QCOMPARE(get<QTableView>("Identify_list")->model()->headerData(1, Qt::Horizontal).toString(),
             QStringLiteral("Pas"));
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(IdentifyDialogTest)
#include "identify_dialog_test.moc"
