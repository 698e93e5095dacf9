// Drives the main window as a user would and reads its controls by object name.
#include "main_window/gears_window.h"
#include "tests/window/window_driver.h"
#include "window_layout/control_layout.h"
#include "window_shared/gears_icon.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <memory>

namespace {

// A gear list that fills all 101 result slots for a metric pitch of 1 on the 1.5 mm screw.
const QStringList kLargeGearList = {"20",  "25", "30", "35", "40", "45", "50", "55",
                                    "60",  "65", "70", "75", "80", "85", "90", "95",
                                    "100", "24", "28", "32", "36", "42", "48", "54"};

// The grey expected behind the language, pitch and lead-screw options and their frames, and in the
// gear boxes while they are locked. It is compared exactly with backgroundOf(), so a shade one
// step off fails.
const QColor kWindowGrey(0xE0, 0xE0, 0xE0);

// A dark theme as a dark desktop or qt6ct gives Fusion.
QPalette darkPalette()
{
    // The roles set here are the ones that differ from a light theme. Window, Base and Button are
    // dark while their texts are white, so a control that fixes one colour of such a pair and
    // takes the other from the theme shows up as unreadable text.
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
    dark.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, Qt::white);
    // The focus ring is compared with this role, read back through the window's own palette.
    dark.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    return dark;
}

// Maps through any frames in between, since geometry() would give a place relative to the direct
// parent only. The result indexes straight into an image from the window's grab(), provided one
// logical pixel is one image pixel.
QRect placeIn(const QWidget *window, const QWidget *control)
{
    return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}

// The colour most pixels of the rectangle have: what the control paints behind its text.
QRgb backgroundOf(const QImage &shot, const QRect &rect)
{
    // A histogram of the rectangle's colours. Glyph strokes and their blended edges spread over
    // many shades, each with few pixels, so the flat fill behind them has the highest count.
    QHash<QRgb, int> counts;
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence <= in
    // both loops.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            ++counts[shot.pixel(x, y)];
    // The iterators give colour and count pairs: the counts are compared and the colour is
    // returned. The rectangle must hold at least one pixel inside the image, because the result of
    // max_element is dereferenced directly. On a tie the colour met first in the hash wins, and
    // that order is not fixed.
    return std::max_element(counts.keyValueBegin(), counts.keyValueEnd(),
                            [](auto a, auto b) { return a.second < b.second; })
        ->first;
}

// Some pixel of the rectangle, a stroke of the text, clearly differs from its background.
bool textStandsOut(const QImage &shot, const QRect &rect)
{
    // The background is measured from the same pixels rather than taken from the palette, so the
    // check holds for whatever colours the control really paints.
    const QRgb background = backgroundOf(shot, rect);
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb p = shot.pixel(x, y);
            // The channel that differs most decides, so coloured text counts even when it matches
            // its background in the other two channels.
            const int difference =
                std::max({qAbs(qRed(p) - qRed(background)), qAbs(qGreen(p) - qGreen(background)),
                          qAbs(qBlue(p) - qBlue(background))});
            // The limit is 96 of 255 steps. White on the dark theme's 0x35 differs by 255 - 53 =
            // 202 and passes; white on the window grey 0xE0 differs by 255 - 224 = 31 and does
            // not.
            if (difference >= 96)
                return true;
        }
    }
    // Reached when the rectangle is one flat colour or its text is too faint to read.
    return false;
}

// Where a control shows its text: inside borders and bevels, right of an option's circle.
QRect textRoom(const QWidget *window, const QWidget *control)
{
    // Leaves out the parts of a control that contrast by themselves. A border or an option's
    // circle inside the rectangle would make textStandsOut() succeed even with invisible text.
    const QRect place = placeIn(window, control);
    if (const auto *option = qobject_cast<const QRadioButton *>(control)) {
        // The circle's width and the gap to its label come from the style in use, so the cut
        // follows a change of style such as the switch to Fusion.
        const int circle = option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                           option->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
        return place.adjusted(circle, 0, 0, 0);
    }
    // A button's bevel is taken as three pixels deep, the border of a text box or label as two.
    const int inset = qobject_cast<const QAbstractButton *>(control) ? 3 : 2;
    return place.adjusted(inset, inset, -inset, -inset);
}

// The three kinds are separate branches of the widget classes, so the order of the casts does not
// matter. Frames, scroll bars and other kinds give an empty text, which makes
// verifyEveryTextStandsOut() pass over them.
QString shownText(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *box = qobject_cast<const QLineEdit *>(control))
        return box->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    return {};
}

// Every text box, label and button on view that has text.
void verifyEveryTextStandsOut(QWidget *window)
{
    // One picture serves the whole loop, so the controls are judged in the same state and the
    // window is painted once.
    const QImage shot = window->grab().toImage();
    const auto controls = window->findChildren<QWidget *>();
    for (const QWidget *control : controls) {
        // isVisible() is also false when a parent is hidden. A text of blanks is skipped because
        // it has no strokes to find.
        if (!control->isVisible() || shownText(control).trimmed().isEmpty())
            continue;
        // A failed QVERIFY2 records the failure and returns from this helper, not from the test
        // that called it. The message gives the control's name and text, as the loop covers the
        // whole window.
        QVERIFY2(textStandsOut(shot, textRoom(window, control)),
                 qPrintable(control->objectName() + " " + shownText(control)));
    }
}

} // namespace

// Qt Test finds the private slots by name. It runs init() before and cleanup() after each test
// function, and again for each row that a matching _data function adds, so every row starts with a
// new window on a new, empty store and no test depends on what an earlier one typed.
class GearsWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, ahead of the first test.
    void initTestCase();
    void init();
    void cleanup();

    void controlsKeepTheirNamesAndKinds();
    void buildingLeavesTheApplicationTypeAsItWas();
    void controlsStayInsideAndClearOfEachOther_data();
    void controlsStayInsideAndClearOfEachOther();
    void maximisingMovesNoControl();
    void captionsFitTheirBoxes_data();
    void captionsFitTheirBoxes();
    void gridBoxesHoldTheirWidestTexts_data();
    void gridBoxesHoldTheirWidestTexts();
    void iconIs32PixelsIn16Colours();

    void pitchTextTogglesPromptAndIndicators();
    void calculationWithTheInitialList();
    void pagingOverAFullTable();
    void unitSwitchShowsAtTheNextScroll();
    void choiceChangeAsksForACalculation_data();
    void choiceChangeAsksForACalculation();
    void textStandsOutUnderADarkPalette();
    void optionsShowTheirFrameColour();
    void focusStartsInThePitch();
    void focusShowsInTheGridAndOnTheBar_data();
    void focusShowsInTheGridAndOnTheBar();
    void returnInThePitchCalculates();
    void tabFollowsTheReadingOrder();
    void gridKeysAndWheelPageTheResults_data();
    void gridKeysAndWheelPageTheResults();
    void accessibleNamesFollowTheCaptionLanguage_data();
    void accessibleNamesFollowTheCaptionLanguage();
    void lockShowsInTheBoxesAndButtons();
    void unlockedBoxSelectsItsTextOnFocus_data();
    void unlockedBoxSelectsItsTextOnFocus();
    void noTrainIsSaidBesideTheGrid();
    void windowCannotShrinkBelowItsLayout();
    void exactnessFollowsThePitchTextAndTheLeadScrew_data();
    void exactnessFollowsThePitchTextAndTheLeadScrew();
    void badInputIsRefused_data();
    void badInputIsRefused();
    void errorMessageFollowsTheCaptionLanguage();
    void captionSetsAreExact_data();
    void captionSetsAreExact();
    void languageSwitchChangesNothingElse();
    void numberFormatsFollowTheLocale_data();
    void numberFormatsFollowTheLocale();

private:
    // With no type given the result is a plain QWidget, enough for visibility, geometry and focus;
    // a type is named where members of that class are needed. Callers use the pointer without
    // testing it.
    template <typename T = QWidget> T *get(const QString &name) const
    {
        return windowtest::control<T>(*m_window, name);
    }
    QString text(const QString &name) const { return get<QLineEdit>(name)->text(); }
    // The row is the place on the grid, 0 at the top to 8 at the bottom, not the result's number.
    // With the scroll bar at 10, row 0 holds result 11.
    QString cell(const char *column, int row) const
    {
        return windowtest::gridBox(*m_window, column, row)->text();
    }
    QStringList rowTexts(int row) const { return windowtest::rowTexts(*m_window, row); }
    // isVisible() also needs the window itself to be shown, so this answers correctly only after
    // the show() in init() or in a test that builds its own window.
    bool upToDate() const { return get("temoin_OK")->isVisible(); }
    void setGearList(const QStringList &teeth);
    void calculate(const QString &pitch, const char *unit, const char *leadScrew);

    // Declared before the window so that it is destroyed after it: the window works on a file
    // inside this directory.
    std::unique_ptr<QTemporaryDir> m_store;
    std::unique_ptr<main_window::GearsWindow> m_window;
};

void GearsWindowTest::initTestCase()
{
    qRegisterMetaType<QLabel *>();
}

void GearsWindowTest::init()
{
    // The tests type and expect a decimal point, as in "1.5" and "0.00000%". The C locale makes
    // that hold on a desktop set to French, and it is set before the window is built.
    QLocale::setDefault(QLocale::c());
    m_store = std::make_unique<QTemporaryDir>();
    QVERIFY(m_store->isValid());
    // The file does not exist yet, so the window begins with the records of a new store, which the
    // tests of the initial list and choices rely on.
    m_window = std::make_unique<main_window::GearsWindow>(m_store->filePath("gearset.sqlite"));
    m_window->show();
    // Tests that grab pixels or send mouse clicks need the window on the screen. The wait runs the
    // event loop and gives false if the window has not appeared in time.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void GearsWindowTest::cleanup()
{
    // The window goes first, while the directory holding its file still exists; removing the
    // directory first would pull the file from under it.
    m_window.reset();
    m_store.reset();
    // Undoes the locale a test may have set. It is done here because a failed check returns from
    // the test at once, while cleanup() still runs.
    QLocale::setDefault(QLocale::c());
}

// As the record binding would put a stored list into the boxes.
void GearsWindowTest::setGearList(const QStringList &teeth)
{
    // Writes to all 24 boxes: value() gives "0" past the end of the list, so a list of 13 leaves
    // boxes 13 to 23 at "0" and nothing remains from a longer list before. setText() also works
    // while the boxes are locked, as read-only stops the user and not the program.
    for (int i = 0; i < 24; ++i)
        get<QLineEdit>(QStringLiteral("Gear_set_%1").arg(i))->setText(teeth.value(i, "0"));
}

// The unit and lead screw are given as the object names of their options: "Metr" or "Impe", and
// "mm" or "tpi".
void GearsWindowTest::calculate(const QString &pitch, const char *unit, const char *leadScrew)
{
    windowtest::calculate(*m_window, pitch, unit, leadScrew);
}

void GearsWindowTest::controlsKeepTheirNamesAndKinds()
{
    for (int i = 0; i < 24; ++i) {
        auto *box = get<QLineEdit>(QStringLiteral("Gear_set_%1").arg(i));
        // The gear list starts locked; Mod_gear opens it for editing.
        QVERIFY(box->isReadOnly());
    }
    for (const char *name : {"lang", "FILET_CHOIX", "LSP_CHOIX"}) {
        QCOMPARE(get<QLabel>(name)->text(), "1");
        // isHidden() asks whether the label itself was hidden, whereas !isVisible() would also
        // hold for a label on a hidden parent.
        QVERIFY(get<QLabel>(name)->isHidden());
    }
    // The lookups in these three loops drop their result, as finding a control by its name, and
    // here by its kind, is the point.
    for (const char *name : {"Metr", "Impe", "mm", "tpi", "Option5", "Option6"})
        get<QRadioButton>(name);
    for (const char *name : {"Mod_gear", "Mod_fin", "Calcul", "Sortir"})
        get<QPushButton>(name);
    for (const char *name : {"Line3_1", "Shape1_5", "Label1_13", "Label2_4", "Marge_8"})
        get(name);
    // The four are looked up under Data1 and not under the window, so they must also have stayed
    // its children.
    for (const char *name : {"first", "previous", "next", "last"})
        QVERIFY(get("Data1")->findChild<QAbstractButton *>(name));
    // A new file's record holds "1" for each choice, and start-up applies them.
    QVERIFY(get<QRadioButton>("Metr")->isChecked());
    QVERIFY(get<QRadioButton>("mm")->isChecked());
    QVERIFY(get<QRadioButton>("Option5")->isChecked());
    auto *bar = get<QScrollBar>("VScroll1");
    QCOMPARE(bar->minimum(), 0);
    // Before a calculation the range spans the 101 result slots, 0 to 100; a calculation narrows
    // it to the results found.
    QCOMPARE(bar->maximum(), 100);
    QCOMPARE(bar->singleStep(), 1);
    // One less than the nine rows in view, so the last row of a page comes back as the first row
    // of the next.
    QCOMPARE(bar->pageStep(), 8);
    // Without tracking, dragging the slider changes the value on release, not on the way;
    // pagingOverAFullTable() shows the effect on the grid.
    QVERIFY(!bar->hasTracking());
    QCOMPARE(m_window->objectName(), "Gears");
}

// The window's type stands in for the application's only while the controls are made: the
// dialogs keep the desktop's type, and every box the window's.
void GearsWindowTest::buildingLeavesTheApplicationTypeAsItWas()
{
    // init() has already built one window. Had that one left its type behind, this would be the
    // window's type and the check that second's font differs from it would fail.
    const QFont applicationType = QGuiApplication::font();
    // It has a file of its own, as the window from init() is still open on gearset.sqlite.
    const main_window::GearsWindow second(m_store->filePath("second.sqlite"));
    QCOMPARE(QGuiApplication::font(), applicationType);
    QVERIFY(second.font() != applicationType);
    for (const char *box : {"Pitch", "Gear_set_0", "Real_pitch_8"})
        QCOMPARE(windowtest::control(second, box)->font(), second.font());
}

void GearsWindowTest::controlsStayInsideAndClearOfEachOther_data()
{
    QTest::addColumn<QSize>("window");
    // A default QSize is invalid (-1 x -1), which the test takes as leaving the window at the size
    // it opened with.
    QTest::newRow("base size") << QSize();
    QTest::newRow("1920 x 1080") << QSize(1920, 1080);
}

namespace {

// The controls that are drawn over each other on purpose share a group: the indicators behind
// the scroll bar, the two lines under the grid and the prompt over the button (one of each
// shows at a time), the gear diagrams with their letters, and the bracket's strokes. The
// stored choices' labels never show.
QString overlapGroup(const QString &name)
{
    // The closing $ belongs to the Label1_ alternative alone. Shape1_5 matches by its beginning,
    // whatever number follows, while Label1_1 and Label1_10 match in full and Label1_13 does not,
    // though it starts like Label1_1.
    static const QRegularExpression diagram(
        QStringLiteral("^(Shape1_|Shape2_|Label1_([0-3]|[7-9]|10)$)"));
    if (name.startsWith("temoin_") || name == "VScroll1")
        return "indicator";
    if (name == "No_result" || name == "Unmounted")
        return "under the grid";
    if (name == "Calcul" || name == "Pr")
        return "prompt";
    if (diagram.match(name).hasMatch())
        return "diagram";
    if (name.startsWith("Line"))
        return "bracket";
    // A control outside the groups forms a group of its own under its name, so it is checked
    // against everything else beside it.
    return name;
}

} // namespace

void GearsWindowTest::controlsStayInsideAndClearOfEachOther()
{
    QFETCH(QSize, window);
    if (window.isValid())
        m_window->resize(window);
    const QStringList neverShown{"lang", "LSP_CHOIX", "FILET_CHOIX"};
    std::vector<const QWidget *> controls;
    for (const window_layout::LayoutEntry &entry : window_layout::controlLayout()) {
        if (neverShown.contains(entry.name))
            continue;
        const QWidget *control = get(entry.name);
        // geometry() is in the parent's coordinates, so it is held against the parent's rect() and
        // not the window's; for a control in a frame the room is that frame.
        const QRect room = control->parentWidget()->rect();
        // The test for an empty geometry catches a control squeezed to no width or height, which
        // would overlap nothing and pass unnoticed below.
        QVERIFY2(!control->geometry().isEmpty() && room.contains(control->geometry()),
                 qPrintable(entry.name));
        controls.push_back(control);
    }
    // Guards against a pass with nothing checked: with an empty or shortened layout table both
    // loops would succeed without comparing much.
    QVERIFY(controls.size() > 150);
    // Starting b after a takes each pair once and never a control with itself. Even 151 controls
    // make 151 x 150 / 2 = 11325 pairs.
    for (std::size_t a = 0; a < controls.size(); ++a) {
        for (std::size_t b = a + 1; b < controls.size(); ++b) {
            const QWidget *first = controls[a];
            const QWidget *second = controls[b];
            // Geometries under different parents have different origins and cannot be compared.
            // Pairs of one overlap group are meant to lie over each other.
            if (first->parentWidget() != second->parentWidget() ||
                overlapGroup(first->objectName()) == overlapGroup(second->objectName()))
                continue;
            // intersects() needs a shared pixel, so controls that merely touch edge to edge pass.
            QVERIFY2(!first->geometry().intersects(second->geometry()),
                     qPrintable(first->objectName() + " overlaps " + second->objectName()));
        }
    }
}

void GearsWindowTest::maximisingMovesNoControl()
{
    const QRect before = get("Label4")->geometry();
    m_window->showMaximized();
    QCOMPARE(get("Label4")->geometry(), before);
    // A fixed place besides the comparison with before: x 710 to 735 and y 95 to 113, in the
    // coordinates of the box's parent.
    QCOMPARE(get("Gear_set_23")->geometry(), QRect(710, 95, 26, 19));
}

void GearsWindowTest::captionsFitTheirBoxes_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QSize>("window");
    // 760 x 573 is the window's minimum size, where the boxes have the least room.
    QTest::newRow("French") << false << QSize(760, 573);
    QTest::newRow("English") << true << QSize(760, 573);
    // Grown to fill these screens, the type must grow no faster than its boxes.
    QTest::newRow("French, 1366 x 768") << false << QSize(1366, 768);
    QTest::newRow("English, 1920 x 1080") << true << QSize(1920, 1080);
}

void GearsWindowTest::captionsFitTheirBoxes()
{
    QFETCH(bool, english);
    QFETCH(QSize, window);
    // Done before measuring, because the font metrics and the boxes must both belong to the size
    // under test. The window starts in French, so just the English rows need a switch.
    m_window->resize(window);
    if (english)
        m_window->Set_english_captions();
    const auto labels = m_window->findChildren<QLabel *>();
    for (const QLabel *label : labels) {
        // Pr shares its place with Calcul and may be the hidden one of the two, so it is measured
        // either way. Other hidden labels need not fit.
        if (label->isHidden() && label->objectName() != "Pr")
            continue;
        // A border and its padding take two pixels each side, one above and below.
        const QRect room = label->contentsRect();
        // Wraps the text at the width of the room and places it by the label's alignment. Too many
        // lines make the result taller than the room and a long word makes it wider, and
        // contains() then fails on whichever side it spills over.
        QRect needed = label->fontMetrics().boundingRect(
            room, Qt::TextWordWrap | label->alignment(), label->text());
        // Below the last line only descending letters have ink.
        if (!label->text().contains(QRegularExpression("[gjpqyQJ,;()_]")))
            needed.setBottom(needed.bottom() - label->fontMetrics().descent());
        QVERIFY2(room.contains(needed), qPrintable(QStringLiteral("%1 needs %2 x %3")
                                                       .arg(label->objectName())
                                                       .arg(needed.width())
                                                       .arg(needed.height())));
    }
    const QWidget *data1 = get("Data1");
    const auto buttons = m_window->findChildren<QAbstractButton *>();
    for (const QAbstractButton *button : buttons) {
        // Data1's buttons carry a single arrow glyph and no room for a margin.
        if (data1->isAncestorOf(button)) {
            // The bare glyph width must fit, with no allowance, unlike the other buttons.
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) <= button->width(),
                     qPrintable(button->objectName()));
            continue;
        }
        // Either of two measures is enough, because the margins inside sizeHint() depend on the
        // style. At 84 pixels wide, a hint of 92 passes by the first, and a caption of 60 passes
        // by the second, as 60 + 24 = 84.
        QVERIFY2(button->sizeHint().width() <= button->width() + 8 ||
                     button->fontMetrics().horizontalAdvance(button->text()) + 24 <=
                         button->width(),
                 qPrintable(button->objectName()));
    }
    // The hint takes the width of its caption and must stay clear of the note.
    QVERIFY(get("Label3")->geometry().right() < get("Label4")->geometry().left());
}

void GearsWindowTest::gridBoxesHoldTheirWidestTexts_data()
{
    // The bottom row's boxes stand for their columns. The texts are long cases: 101 is the last
    // result slot, and -0.49999% has a sign and lies just inside the ±0.5 % that counts as a
    // result.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("widest");
    QTest::newRow("result number") << "Numero_8"
                                   << "101";
    QTest::newRow("tooth count") << "Gear_D_8"
                                 << "127";
    QTest::newRow("deviation") << "Marge_8"
                               << "-0.49999%";
    QTest::newRow("real pitch") << "Real_pitch_8"
                                << "25.39682";
    QTest::newRow("pitch typed") << "Pitch"
                                 << "0.7938";
}

void GearsWindowTest::gridBoxesHoldTheirWidestTexts()
{
    QFETCH(QString, box);
    QFETCH(QString, widest);
    // Measured with the box's own font, as the window sets a type different from the
    // application's.
    auto *edit = get<QLineEdit>(box);
    // The box's border takes a pixel each side, the cursor one more.
    QVERIFY(edit->fontMetrics().horizontalAdvance(widest) <= edit->width() - 3);
}

void GearsWindowTest::iconIs32PixelsIn16Colours()
{
    const QImage icon = window_shared::gearsIconImage();
    QCOMPARE(icon.size(), QSize(32, 32));
    QVERIFY(icon.colorCount() <= 16);
    // Without an installed theme icon the window draws its own, at the size asked for; it
    // takes it just after its first frame.
    QTRY_VERIFY(m_window->windowIcon().availableSizes().contains(QSize(256, 256)));
    const QIcon windowIcon = m_window->windowIcon();
    // Images of different formats compare unequal even when they look the same, so both are
    // converted to one format first.
    QCOMPARE(windowIcon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
             icon.convertToFormat(QImage::Format_ARGB32));
}

void GearsWindowTest::pitchTextTogglesPromptAndIndicators()
{
    auto *pitch = get<QLineEdit>("Pitch");
    // With an empty pitch the prompt stands where the button will be, and the waiting indicator
    // shows because nothing has been calculated.
    QVERIFY(get("Pr")->isVisible());
    QVERIFY(!get("Calcul")->isVisible());
    QVERIFY(get("temoin_attend")->isVisible());
    QVERIFY(!upToDate());

    // Typed as keys rather than set by setText(), so the box reports an edit by the user.
    QTest::keyClick(pitch, '1');
    QVERIFY(get("Calcul")->isVisible());
    QVERIFY(!get("Pr")->isVisible());
    QTest::keyClick(pitch, Qt::Key_Backspace);
    QVERIFY(get("Pr")->isVisible());
    QVERIFY(!get("Calcul")->isVisible());
    QTest::keyClick(pitch, ' ');
    QVERIFY2(get("Calcul")->isVisible(), "blanks are text");

    calculate("1.5", "Metr", "mm");
    QVERIFY(upToDate());
    pitch->selectAll();
    // The first key replaces the selection, so the text passes through "1" and "1." before it is
    // "1.5" again.
    QTest::keyClicks(pitch, "1.5");
    QVERIFY2(!upToDate(), "any edit waits for a calculation, even to the same text");
    QVERIFY(get("temoin_attend")->isVisible());
}

void GearsWindowTest::calculationWithTheInitialList()
{
    calculate("1.5", "Metr", "mm");
    // The columns are number, gears A, B, C and D, deviation and real pitch. The pitch is the lead
    // screw's times A/B x C/D: in the third row 40/42 x 63/60 = 2520/2520 = 1, which leaves 1.5
    // mm.
    const QList<QStringList> expected = {
        {"1", "80", "40", "30", "60", "0.00000%", "1.5"},
        {"2", "60", "30", "40", "80", "0.00000%", "1.5"},
        {"3", "40", "42", "63", "60", "0.00000%", "1.5"},
        {"4", "42", "40", "60", "63", "0.00000%", "1.5"},
        {"5", "35", "50", "60", "42", "0.00000%", "1.5"},
        {"6", "42", "35", "50", "60", "0.00000%", "1.5"},
        {"7", "60", "50", "35", "42", "0.00000%", "1.5"},
        {"8", "30", "54", "63", "35", "0.00000%", "1.5"},
        {"9", "35", "63", "54", "30", "0.00000%", "1.5"},
    };
    for (int row = 0; row < 9; ++row)
        QCOMPARE(rowTexts(row), expected[row]);
    // The highest position is the number of results less the nine rows in view, so 3 stands for 12
    // results.
    QCOMPARE(get<QScrollBar>("VScroll1")->maximum(), 3);
    QVERIFY(upToDate());
    QVERIFY(!get("temoin_attend")->isVisible());
}

void GearsWindowTest::pagingOverAFullTable()
{
    auto *bar = get<QScrollBar>("VScroll1");
    // Scrolls to the far end of the empty table, where the grid must stay blank instead of showing
    // numbers for unfilled slots.
    QTest::keyClick(bar, Qt::Key_End);
    QCOMPARE(bar->value(), 100);
    for (int row = 0; row < 9; ++row)
        QVERIFY2(rowTexts(row).join("").isEmpty(), "nothing to show before a calculation");

    setGearList(kLargeGearList);
    calculate("1", "Metr", "mm");
    // 101 results less nine rows in view. At position 92 the grid ends exactly on result 101.
    QCOMPARE(bar->maximum(), 92);
    QCOMPARE(bar->value(), 0);
    const QStringList lastRowOfFirstPage = rowTexts(8);

    QTest::keyClick(bar, Qt::Key_PageDown);
    QCOMPARE(bar->value(), 8);
    QCOMPARE(rowTexts(0), lastRowOfFirstPage);

    QTest::keyClick(bar, Qt::Key_End);
    QCOMPARE(bar->value(), 92);
    // Row 0 at position 92 holds result 93 and row 8 holds result 101.
    for (int row = 0; row < 9; ++row)
        QCOMPARE(cell("Numero", row), QString::number(93 + row));

    // Plays a drag: with the slider held, setSliderPosition() moves it but leaves the value at 92,
    // so the grid still begins with result 93. Letting go turns position 10 into the value, and
    // the grid begins with 11.
    bar->setSliderDown(true);
    bar->setSliderPosition(10);
    QCOMPARE(cell("Numero", 0), "93");
    bar->setSliderDown(false);
    QCOMPARE(cell("Numero", 0), "11");

    // Boxes 13 to 23 become "0" here. The bar was left at 10, so this calculation must also bring
    // it back to 0, or the six results would lie above the view.
    setGearList({"20", "40", "30", "35", "80", "40", "42", "50", "54", "60", "63", "80", "20"});
    calculate("0.6", "Metr", "mm");
    QCOMPARE(bar->value(), 0);
    QCOMPARE(bar->maximum(), 0);
    QCOMPARE(cell("Numero", 5), "6");
    QVERIFY2(rowTexts(6).join("").isEmpty(), "fewer results blank the rows behind them");
}

void GearsWindowTest::unitSwitchShowsAtTheNextScroll()
{
    setGearList(kLargeGearList);
    calculate("1", "Metr", "mm");
    // Kept from the bottom row, because a page down of eight brings this same result to row 0,
    // where it can be compared.
    const QStringList before = rowTexts(8);
    get<QRadioButton>("Impe")->click();
    // The click alone repaints nothing; the new unit reaches the grid when a scroll writes the
    // rows again.
    QCOMPARE(rowTexts(8), before);

    QTest::keyClick(get<QScrollBar>("VScroll1"), Qt::Key_PageDown);
    const QStringList after = rowTexts(0);
    // The first six texts, the number, four gears and deviation, do not depend on the unit. The
    // seventh, the real pitch, does.
    QCOMPARE(after.mid(0, 6), before.mid(0, 6));
    // A pitch of about 1 mm is about 25.4 threads per inch.
    QVERIFY2(qAbs(after[6].toDouble() - 25.4) < 25.4 * 0.005, qPrintable(after[6]));
    QVERIFY2(!upToDate(), "the grid shows trains for the unit chosen before");
}

void GearsWindowTest::choiceChangeAsksForACalculation_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("stillUpToDate");
    QTest::newRow("lead screw and unit") << QStringList{"tpi", "Impe"} << false;
    QTest::newRow("lead screw") << QStringList{"tpi"} << false;
    QTest::newRow("unit") << QStringList{"Impe"} << false;
    // Ending on the first choice still leaves the results out of date: the change itself counts,
    // and the choices are not compared with those of the last calculation.
    QTest::newRow("there and back") << QStringList{"tpi", "mm"} << false;
    // Clicking an option that is already chosen changes nothing, so the results stay current.
    QTest::newRow("the chosen ones again") << QStringList{"mm", "Metr"} << true;
}

void GearsWindowTest::choiceChangeAsksForACalculation()
{
    QFETCH(QStringList, clicks);
    QFETCH(bool, stillUpToDate);
    calculate("1.0", "Metr", "mm");
    QVERIFY(upToDate());
    const QStringList firstRow = rowTexts(0);
    // Kept to show that clicking an option does not touch the calculation's state; that waits for
    // the next calculation.
    const double target = m_window->calculationState().Target_tpi;

    for (const QString &name : clicks)
        QTest::mouseClick(get(name), Qt::LeftButton);
    QCOMPARE(upToDate(), stillUpToDate);
    QCOMPARE(get("temoin_attend")->isVisible(), !stillUpToDate);
    QVERIFY(get("Calcul")->isVisible());
    QVERIFY(!get("Pr")->isVisible());
    // The old results stay readable while the indicator asks for a new calculation.
    QCOMPARE(rowTexts(0), firstRow);
    QCOMPARE(m_window->calculationState().Target_tpi, target);
}

void GearsWindowTest::exactnessFollowsThePitchTextAndTheLeadScrew_data()
{
    QTest::addColumn<QString>("pitch");
    QTest::addColumn<QString>("leadScrew");
    QTest::addColumn<bool>("firstIsExact");
    QTest::newRow("1.5 mm on the mm screw") << "1.5"
                                            << "mm" << true;
    // 20/50 x 20/60 has a ratio one unit in the last place above 1.
    QTest::newRow("0.2 mm on the mm screw") << "0.2"
                                            << "mm" << true;
    // 16 TPI is 1.5875 mm exactly.
    QTest::newRow("1.5875 mm on the inch screw") << "1.5875"
                                                 << "tpi" << true;
    // 1 mm needs 1 / 1.5875 = 80/127 of the inch screw's pitch. 127 is prime, so no train without
    // a 127 gear meets it exactly.
    QTest::newRow("1 mm on the inch screw") << "1"
                                            << "tpi" << false;
}

void GearsWindowTest::exactnessFollowsThePitchTextAndTheLeadScrew()
{
    QFETCH(QString, pitch);
    QFETCH(QString, leadScrew);
    QFETCH(bool, firstIsExact);
    calculate(pitch, "Metr", qPrintable(leadScrew));
    const calculation::Result_table &results = m_window->calculationState().results;
    // Checked first, as slot 0 says nothing about exactness unless it holds a result.
    QVERIFY(results.filledSlots() > 0);
    QCOMPARE(results.slot(0).exact, firstIsExact);
}

void GearsWindowTest::badInputIsRefused_data()
{
    // The box index counts from 0 and -1 leaves the gear boxes as they are. The messages count
    // from 1, so index 2 is reported as gear box 3.
    QTest::addColumn<int>("gearBox");
    QTest::addColumn<QString>("gearText");
    QTest::addColumn<QString>("pitch");
    QTest::addColumn<QString>("expected");
    QTest::newRow("gear not a number") << 2 << "abc"
                                       << "1.5"
                                       << "Gear box 3 holds \"abc\"";
    // "inf" is a text that number parsing can accept, so it needs a refusal of its own beside
    // plain words.
    QTest::newRow("gear infinite") << 23 << "inf"
                                   << "1.5"
                                   << "Gear box 24 holds \"inf\"";
    QTest::newRow("gear negative") << 0 << "-20"
                                   << "1.5"
                                   << "Gear box 1 holds \"-20\"";
    // A text that is no number is looked up as a thread's name.
    QTest::newRow("pitch not a number") << -1 << ""
                                        << "x"
                                        << "x is neither a number nor a standard thread.";
    QTest::newRow("metric pitch 0") << -1 << ""
                                    << "0"
                                    << "The pitch to calculate holds \"0\": a pitch of 0 cuts no "
                                       "thread.";
    QTest::newRow("negative pitch") << -1 << ""
                                    << "-1.5"
                                    << "The pitch to calculate holds \"-1.5\": a pitch cannot be "
                                       "negative.";
}

void GearsWindowTest::badInputIsRefused()
{
    QFETCH(int, gearBox);
    QFETCH(QString, gearText);
    QFETCH(QString, pitch);
    QFETCH(QString, expected);
    // The expected messages are in English, while the window opens in French.
    m_window->Set_english_captions();
    setGearList(kLargeGearList);
    calculate("1", "Metr", "mm");
    // Moves off the first page, so that a refused calculation which reset the scroll bar or
    // rewrote the grid would be seen: position 0 is also where a successful one leaves it.
    QTest::keyClick(get<QScrollBar>("VScroll1"), Qt::Key_PageDown);
    const QStringList shown = rowTexts(0);

    if (gearBox >= 0)
        get<QLineEdit>(QStringLiteral("Gear_set_%1").arg(gearBox))->setText(gearText);
    calculate(pitch, "Metr", "mm");
    const bool indicatorBefore = upToDate();

    // calculate() has returned while the message is still open, so the box does not hold up its
    // caller and can be found by name.
    auto *message = m_window->findChild<QMessageBox *>("inputError");
    QVERIFY(message);
    QVERIFY(message->isVisible());
    QVERIFY2(message->text().contains(expected), qPrintable(message->text()));
    // From here on a refusal must leave everything as the good calculation left it: the rows,
    // position 8 of 92 and the 101 results.
    QCOMPARE(rowTexts(0), shown);
    QCOMPARE(get<QScrollBar>("VScroll1")->value(), 8);
    QCOMPARE(get<QScrollBar>("VScroll1")->maximum(), 92);
    QCOMPARE(upToDate(), indicatorBefore);
    QCOMPARE(m_window->calculationState().results.filledSlots(), 101u);
    // Closes the message so that it does not stay open while the window is torn down.
    message->accept();
}

void GearsWindowTest::errorMessageFollowsTheCaptionLanguage()
{
    // Index 4 is box 5 in the message, and the guillemets belong to the French wording.
    get<QLineEdit>("Gear_set_4")->setText("vingt");
    calculate("1.5", "Metr", "mm");
    auto *message = m_window->findChild<QMessageBox *>("inputError");
    QVERIFY(message);
    QVERIFY2(
        message->text().contains(QString::fromUtf8("La case d'engrenage 5 contient « vingt »")),
        qPrintable(message->text()));
    // There was no earlier calculation here, so a refused one must not leave the window claiming
    // to be up to date.
    QVERIFY(!upToDate());
    message->accept();
}

void GearsWindowTest::captionSetsAreExact_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("french");
    QTest::addColumn<QString>("english");
    // Gears is the window itself, so this row is compared with the title. The runs of spaces in
    // this and other rows are part of the caption and are compared too.
    QTest::newRow("1 Gears")
        << "Gears"
        << QString::fromUtf8(
               "Calcul des engrenages pour faire des filets sur un Mini Tour à métal     V 1.06")
        << QString::fromUtf8("Gears calculation for threading on Mini Metal Lathe     V 1.06");
    QTest::newRow("2 GS") << "GS" << QString::fromUtf8("Liste des engrenages disponibles")
                          << QString::fromUtf8("Gears set available");
    QTest::newRow("3 LSP") << "LSP" << QString::fromUtf8("Pas de la vis mère")
                           << QString::fromUtf8("Lead screw pitch");
    QTest::newRow("4 TTC") << "TTC" << QString::fromUtf8("Pas à calculer")
                           << QString::fromUtf8("Pitch to calculate");
    QTest::newRow("5 RP") << "RP" << QString::fromUtf8("Pas réel")
                          << QString::fromUtf8("real pitch");
    QTest::newRow("6 tpi") << "tpi" << QString::fromUtf8("16 F/po") << QString::fromUtf8("16 Tpi");
    QTest::newRow("7 Metr") << "Metr" << QString::fromUtf8("Métrique")
                            << QString::fromUtf8("Metric");
    QTest::newRow("8 Impe") << "Impe" << QString::fromUtf8("/pouce") << QString::fromUtf8("/inch");
    QTest::newRow("9 Pr") << "Pr" << QString::fromUtf8("ENTRER LA PAS DE FILETS À CALCULER")
                          << QString::fromUtf8("ENTER PITCH TO CALCULATE");
    QTest::newRow("10 Calcul") << "Calcul" << QString::fromUtf8("Calculer")
                               << QString::fromUtf8("Calculate");
    QTest::newRow("11 Sortir") << "Sortir" << QString::fromUtf8("Quitter")
                               << QString::fromUtf8("Exit");
    QTest::newRow("12 Label2_2") << "Label2_2" << QString::fromUtf8("Réalisé en C++ avec Qt")
                                 << QString::fromUtf8("Made with C++ and Qt");
    QTest::newRow("13 Label2_3")
        << "Label2_3"
        << QString::fromUtf8("Si vous trouvez des erreur ou que vous pensez à des améliorations, "
                             "envoyez moi un petit mail explicatif.")
        << QString::fromUtf8(
               "If you find an error or want to suggest an improvement, please send me an E-mail "
               "with an example of the error or explanation of your suggestion.");
    QTest::newRow("14 Label2_4")
        << "Label2_4"
        << QString::fromUtf8(
               "J'espère que je n'ai pas fait de faute dans les textes. Si oui, pardonnez-moi.     "
               "               Merci                                         Orvan")
        << QString::fromUtf8(
               "If you find some langage mistake, please forgive me. I don't speak english very "
               "well. Thank you                                         Orvan");
    QTest::newRow("15 Mod_gear") << "Mod_gear" << QString::fromUtf8("Modification de la liste")
                                 << QString::fromUtf8("Modify list of gears");
    QTest::newRow("16 Mod_fin") << "Mod_fin" << QString::fromUtf8("Modification terminée")
                                << QString::fromUtf8("End modification");
    QTest::newRow("17 Label3") << "Label3"
                               << QString::fromUtf8(
                                      "Si B=0 et C=0 alors B peut être n'importe quel engrenage")
                               << QString::fromUtf8("If B=0 and C=0 then B can be any gear");
    // lang is a hidden label that stores the language choice: "1" for French, "2" for English.
    QTest::newRow("18 lang") << "lang" << QString::fromUtf8("1") << QString::fromUtf8("2");
    QTest::newRow("19 Avert")
        << "Avert"
        << QString::fromUtf8("ATTENTION!!! Vous utilisez ce programme à vos risques. Aucune "
                             "garantie de bon fonctionnement n'est donnée. Si vous n'êtes pas "
                             "d'accord, cliquez sur QUITTER immédiatement.")
        << QString::fromUtf8(
               "WARNING!!! This software is to be used at your own risk. No accuracy is stated nor "
               "is implied. If you are not agree with this statement, click on EXIT now.");
    QTest::newRow("20 Label4")
        << "Label4"
        << QString::fromUtf8(
               "NOTE:                          Certaines combinaisons d'engrenages peuvent être "
               "inutilisable sur votre tour.                            Ce logiciel a été conçu "
               "pour une grande variété de tours et d'engrenages")
        << QString::fromUtf8(
               "NOTE:                          Some gears sets giving in the result area may be "
               "unusable on your lathe. This program can be used to calculate gears for a wide "
               "range of lathes and also a wide range of gears set.");
    QTest::newRow("contact") << "Label2_1" << QString::fromUtf8("README : Signaler une erreur")
                             << QString::fromUtf8("README : Reporting a fault");
    QTest::newRow("no result") << "No_result"
                               << QString::fromUtf8("Aucun train d'engrenages à ±0,5 %")
                               << QString::fromUtf8("No gear train within ±0.5 %");
}

void GearsWindowTest::captionSetsAreExact()
{
    QFETCH(QString, control);
    QFETCH(QString, french);
    QFETCH(QString, english);
    // Reads the text anew at each call, from the title, a label or a button according to what the
    // name belongs to. It is called three times with a switch of language between.
    auto caption = [&] {
        if (control == "Gears")
            return m_window->windowTitle();
        if (auto *label = m_window->findChild<QLabel *>(control))
            return label->text();
        return get<QAbstractButton>(control)->text();
    };
    QCOMPARE(caption(), french);
    QTest::mouseClick(get("Option6"), Qt::LeftButton);
    QCOMPARE(caption(), english);
    // Going back shows that the French set restores everything the English set changed, not just
    // that start-up was right.
    QTest::mouseClick(get("Option5"), Qt::LeftButton);
    QCOMPARE(caption(), french);
}

void GearsWindowTest::languageSwitchChangesNothingElse()
{
    calculate("1.5", "Metr", "mm");
    // Emptying the pitch hides Calcul but leaves the results on view. A language switch that
    // showed its button again, or cleared the grid, would then be noticed.
    get<QLineEdit>("Pitch")->clear();
    const QStringList firstRow = rowTexts(0);

    QTest::mouseClick(get("Option6"), Qt::LeftButton);
    QVERIFY(get<QRadioButton>("Option6")->isChecked());
    QCOMPARE(get<QLabel>("lang")->text(), "2");
    QCOMPARE(rowTexts(0), firstRow);
    QVERIFY(get<QRadioButton>("Metr")->isChecked());
    QVERIFY(get<QRadioButton>("mm")->isChecked());
    QVERIFY(!get("Calcul")->isVisible());
    QVERIFY(get("temoin_attend")->isVisible());

    QTest::keyClick(get("Pitch"), '2');
    // The button was hidden during the switch and must have taken its English caption all the
    // same.
    QCOMPARE(get<QPushButton>("Calcul")->text(), "Calculate");
    QVERIFY(get("Calcul")->isVisible());
}

void GearsWindowTest::numberFormatsFollowTheLocale_data()
{
    // 16 TPI screw, pitch 1 mm: the best trains cut 25.396825396825395 threads per inch.
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("pitch");
    QTest::addColumn<QString>("realPitch");
    QTest::addColumn<QString>("deviation");
    const QLocale french(QLocale::French, QLocale::France);
    QTest::newRow("C, mm") << QLocale::c() << "Metr"
                           << "1"
                           << "1.00013"
                           << "0.01250%";
    QTest::newRow("C, per inch") << QLocale::c() << "Impe"
                                 << "25.4"
                                 << "25.39682"
                                 << "0.01250%";
    // With a French locale the typed pitch uses a comma as well, as in "25,4" below, so reading
    // and writing are both covered.
    QTest::newRow("French, mm") << french << "Metr"
                                << "1"
                                << "1,00013"
                                << "0,01250%";
    QTest::newRow("French, per inch") << french << "Impe"
                                      << "25,4"
                                      << "25,39682"
                                      << "0,01250%";
}

void GearsWindowTest::numberFormatsFollowTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, unit);
    QFETCH(QString, pitch);
    QFETCH(QString, realPitch);
    QFETCH(QString, deviation);
    // Set after init() built the window, so the window must follow the default locale at the time
    // of the calculation and not the one it started with.
    QLocale::setDefault(locale);
    calculate(pitch, qPrintable(unit), "tpi");
    // Seven trains share the best ratio. The first is 40/80 x 63/50 = 0.63, and 0.63 x 1.5875 mm =
    // 1.000125 mm, which shows as 1.00013 and deviates by 0.0125 %.
    for (int row = 0; row < 7; ++row) {
        QCOMPARE(cell("Real_pitch", row), realPitch);
        QCOMPARE(cell("Marge", row), deviation);
    }
    // The same train comes first in all four rows of data: asking for 1 mm or for 25.4 threads per
    // inch is one request, and the locale changes only how it is written.
    QCOMPARE(rowTexts(0).mid(0, 5), QStringList({"1", "40", "80", "63", "50"}));
    QVERIFY(rowTexts(7).join("").isEmpty());
}

void GearsWindowTest::textStandsOutUnderADarkPalette()
{
    const QPalette light = QApplication::palette();
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(darkPalette());
    // The palette belongs to the application and would outlive this test. The guard restores it
    // even when a check returns early.
    const auto restore = qScopeGuard([&light] { QApplication::setPalette(light); });
    // Built anew so that it takes its colours under the dark palette from the start. The new
    // window is complete before the assignment destroys the one from init(), so for a moment both
    // use the same file.
    m_window = std::make_unique<main_window::GearsWindow>(m_store->filePath("gearset.sqlite"));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

    // Looks at three states in turn, since no single one shows every text: the prompt with an
    // empty grid, the button with a full grid, and the gear boxes unlocked.
    verifyEveryTextStandsOut(m_window.get());
    QVERIFY(get("Pr")->isVisible());
    setGearList(kLargeGearList);
    calculate("1", "Metr", "mm");
    QVERIFY(get("Calcul")->isVisible());
    // Makes sure the last row is filled, as the check passes over empty boxes.
    QVERIFY(!cell("Real_pitch", 8).isEmpty());
    verifyEveryTextStandsOut(m_window.get());
    QTest::mouseClick(get("Mod_gear"), Qt::LeftButton);
    verifyEveryTextStandsOut(m_window.get());
}

void GearsWindowTest::optionsShowTheirFrameColour()
{
    const QImage shot = m_window->grab().toImage();
    for (const char *name : {"Option5", "Option6", "mm", "tpi", "Metr", "Impe"}) {
        const QWidget *option = get(name);
        QCOMPARE(QColor(backgroundOf(shot, placeIn(m_window.get(), option))), kWindowGrey);
        // The frame around the option must have the same grey, so that an option does not stand
        // out as a patch.
        QCOMPARE(QColor(backgroundOf(shot, placeIn(m_window.get(), option->parentWidget()))),
                 kWindowGrey);
    }
}

void GearsWindowTest::focusShowsInTheGridAndOnTheBar_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("focus");
    QTest::newRow("grid, light") << false << "Marge_3";
    QTest::newRow("grid, dark") << true << "Real_pitch_0";
    QTest::newRow("scroll bar, light") << false << "VScroll1";
    QTest::newRow("scroll bar, dark") << true << "VScroll1";
}

// A ring in the theme's highlight colour just outside the focused control, as a focused text
// box shows its own.
void GearsWindowTest::focusShowsInTheGridAndOnTheBar()
{
    QFETCH(bool, dark);
    QFETCH(QString, focus);
    const QPalette light = QApplication::palette();
    const auto restore = qScopeGuard([&light] { QApplication::setPalette(light); });
    // The light rows use the window from init(); the dark rows need one built under the dark
    // palette.
    if (dark) {
        QApplication::setStyle(QStringLiteral("Fusion"));
        QApplication::setPalette(darkPalette());
        m_window = std::make_unique<main_window::GearsWindow>(m_store->filePath("gearset.sqlite"));
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    setGearList(kLargeGearList);
    calculate("1", "Metr", "mm");
    QWidget *target = get(focus);
    const QRect place = placeIn(m_window.get(), target);
    // The two sample points lie one pixel outside the control, at the middle of its left side and
    // of its bottom. QRect's left() and bottom() are still inside, hence the - 1 and + 1.
    const QPoint left(place.left() - 1, place.center().y());
    const QPoint below(place.center().x(), place.bottom() + 1);
    const QColor highlight = m_window->palette().color(QPalette::Highlight);
    // Takes a new picture at each call. Both points must have the highlight colour exactly, so a
    // mark on one side does not count as a ring.
    const auto ringed = [&] {
        const QImage shot = m_window->grab().toImage();
        return QColor(shot.pixel(left)) == highlight && QColor(shot.pixel(below)) == highlight;
    };
    // Shows that the colour is absent before the focus arrives, so that the later match can come
    // only from the ring.
    QVERIFY(!ringed());
    QVERIFY(!get("focusRing")->isVisible());
    // As the user reaches each: the bar by Tab, a grid box by a click.
    if (qobject_cast<QScrollBar *>(target))
        target->setFocus(Qt::TabFocusReason);
    else
        QTest::mouseClick(target, Qt::LeftButton);
    // Retried while events run, because the ring may appear slightly after the focus change.
    QTRY_VERIFY(ringed());
    get("Pitch")->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(!ringed());
}

void GearsWindowTest::focusStartsInThePitch()
{
    // No widget has the application's focus until the window is active, so focusWidget() could be
    // null without this wait.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QCOMPARE(QApplication::focusWidget(), get("Pitch"));
    // Sent to whatever holds the focus and not to Pitch by name, as a user's keys would be.
    QTest::keyClicks(QApplication::focusWidget(), "1.5");
    QCOMPARE(text("Pitch"), "1.5");
}

void GearsWindowTest::returnInThePitchCalculates()
{
    auto *pitch = get<QLineEdit>("Pitch");
    // Return on an empty pitch must be ignored quietly, without the message that a bad pitch
    // brings.
    QTest::keyClick(pitch, Qt::Key_Return);
    QVERIFY2(!m_window->findChild<QMessageBox *>(), "an empty pitch has nothing to calculate");
    QVERIFY(!upToDate());

    // The same grid as a click on Calcul gives for 1.5 mm, and the results of 1 mm in between.
    calculate("1.5", "Metr", "mm");
    const QStringList clicked = rowTexts(0);
    // Return on the main keys and Enter on the number pad are different key codes, and both must
    // work.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        // Puts other results in the grid, so that finding the 1.5 mm row again proves the key
        // calculated.
        calculate("1", "Metr", "mm");
        QVERIFY(rowTexts(0) != clicked);
        pitch->clear();
        QTest::keyClicks(pitch, "1.5");
        QVERIFY(!upToDate());
        QTest::keyClick(pitch, key);
        QVERIFY(upToDate());
        QCOMPARE(rowTexts(0), clicked);
    }
}

void GearsWindowTest::tabFollowsTheReadingOrder()
{
    // Calcul is hidden while the pitch is empty, and Tab passes over hidden controls; typing a
    // pitch brings it into the order.
    QTest::keyClicks(get("Pitch"), "1.5");
    // Of each pair of options just the chosen one is a stop: Option5, mm and Metr appear here, but
    // not Option6, tpi or Impe.
    QStringList expected = {"Option5", "Sortir"};
    for (int i = 0; i < 24; ++i)
        expected << QStringLiteral("Gear_set_%1").arg(i);
    // Set_delete is disabled while there is one set only.
    expected << "first"
             << "previous"
             << "next"
             << "last"
             << "Set_add"
             << "Mod_gear"
             << "mm"
             << "Lathe_edit"
             << "Pitch"
             << "Metr"
             << "Calcul"
             << "Starts"
             << "Chart"
             << "Identify"
             << "VScroll1";

    get("Option5")->setFocus(Qt::TabFocusReason);
    QStringList visited;
    // The body must run once before the test, as the walk starts on the control that also ends it.
    // With 41 stops expected, it gives up after 42 visits, so a chain that misses Option5 ends in
    // a failed comparison and not an endless loop.
    do {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    } while (QApplication::focusWidget() != get("Option5") && visited.size() <= expected.size());
    QCOMPARE(visited, expected);
}

void GearsWindowTest::gridKeysAndWheelPageTheResults_data()
{
    // From position 16 of 92; the wheel moves as many rows as a notch scrolls lines.
    const int notch = QApplication::wheelScrollLines();
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("wheelDelta");
    QTest::addColumn<int>("position");
    for (const char *focus : {"Marge_4", "VScroll1"}) {
        // The grid box and the scroll bar must react alike, so the same six actions run on both.
        const QString where = QLatin1String(focus) == "VScroll1" ? "scroll bar" : "grid box";
        QTest::addRow("PageDown, %s", qPrintable(where))
            << focus << int(Qt::Key_PageDown) << 0 << 24;
        QTest::addRow("PageUp, %s", qPrintable(where)) << focus << int(Qt::Key_PageUp) << 0 << 8;
        QTest::addRow("Down, %s", qPrintable(where)) << focus << int(Qt::Key_Down) << 0 << 17;
        QTest::addRow("Up, %s", qPrintable(where)) << focus << int(Qt::Key_Up) << 0 << 15;
        // A key of 0 marks a wheel row. One notch is 120 units, negative when turned towards the
        // user, which moves down the results.
        QTest::addRow("wheel down, %s", qPrintable(where)) << focus << 0 << -120 << 16 + notch;
        QTest::addRow("wheel up, %s", qPrintable(where)) << focus << 0 << 120 << 16 - notch;
    }
}

void GearsWindowTest::gridKeysAndWheelPageTheResults()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, wheelDelta);
    QFETCH(int, position);
    setGearList(kLargeGearList);
    calculate("1", "Metr", "mm");
    auto *bar = get<QScrollBar>("VScroll1");
    // Far enough from both ends, 0 and 92, that a page or a notch either way is not cut short.
    bar->setValue(16);
    QWidget *target = get(focus);
    // A click in the bar would page it; a grid box takes the focus only from a click.
    if (qobject_cast<QScrollBar *>(target))
        target->setFocus(Qt::TabFocusReason);
    else
        QTest::mouseClick(target, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), target);

    if (key) {
        QTest::keyClick(target, Qt::Key(key));
    } else {
        const QPointF inside(target->width() / 2.0, target->height() / 2.0);
        // The position is given in the target's coordinates and on the screen. The pixel delta is
        // left empty, as with an ordinary mouse wheel, so the angle delta carries the movement.
        QWheelEvent wheel(inside, target->mapToGlobal(inside), {}, QPoint(0, wheelDelta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
    }
    QCOMPARE(bar->value(), position);
    // The grid must have followed the bar: at position 24 its first row is result 25.
    QCOMPARE(cell("Numero", 0), QString::number(position + 1));
}

void GearsWindowTest::accessibleNamesFollowTheCaptionLanguage_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("french");
    QTest::addColumn<QString>("english");
    QTest::newRow("first gear") << "Gear_set_0"
                                << "Engrenage 1"
                                << "Gear 1";
    QTest::newRow("last gear") << "Gear_set_23"
                               << "Engrenage 24"
                               << "Gear 24";
    QTest::newRow("pitch") << "Pitch"
                           << "Pas"
                           << "Pitch";
    // The spoken numbers count from 1 while the object names count from 0, so Gear_A_2 is result
    // 3.
    QTest::newRow("gear A, row 3")
        << "Gear_A_2" << QString::fromUtf8("Résultat 3, A") << "Result 3, A";
    QTest::newRow("number, row 1")
        << "Numero_0" << QString::fromUtf8("Résultat 1, numéro") << "Result 1, number";
    QTest::newRow("real pitch, row 9")
        << "Real_pitch_8" << QString::fromUtf8("Résultat 9, pas réel") << "Result 9, real pitch";
}

void GearsWindowTest::accessibleNamesFollowTheCaptionLanguage()
{
    QFETCH(QString, control);
    QFETCH(QString, french);
    QFETCH(QString, english);
    QCOMPARE(get(control)->accessibleName(), french);
    QTest::mouseClick(get("Option6"), Qt::LeftButton);
    QCOMPARE(get(control)->accessibleName(), english);
    // As with the captions, the way back to French is checked too.
    QTest::mouseClick(get("Option5"), Qt::LeftButton);
    QCOMPARE(get(control)->accessibleName(), french);
}

void GearsWindowTest::lockShowsInTheBoxesAndButtons()
{
    auto *Mod_gear = get<QPushButton>("Mod_gear");
    auto *Mod_fin = get<QPushButton>("Mod_fin");
    // Collects the backgrounds of the 24 gear boxes in a set. Comparing it with a set of one
    // colour checks the boxes together: a single box left behind would add a second colour.
    const auto boxBackgrounds = [this] {
        const QImage shot = m_window->grab().toImage();
        QSet<QRgb> colours;
        for (int i = 0; i < 24; ++i)
            colours << backgroundOf(
                shot, placeIn(m_window.get(), get(QStringLiteral("Gear_set_%1").arg(i))));
        return colours;
    };
    const QSet<QRgb> white = {QColor(Qt::white).rgb()};
    const QSet<QRgb> grey = {kWindowGrey.rgb()};

    QCOMPARE(boxBackgrounds(), grey);
    // Exactly one of the two buttons is enabled at a time, the one that makes sense for the
    // present lock.
    QVERIFY(Mod_gear->isEnabled());
    QVERIFY(!Mod_fin->isEnabled());
    QTest::mouseClick(Mod_gear, Qt::LeftButton);
    QCOMPARE(boxBackgrounds(), white);
    QVERIFY(!Mod_gear->isEnabled());
    QVERIFY(Mod_fin->isEnabled());
    QTest::mouseClick(Mod_fin, Qt::LeftButton);
    QCOMPARE(boxBackgrounds(), grey);
    QVERIFY(Mod_gear->isEnabled());
    QVERIFY(!Mod_fin->isEnabled());

    // From the keyboard the focus passes to the command that has become the one to give.
    Mod_gear->setFocus(Qt::TabFocusReason);
    // Space presses the focused button. That disables Mod_gear, and a disabled button cannot keep
    // the focus, so it has to be handed on to Mod_fin.
    QTest::keyClick(Mod_gear, Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), Mod_fin);
    QVERIFY2(QColor(backgroundOf(m_window->grab().toImage(),
                                 placeIn(m_window.get(), get("Gear_A_0")))) == Qt::white,
             "the result boxes stay white");
}

void GearsWindowTest::unlockedBoxSelectsItsTextOnFocus_data()
{
    QTest::addColumn<bool>("byMouse");
    QTest::newRow("click") << true;
    QTest::newRow("Tab") << false;
}

void GearsWindowTest::unlockedBoxSelectsItsTextOnFocus()
{
    QFETCH(bool, byMouse);
    // The boxes are read-only until this click, and the keys typed below would have no effect.
    QTest::mouseClick(get("Mod_gear"), Qt::LeftButton);
    auto *box = get<QLineEdit>("Gear_set_13");
    // The starting "0" is what makes the selection visible in the result.
    QCOMPARE(box->text(), "0");
    if (byMouse) {
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    } else {
        get("Gear_set_12")->setFocus(Qt::MouseFocusReason);
        // Starting from the neighbouring box makes this a real Tab move into box 13.
        QTest::keyClick(get("Gear_set_12"), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), box);
    // Typing replaces a selected text. Without the selection the old "0" would remain and the box
    // would read "045" or "450".
    QTest::keyClicks(box, "45");
    QCOMPARE(box->text(), "45");
}

void GearsWindowTest::noTrainIsSaidBesideTheGrid()
{
    auto *noResult = get<QLabel>("No_result");
    QVERIFY(!noResult->isVisible());
    // A 50 mm pitch on the 1.5 mm screw needs a ratio of 33, beyond any four of these gears.
    calculate("50", "Metr", "mm");
    // Unsigned like the counter, as QCOMPARE wants both sides of one type.
    QCOMPARE(m_window->calculationState().Result_count, 0u);
    QVERIFY(noResult->isVisible());
    QCOMPARE(noResult->text(), QString::fromUtf8("Aucun train d'engrenages à ±0,5 %"));
    QVERIFY2(!m_window->findChild<QMessageBox *>(), "said in the window, not in a message");
    // Finding nothing is still a finished calculation, so the window does not go on asking for
    // one.
    QVERIFY(upToDate());
    // The line must change language while it is on view, not just the next time it appears.
    QTest::mouseClick(get("Option6"), Qt::LeftButton);
    QCOMPARE(noResult->text(), QString::fromUtf8("No gear train within ±0.5 %"));
    // It stays clear of the grid and of the credits.
    QVERIFY(!noResult->geometry().intersects(get("Real_pitch_8")->geometry()));
    QVERIFY(!noResult->geometry().intersects(get("Frame4")->geometry()));

    // A calculation that finds trains takes the line away again.
    calculate("1.5", "Metr", "mm");
    QVERIFY(!noResult->isVisible());
}

void GearsWindowTest::windowCannotShrinkBelowItsLayout()
{
    // 11400 x 8595 twips at 15 twips a pixel.
    QCOMPARE(m_window->minimumSize(), QSize(760, 573));
    // Asking for less than the minimum is cut to the minimum in both directions.
    m_window->resize(50, 50);
    QCOMPARE(m_window->size(), QSize(760, 573));
}

// Supplies main() with a QApplication and runs the slots above. The moc file included after it is
// needed because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(GearsWindowTest)
#include "gears_window_test.moc"
