// The window's layout and type grow with the window, by hand with the zoom keys, and keep the
// zoom chosen across a restart.
#include "settings/preferences.h"
#include "main_window/gears_window.h"
#include "tests/window/window_driver.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <memory>
#include <ranges>

namespace {

// 11400 x 8595 twips at 15 twips a pixel.
const QSize kBaseSize(760, 573);
// The pitch box's type at the base size, in points.
constexpr double kBaseType = 8.25;

} // namespace

class LayoutZoomTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void twiceTheSizeDoublesEveryPlaceAndType_data();
    void twiceTheSizeDoublesEveryPlaceAndType();
    void zoomIsTheLargestThatFits_data();
    void zoomIsTheLargestThatFits();
    void keysStepTheZoomAndCtrl0FitsAgain();
    void chosenZoomHoldsAsTheWindowChanges();
    void chosenZoomIsKeptAcrossARestart();
    void storedZoomIsReadWithinItsSteps_data();
    void storedZoomIsReadWithinItsSteps();
    void keyStepsToTheNextEighth_data();
    void keyStepsToTheNextEighth();
    void theCardAndTheChartFollowTheZoom();
    void tooltipsAndTheRecentPitchesFollowTheZoom();

private:
    void start();
    QWidget *get(const char *name) const;
    // The zoom on view, read from the pitch box's type.
    double zoom() const { return get("Pitch")->font().pointSizeF() / kBaseType; }
    void press(Qt::Key key);
    QString storedZoom() const
    {
        return settings::Preferences(preferencesPath()).text(settings::Preference::Zoom);
    }
    QString preferencesPath() const { return m_store->filePath("gears.conf"); }

    std::unique_ptr<QTemporaryDir> m_store;
    std::unique_ptr<main_window::GearsWindow> m_window;
};

void LayoutZoomTest::init()
{
    m_store = std::make_unique<QTemporaryDir>();
    QVERIFY(m_store->isValid());
    start();
}

void LayoutZoomTest::cleanup()
{
    m_window.reset();
    m_store.reset();
}

void LayoutZoomTest::start()
{
    m_window.reset();
    m_window = std::make_unique<main_window::GearsWindow>(m_store->filePath("gearset.sqlite"),
                                                          preferencesPath());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

QWidget *LayoutZoomTest::get(const char *name) const
{
    auto *found = m_window->findChild<QWidget *>(name);
    if (!found)
        qFatal("no control %s", name);
    return found;
}

void LayoutZoomTest::press(Qt::Key key)
{
    QTest::keyClick(m_window.get(), key, Qt::ControlModifier);
}

void LayoutZoomTest::twiceTheSizeDoublesEveryPlaceAndType_data()
{
    // The places at the base size, as the window's own tests have them.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("base");
    QTest::addColumn<double>("points");
    QTest::newRow("pitch box") << "Pitch" << QRect(170, 215, 41, 21) << 8.25;
    QTest::newRow("last gear box") << "Gear_set_23" << QRect(710, 95, 26, 19) << 8.25;
    QTest::newRow("option in a frame") << "Option6" << QRect(80, 10, 56, 13) << 8.25;
    QTest::newRow("bold 8 button") << "Calcul" << QRect(370, 215, 111, 21) << 8.25;
    QTest::newRow("bold 10 heading") << "TTC" << QRect(20, 215, 146, 21) << 9.75;
    QTest::newRow("record navigation") << "Data1" << QRect(25, 125, 81, 23) << 8.25;
    QTest::newRow("gear of a diagram") << "Shape1_5" << QRect(30, 440, 16, 101) << 8.25;
    QTest::newRow("indicator") << "temoin_attend" << QRect(445, 300, 36, 241) << 8.25;
    QTest::newRow("scroll bar") << "VScroll1" << QRect(455, 320, 16, 221) << 8.25;
}

void LayoutZoomTest::twiceTheSizeDoublesEveryPlaceAndType()
{
    QFETCH(QString, name);
    QFETCH(QRect, base);
    QFETCH(double, points);
    QWidget *control = get(qPrintable(name));
    QCOMPARE(control->geometry(), base);
    QCOMPARE(control->font().pointSizeF(), points);
    m_window->resize(kBaseSize * 2);
    QCOMPARE(control->geometry(), QRect(base.topLeft() * 2, base.size() * 2));
    QCOMPARE(control->font().pointSizeF(), points * 2);
    m_window->resize(kBaseSize);
    QCOMPARE(control->geometry(), base);
    QCOMPARE(control->font().pointSizeF(), points);
}

void LayoutZoomTest::zoomIsTheLargestThatFits_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<double>("zoom");
    // Zooms go by sixteenths: the next one up would leave the layout a pixel or more too large.
    QTest::newRow("base size") << kBaseSize << 1.0;
    QTest::newRow("a little larger") << QSize(800, 600) << 1.0;
    QTest::newRow("twice the base") << kBaseSize * 2 << 2.0;
    QTest::newRow("1600 x 1200") << QSize(1600, 1200) << 2.0625;
    QTest::newRow("wide: the height decides") << QSize(1520, 800) << 1.375;
    QTest::newRow("tall: the width decides") << QSize(900, 1146) << 1.125;
    QTest::newRow("1366 x 768") << QSize(1366, 768) << 1.3125;
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 1.875;
    QTest::newRow("beyond the largest zoom") << QSize(4000, 3000) << 4.0;
}

void LayoutZoomTest::zoomIsTheLargestThatFits()
{
    QFETCH(QSize, window);
    QFETCH(double, zoom);
    m_window->resize(window);
    QCOMPARE(this->zoom(), zoom);
    // Every control lies inside the window: the right and bottom edges of the layout.
    const QRect inside(QPoint(0, 0), window);
    for (const char *name : {"Sortir", "Mod_fin", "Frame4", "VScroll1", "Label4"})
        QVERIFY2(inside.contains(get(name)->geometry()), name);
}

void LayoutZoomTest::keysStepTheZoomAndCtrl0FitsAgain()
{
    press(Qt::Key_Minus);
    QCOMPARE(zoom(), 1.0);
    // The window is at the base size and the offscreen screen no larger: no room to grow.
    press(Qt::Key_Plus);
    QCOMPARE(zoom(), 1.0);
    QCOMPARE(storedZoom(), QString());

    m_window->resize(kBaseSize * 2);
    QCOMPARE(zoom(), 2.0);
    const struct
    {
        Qt::Key key;
        double zoom;
        const char *stored;
    } steps[] = {
        {Qt::Key_Minus, 1.875, "1.875"}, {Qt::Key_Minus, 1.75, "1.75"},
        {Qt::Key_Plus, 1.875, "1.875"},  {Qt::Key_Equal, 2.0, "2"},
        {Qt::Key_Plus, 2.0, "2"},        {Qt::Key_0, 2.0, ""},
    };
    for (const auto &step : steps) {
        press(step.key);
        QCOMPARE(zoom(), step.zoom);
        QCOMPARE(storedZoom(), QString::fromLatin1(step.stored));
    }
    // From a fit between two eighths, a step lands on the eighth below or above.
    m_window->resize(1600, 1200);
    QCOMPARE(zoom(), 2.0625);
    press(Qt::Key_Minus);
    QCOMPARE(zoom(), 2.0);
    press(Qt::Key_0);
    press(Qt::Key_Plus);
    QCOMPARE(zoom(), 2.0625);
}

void LayoutZoomTest::chosenZoomHoldsAsTheWindowChanges()
{
    m_window->resize(kBaseSize * 2);
    press(Qt::Key_Minus);
    QCOMPARE(zoom(), 1.875);
    m_window->resize(1600, 1200);
    QCOMPARE(zoom(), 1.875);
    // A window made smaller than the chosen layout would cut it off: it stays large enough.
    const QSize chosenLayout(1425, 1074);
    QCOMPARE(m_window->minimumSize(), chosenLayout);
    m_window->resize(kBaseSize);
    QCOMPARE(m_window->size(), chosenLayout);
    QCOMPARE(zoom(), 1.875);
    press(Qt::Key_0);
    QCOMPARE(m_window->minimumSize(), kBaseSize);
    QCOMPARE(zoom(), 1.875);
    m_window->resize(kBaseSize);
    QCOMPARE(zoom(), 1.0);
}

void LayoutZoomTest::chosenZoomIsKeptAcrossARestart()
{
    m_window->resize(kBaseSize * 2);
    press(Qt::Key_Minus);
    start();
    // The offscreen screen has room for the base layout only, until the window grows past it.
    QCOMPARE(zoom(), 1.0);
    m_window->resize(kBaseSize * 2);
    QCOMPARE(zoom(), 1.875);
    QCOMPARE(get("Pitch")->geometry(), QRect(318, 403, 76, 39));

    press(Qt::Key_0);
    start();
    m_window->resize(kBaseSize * 2);
    QCOMPARE(zoom(), 2.0);
}

void LayoutZoomTest::storedZoomIsReadWithinItsSteps_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<double>("zoom");
    // Shown in a window twice the base size, where the fit is 2.
    QTest::newRow("none: the fit") << "" << 2.0;
    QTest::newRow("an eighth") << "1.625" << 1.625;
    QTest::newRow("between sixteenths: the one below") << "1.55" << 1.5;
    QTest::newRow("not a number: the fit") << "large" << 2.0;
    QTest::newRow("below 1") << "0.5" << 1.0;
    QTest::newRow("beyond the room") << "3" << 2.0;
    QTest::newRow("not finite") << "inf" << 2.0;
}

void LayoutZoomTest::storedZoomIsReadWithinItsSteps()
{
    QFETCH(QString, stored);
    QFETCH(double, zoom);
    m_window.reset();
    settings::Preferences(preferencesPath()).setText(settings::Preference::Zoom, stored);
    start();
    m_window->resize(kBaseSize * 2);
    QCOMPARE(this->zoom(), zoom);
}

void LayoutZoomTest::keyStepsToTheNextEighth_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("key");
    QTest::addColumn<double>("zoom");
    // Shown in a window with room for 2.5, so that no step is held back by the room.
    QTest::newRow("up from an eighth") << "2" << int(Qt::Key_Plus) << 2.125;
    QTest::newRow("down from an eighth") << "2" << int(Qt::Key_Minus) << 1.875;
    QTest::newRow("up from a sixteenth") << "1.9375" << int(Qt::Key_Plus) << 2.0;
    QTest::newRow("down from a sixteenth") << "1.9375" << int(Qt::Key_Minus) << 1.875;
}

void LayoutZoomTest::keyStepsToTheNextEighth()
{
    QFETCH(QString, stored);
    QFETCH(int, key);
    QFETCH(double, zoom);
    m_window.reset();
    settings::Preferences(preferencesPath()).setText(settings::Preference::Zoom, stored);
    start();
    m_window->resize(kBaseSize * 2.5);
    QCOMPARE(this->zoom(), stored.toDouble());
    press(Qt::Key(key));
    QCOMPARE(this->zoom(), zoom);
}

void LayoutZoomTest::theCardAndTheChartFollowTheZoom()
{
    const double type = QApplication::font().pointSizeF();
    m_window->resize(kBaseSize * 2);
    windowtest::calculate(*m_window, "1.5", "Metr", "mm");
    QTest::mouseClick(get("Gear_A_0"), Qt::LeftButton);
    QTest::mouseClick(get("Chart"), Qt::LeftButton);
    const auto in = [this](const char *window, const char *name) {
        return windowtest::control(*windowtest::control(*m_window, window), name);
    };
    // Opened at twice the base size, each in twice the application's type; the chart only as
    // far as the screen holds it, which this 800 wide one does not at twice, but never below the
    // application's type.
    QWidget *const grown[] = {in("Train_card", "Card_lathe_edit"), in("Train_card", "Card_drawing"),
                              in("Chart_dialog", "chartTable")};
    for (QWidget *part : grown | std::views::take(2))
        QVERIFY2(part->font().pointSizeF() == type * 2, qPrintable(part->objectName()));
    const QWidget *chart = grown[2];
    QVERIFY(chart->font().pointSizeF() >= type && chart->font().pointSizeF() < type * 2);
    QCOMPARE(in("Train_card", "Card_drawing")->minimumSize(), QSize(720, 480));
    QVERIFY(in("Train_card", "Card_heading")->font().pointSizeF() > type * 2);

    m_window->resize(kBaseSize);
    for (QWidget *part : grown)
        QVERIFY2(part->font().pointSizeF() == type, qPrintable(part->objectName()));
    QCOMPARE(in("Train_card", "Card_drawing")->minimumSize(), QSize(360, 240));
}

namespace {

// The tooltip that a hover over widget shows, as the tooltip window shows it.
QWidget *hoverTip(QWidget *widget)
{
    const QPoint centre = widget->rect().center();
    QHelpEvent hover(QEvent::ToolTip, centre, widget->mapToGlobal(centre));
    QCoreApplication::sendEvent(widget, &hover);
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->inherits("QTipLabel") && top->isVisible())
            return top;
    qFatal("no tooltip shows");
}

bool tipShows()
{
    const QWidgetList tops = QApplication::topLevelWidgets();
    return std::any_of(tops.begin(), tops.end(), [](const QWidget *top) {
        return top->inherits("QTipLabel") && top->isVisible();
    });
}

} // namespace

void LayoutZoomTest::tooltipsAndTheRecentPitchesFollowTheZoom()
{
    windowtest::calculate(*m_window, "1.5", "Metr", "mm");
    QWidget *opener = get("Recent_pitches");
    const double type = hoverTip(opener)->font().pointSizeF();
    QToolTip::hideText();
    QTRY_VERIFY(!tipShows());
    m_window->resize(kBaseSize * 2);
    QCOMPARE(hoverTip(opener)->font().pointSizeF(), type * 2);
    QToolTip::hideText();
    QTRY_VERIFY(!tipShows());
    QTest::keyClick(get("Pitch"), Qt::Key_Down);
    QWidget *list = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == "Recent_pitches_list")
            list = top;
    QVERIFY(list && list->isVisible());
    QCOMPARE(list->font().pointSizeF(), kBaseType * 2);
}

QTEST_MAIN(LayoutZoomTest)
#include "layout_zoom_test.moc"
