// A newcomer measuring his lathe through its dialog, as a user would: where each box is
// measured, the drawing that the values place, numbers typed with their unit, the mark beside
// a refused box, the typical lathes to start from, the zoom and the dialog above the card.
#include "calculation/lathe_fields.h"
#include "lathe_dialog/lathe_diagram.h"
#include "lathe_dialog/lathe_dialog.h"
#include "main_window/gears_window.h"
#include "tests/window/desktop_screen.h"
#include "tests/window/window_driver.h"
#include "train_card/train_card.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <QWindow>

#include <cmath>
#include <memory>

using calculation::Lathe_field;

namespace {

const QStringList kStockGears = {"20", "20", "30", "35", "40", "40", "45", "50",
                                 "55", "57", "60", "65", "80", "80", "0",  "0",
                                 "0",  "0",  "0",  "0",  "0",  "0",  "0",  "0"};

QStringList labelTexts(const lathe_dialog::LatheSketch &sketch)
{
    QStringList texts;
    for (const lathe_dialog::DiagramLabel &label : sketch.labels)
        texts << label.text;
    return texts;
}

} // namespace

class LatheMeasuringTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void eachBoxSaysWhereToMeasureIt();
    void theDrawingFollowsTheValues();
    void numbersWithTheirUnit_data();
    void numbersWithTheirUnit();
    void aRefusedBoxIsMarkedBesideIt();
    void aPresetFillsOnlyTheBlankBoxes_data();
    void aPresetFillsOnlyTheBlankBoxes();
    void aPresetLeavesARefusedBoxAsTyped();
    void aPresetsGearsGoIntoANewCopy();
    void noCopyNoPreset();
    void theDialogFollowsTheZoom();
    void openedFromTheCardItStandsAboveTheCard();

private:
    template <typename T = QWidget> T *get(const QString &name) const
    {
        return windowtest::control<T>(*m_window, name);
    }
    void startWindow();
    lathe_dialog::LatheDialog *openLathe();
    // The switch posts a LanguageChange to every window.
    void inEnglish()
    {
        QTest::mouseClick(get("Option6"), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    void type(const QString &box, const QString &text);
    void choosePreset(int index);
    QString fault() const { return get<QLabel>("Lathe_fault")->text(); }
    lathe_dialog::LatheSketch drawn() const
    {
        return get<lathe_dialog::LatheDiagram>("Lathe_diagram")->sketch();
    }
    QStringList gearTexts() const;

    std::unique_ptr<QTemporaryDir> m_store;
    std::unique_ptr<main_window::GearsWindow> m_window;
};

void LatheMeasuringTest::init()
{
    QLocale::setDefault(QLocale::c());
    m_store = std::make_unique<QTemporaryDir>();
    QVERIFY(m_store->isValid());
    startWindow();
}

void LatheMeasuringTest::cleanup()
{
    m_window.reset();
    m_store.reset();
}

void LatheMeasuringTest::startWindow()
{
    m_window.reset();
    m_window = windowtest::startWindowIn(QDir(m_store->path()));
}

lathe_dialog::LatheDialog *LatheMeasuringTest::openLathe()
{
    QTest::mouseClick(get<QPushButton>("Lathe_edit"), Qt::LeftButton);
    auto *dialog = get<lathe_dialog::LatheDialog>("Lathe_dialog");
    return dialog->isVisible() ? dialog : nullptr;
}

void LatheMeasuringTest::type(const QString &box, const QString &text)
{
    windowtest::typeOver(get<QLineEdit>(box), text);
}

// Opens the list with a click and picks the preset's line from the keyboard.
void LatheMeasuringTest::choosePreset(int index)
{
    auto *preset = get<QComboBox>("Lathe_preset");
    QTest::mouseClick(preset, Qt::LeftButton);
    QAbstractItemView *list = preset->view();
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    QTest::keyClick(list, Qt::Key_Home);
    for (int line = 0; line < index; ++line)
        QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
}

QStringList LatheMeasuringTest::gearTexts() const
{
    QStringList texts;
    for (int i = 0; i < 24; ++i)
        texts << get<QLineEdit>(QStringLiteral("Gear_set_%1").arg(i))->text();
    return texts;
}

// The tooltip that a pause over each box shows, in the caption language.
void LatheMeasuringTest::eachBoxSaysWhereToMeasureIt()
{
    QVERIFY(openLathe());
    inEnglish();
    const auto tipOver = [](QWidget *box) {
        const QPoint middle = box->rect().center();
        QHelpEvent pause(QEvent::ToolTip, middle, box->mapToGlobal(middle));
        QCoreApplication::sendEvent(box, &pause);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    QStringList tips;
    for (const calculation::Lathe_field_description &field : calculation::Lathe_fields()) {
        const QString tip = tipOver(get(QLatin1String(field.box)));
        QVERIFY2(!tip.isEmpty() && !tips.contains(tip), field.box);
        tips << tip;
    }
    const QString distance = tips.at(int(Lathe_field::Distance));
    QVERIFY2(distance.contains("the shaft that carries gear A") && distance.contains("tumbler") &&
                 distance.contains("output shaft"),
             qPrintable(distance));
    QVERIFY(tips.at(int(Lathe_field::SlotMin)).contains("as near the lead screw"));
    QVERIFY(tips.at(int(Lathe_field::SlotMax)).contains("as far from the lead screw"));

    QTest::mouseClick(get("Option5"), Qt::LeftButton);
    QTRY_VERIFY(tipOver(get("Lathe_distance"))
                    .startsWith(QString::fromUtf8("Du centre de l'arbre qui porte l'engrenage A")));
}

// A labelled sketch until a distance is given, then the three shafts where the values put them.
void LatheMeasuringTest::theDrawingFollowsTheValues()
{
    QVERIFY(openLathe());
    inEnglish();
    lathe_dialog::LatheSketch sketch = drawn();
    QVERIFY(!sketch.toScale);
    QVERIFY2(labelTexts(sketch).contains("? mm") && labelTexts(sketch).contains("from ? mm") &&
                 labelTexts(sketch).contains("up to ? mm") &&
                 labelTexts(sketch).contains("A's shaft"),
             qPrintable(labelTexts(sketch).join(", ")));
    QVERIFY(!get<lathe_dialog::LatheDiagram>("Lathe_diagram")->accessibleName().isEmpty());
    // Without the distance nothing is to scale, whatever else is given.
    type("Lathe_slot_min", "42");
    QVERIFY(!drawn().toScale);
    QVERIFY2(labelTexts(drawn()).contains("from ? mm"), qPrintable(labelTexts(drawn()).join(", ")));

    type("Lathe_distance", "88");
    type("Lathe_slot_min", "42");
    type("Lathe_slot_max", "80");
    type("Lathe_spindle_clearance", "4");
    sketch = drawn();
    QVERIFY(sketch.toScale);
    QCOMPARE(QLineF(sketch.aShaft, sketch.leadScrew).length(), 88.0);
    // The stud in the middle of its slot.
    QCOMPARE(QLineF(sketch.stud, sketch.leadScrew).length(), 61.0);
    QCOMPARE(sketch.slotFrom, 42.0);
    QCOMPARE(sketch.slotTo, 80.0);
    QCOMPARE(sketch.spindleClearance, 4.0);
    QCOMPARE(sketch.leadScrewClearance, 8.0);
    for (const char *label : {"88 mm", "from 42 mm", "up to 80 mm", "clearance 4 mm",
                              "clearance 8 mm", "Stud", "Lead screw"})
        QVERIFY2(labelTexts(sketch).contains(label), label);

    // An open end of the slot is drawn as open.
    type("Lathe_slot_max", "");
    sketch = drawn();
    QCOMPARE(sketch.slotTo, 0.0);
    QVERIFY(!labelTexts(sketch).join(' ').contains("up to"));
    QCOMPARE(QLineF(sketch.stud, sketch.leadScrew).length(), 42.0);

    // The drawing is painted: the shafts' dots in the text colour on the base.
    const QImage image = get("Lathe_diagram")->grab().toImage();
    const QColor ink = get("Lathe_diagram")->palette().color(QPalette::Text);
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inked += image.pixelColor(x, y) == ink;
    QVERIFY(inked > 50);

    QTest::mouseClick(get("Option5"), Qt::LeftButton);
    QTRY_VERIFY(labelTexts(drawn()).contains("Arbre de A"));
}

void LatheMeasuringTest::numbersWithTheirUnit_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    // What the box reads as, or what is wrong with it.
    QTest::addColumn<QString>("drawnOrFault");
    QTest::newRow("a space and mm") << "Lathe_distance"
                                    << "95 mm"
                                    << "95 mm";
    QTest::newRow("mm joined") << "Lathe_distance"
                               << "95mm"
                               << "95 mm";
    QTest::newRow("MM") << "Lathe_distance"
                        << "95 MM"
                        << "95 mm";
    QTest::newRow("Mm joined, a decimal") << "Lathe_distance"
                                          << "95.5Mm"
                                          << "95.5 mm";
    QTest::newRow("the slot in mm") << "Lathe_slot_min"
                                    << "42 mm"
                                    << "from 42 mm";
    QTest::newRow("teeth") << "Lathe_largest"
                           << "80 Teeth"
                           << "";
    QTest::newRow("cm") << "Lathe_distance"
                        << "9.5 cm"
                        << "The spindle to lead screw distance holds \"9.5 cm\": give the "
                           "number alone or with \"mm\".";
    QTest::newRow("mm for teeth") << "Lathe_largest"
                                  << "80mm"
                                  << "The largest gear holds \"80mm\": give the number alone or "
                                     "with \"teeth\".";
    QTest::newRow("a unit alone") << "Lathe_distance"
                                  << "mm"
                                  << "The spindle to lead screw distance holds \"mm\", which is "
                                     "not a number.";
}

void LatheMeasuringTest::numbersWithTheirUnit()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, drawnOrFault);
    QVERIFY(openLathe());
    inEnglish();
    type("Lathe_distance", "100");
    type(box, text);
    if (drawnOrFault.endsWith('.')) {
        QCOMPARE(fault(), drawnOrFault);
        QVERIFY(get(box + "_refused")->isVisible());
        return;
    }
    QCOMPARE(fault(), "");
    QVERIFY(!get(box + "_refused")->isVisible());
    if (!drawnOrFault.isEmpty())
        QVERIFY2(labelTexts(drawn()).contains(drawnOrFault),
                 qPrintable(labelTexts(drawn()).join(", ")));
    // Stored as typed, and read so again at the next start.
    startWindow();
    QVERIFY(openLathe());
    QCOMPARE(get<QLineEdit>(box)->text(), text);
    QCOMPARE(fault(), "");
}

// Beside its box, saying why, while the box holds what it refuses; the box itself stays put.
void LatheMeasuringTest::aRefusedBoxIsMarkedBesideIt()
{
    QVERIFY(openLathe());
    inEnglish();
    auto *box = get<QLineEdit>("Lathe_distance");
    auto *mark = get<QLabel>("Lathe_distance_refused");
    QCoreApplication::processEvents();
    const QRect place = box->geometry();
    QVERIFY(!mark->isVisible());
    type("Lathe_distance", "3000");
    const QString said = "The spindle to lead screw distance holds \"3000\": it must lie between "
                         "0 and 2000.";
    QVERIFY(mark->isVisible());
    QCoreApplication::processEvents();
    QCOMPARE(box->accessibleDescription(), said);
    QCOMPARE(mark->toolTip(), said);
    QCOMPARE(box->geometry(), place);
    const QRect markPlace(mark->mapTo(get("Lathe_dialog"), QPoint()), mark->size());
    QVERIFY(markPlace.left() >= place.right());
    QVERIFY(markPlace.top() <= place.center().y() && markPlace.bottom() >= place.center().y());
    for (const char *other :
         {"Lathe_module_refused", "Lathe_slot_min_refused", "Lead_other_text_refused"})
        QVERIFY2(!get(other)->isVisible(), other);
    // The calculation meanwhile judges by what the box shows and says so.
    QTest::mouseClick(get("Calcul"), Qt::LeftButton);
    auto *message = m_window->findChild<QMessageBox *>("inputError");
    QVERIFY(message && message->isVisible());
    QVERIFY2(message->text().contains("\"3000\""), qPrintable(message->text()));
    message->close();

    QTest::keyClick(box, Qt::Key_Backspace);
    QVERIFY(!mark->isVisible());
    QCOMPARE(box->accessibleDescription(), "");
    // The slot's ends are refused in the form's own words.
    type("Lathe_slot_max", "40");
    type("Lathe_slot_min", "90");
    QCOMPARE(fault(), "The stud to lead screw distance \"from\" (90 mm) lies beyond \"to\" (40 "
                      "mm).");
    QVERIFY(get("Lathe_slot_min_refused")->isVisible());
    QVERIFY(!fault().contains("slot"));
}

void LatheMeasuringTest::aPresetFillsOnlyTheBlankBoxes_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("checked");
    QTest::newRow("1.5 mm lead screw") << 0 << "7x mini-lathe, 1.5 mm lead screw"
                                       << "Lathe_mm";
    QTest::newRow("16 TPI") << 1 << "7x mini-lathe, 16 TPI"
                            << "Lathe_tpi";
}

void LatheMeasuringTest::aPresetFillsOnlyTheBlankBoxes()
{
    QFETCH(int, preset);
    QFETCH(QString, name);
    QFETCH(QString, checked);
    QVERIFY(openLathe());
    inEnglish();
    auto *presets = get<QComboBox>("Lathe_preset");
    QCOMPARE(presets->currentText(), "");
    QCOMPARE(presets->placeholderText(), QString::fromUtf8("Start from…"));
    QCOMPARE(presets->itemText(preset), name);
    QVERIFY(get("Lathe_preset_note")->isVisible());
    QVERIFY(get<QLabel>("Lathe_preset_note")->text().contains("check each on your own lathe"));
    // The inch preset from the metric option, the metric one from the inch option.
    get<QRadioButton>(preset == 0 ? "Lathe_tpi" : "Lathe_mm")->click();
    type("Lathe_distance", "95");
    type("Lathe_slot_max", "70");
    const QStringList gears = gearTexts();

    choosePreset(preset);
    const QList<std::pair<const char *, QString>> expected = {
        {"Lathe_name", ""},           {"Lathe_module", "1"},    {"Lathe_distance", "95"},
        {"Lathe_slot_min", "42"},     {"Lathe_slot_max", "70"}, {"Lathe_spindle_clearance", "4"},
        {"Lathe_lead_clearance", ""}, {"Lathe_largest", ""},    {"Lathe_length", ""},
    };
    for (const auto &[box, text] : expected)
        QCOMPARE(get<QLineEdit>(box)->text(), text);
    QVERIFY(get<QRadioButton>(checked)->isChecked());
    QVERIFY(get<QRadioButton>(checked == "Lathe_mm" ? "mm" : "tpi")->isChecked());
    QCOMPARE(fault(), "");
    QCOMPARE(presets->currentText(), "");
    QCOMPARE(gearTexts(), gears);
    QCOMPARE(get<QLabel>("Set_position")->text(), "1 / 1");

    // Stored like any typed value.
    startWindow();
    QVERIFY(openLathe());
    QCOMPARE(get<QLineEdit>("Lathe_slot_min")->text(), "42");
    QCOMPARE(get<QLineEdit>("Lathe_spindle_clearance")->text(), "4");
}

// A box that holds what it refuses is not blank: the preset leaves it to the user.
void LatheMeasuringTest::aPresetLeavesARefusedBoxAsTyped()
{
    QVERIFY(openLathe());
    inEnglish();
    type("Lathe_distance", "about 90");
    const QString refusal = fault();
    QVERIFY(!refusal.isEmpty());
    choosePreset(0);
    QCOMPARE(get<QLineEdit>("Lathe_distance")->text(), "about 90");
    QCOMPARE(fault(), refusal);
    QCOMPARE(get<QLineEdit>("Lathe_slot_min")->text(), "42");
}

// The stock gears go into a new copy, with the lathe filled there; the set on view before keeps
// its gears and its lathe.
void LatheMeasuringTest::aPresetsGearsGoIntoANewCopy()
{
    QVERIFY(openLathe());
    type("Lathe_name", "Mine");
    type("Lathe_distance", "95");
    const QStringList gears = gearTexts();
    QVERIFY(gears != kStockGears);
    QTest::mouseClick(get("Lathe_preset_gears"), Qt::LeftButton);
    QVERIFY(get<QCheckBox>("Lathe_preset_gears")->isChecked());
    choosePreset(1);
    QCOMPARE(get<QLabel>("Set_position")->text(), "2 / 2");
    QCOMPARE(gearTexts(), kStockGears);
    QCOMPARE(get<QLineEdit>("Lathe_name")->text(), "Mine");
    QCOMPARE(get<QLineEdit>("Lathe_distance")->text(), "95");
    QCOMPARE(get<QLineEdit>("Lathe_slot_min")->text(), "42");
    QVERIFY(get<QRadioButton>("Lathe_tpi")->isChecked());

    QTest::mouseClick(get("Data1")->findChild<QAbstractButton *>("first"), Qt::LeftButton);
    QCOMPARE(gearTexts(), gears);
    QCOMPARE(get<QLineEdit>("Lathe_slot_min")->text(), "");
    QCOMPARE(get<QLineEdit>("Lathe_spindle_clearance")->text(), "");

    startWindow();
    QCOMPARE(get<QLabel>("Set_position")->text(), "1 / 2");
    QCOMPARE(gearTexts(), gears);
}

// A file that takes no changes makes no copy: the preset then changes nothing, and says so.
void LatheMeasuringTest::noCopyNoPreset()
{
    m_window.reset();
    const QString file = m_store->filePath("gearset.sqlite");
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup));
    startWindow();
    for (QMessageBox *message : m_window->findChildren<QMessageBox *>())
        message->close();
    QVERIFY(openLathe());
    inEnglish();
    const QStringList gears = gearTexts();
    QTest::mouseClick(get("Lathe_preset_gears"), Qt::LeftButton);
    choosePreset(0);
    QCOMPARE(fault(), "No new copy of this gear set could be made, so nothing was filled in.");
    QCOMPARE(gearTexts(), gears);
    QCOMPARE(get<QLineEdit>("Lathe_distance")->text(), "");
}

// As the card does: the dialog's type, and so its boxes and drawing, grow with the main window.
// As far as the screen holds it: wider than the window at one zoom, the dialog would reach
// past the sides of a screen that the window fills by its height.
void LatheMeasuringTest::theDialogFollowsTheZoom()
{
    const QSize room = m_window->screen()->availableGeometry().size();
    lathe_dialog::LatheDialog *dialog = openLathe();
    QVERIFY(dialog);
    const double base = dialog->font().pointSizeF();
    const QSize drawing = get("Lathe_diagram")->sizeHint();
    m_window->resize(QSize(760, 573) * 2);
    QTRY_COMPARE(dialog->font().pointSizeF(), base * 2);
    QCOMPARE(get("Lathe_distance")->font().pointSizeF(), base * 2);
    QVERIFY(get("Lathe_diagram")->sizeHint().width() > drawing.width() * 1.8);
    m_window->resize(QSize(760, 573) * 3);
    QTRY_VERIFY(dialog->font().pointSizeF() > base * 2);
    QVERIFY(dialog->font().pointSizeF() < base * 3);
    QCOMPARE(room.expandedTo(dialog->frameGeometry().size()), room);
    m_window->resize(QSize(760, 573));
    QTRY_COMPARE(dialog->font().pointSizeF(), base);
}

// Transient for the card, so that the window manager keeps it above the card, where a tool
// window of the main one would otherwise stand over it.
void LatheMeasuringTest::openedFromTheCardItStandsAboveTheCard()
{
    windowtest::calculate(*m_window, "1.5", "Metr", "mm");
    QTest::mouseClick(get("Gear_A_0"), Qt::LeftButton);
    auto *card = m_window->findChild<train_card::TrainCard *>();
    QVERIFY(card && card->isVisible());
    QTest::mouseClick(card->findChild<QPushButton *>("Card_lathe_edit"), Qt::LeftButton);
    auto *dialog = get<lathe_dialog::LatheDialog>("Lathe_dialog");
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowHandle()->transientParent(), card->windowHandle());
    // Still the one dialog of the set on view.
    type("Lathe_distance", "95");
    QVERIFY2(card->findChild<QLabel *>("Card_lathe")->text().contains("95"),
             qPrintable(card->findChild<QLabel *>("Card_lathe")->text()));
    QTest::mouseClick(get("Lathe_close"), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());

    QTest::mouseClick(get<QPushButton>("Lathe_edit"), Qt::LeftButton);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowHandle()->transientParent(), m_window->windowHandle());
    QCOMPARE(m_window->findChildren<lathe_dialog::LatheDialog *>().size(), 1);
}

int main(int argc, char **argv)
{
    return windowtest::runOnADesktopScreen<LatheMeasuringTest>(argc, argv);
}
#include "lathe_measuring_test.moc"
