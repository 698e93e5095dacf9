// The dialogs at the main window's zoom on a desktop's screen: as large as the zoom while the
// screen holds them, no larger than the screen beyond, their tables' columns as wide as their
// texts at the type shown.
#include "main_window/gears_window.h"
#include "tests/window/desktop_screen.h"
#include "tests/window/window_driver.h"

#include <QApplication>
#include <QDir>
#include <QDialog>
#include <QHeaderView>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

const QSize kBaseSize(760, 573);

} // namespace

class DialogZoomTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theChartFollowsTheZoomAsFarAsTheScreenHoldsIt();
    void everyDialogStaysOnTheScreen();

private:
    QDialog *openChart();

    std::unique_ptr<QTemporaryDir> m_store;
    std::unique_ptr<main_window::GearsWindow> m_window;
};

void DialogZoomTest::init()
{
    m_store = std::make_unique<QTemporaryDir>();
    QVERIFY(m_store->isValid());
    m_window = windowtest::startWindowIn(QDir(m_store->path()));
}

void DialogZoomTest::cleanup()
{
    m_window.reset();
    m_store.reset();
}

QDialog *DialogZoomTest::openChart()
{
    QTest::mouseClick(windowtest::control(*m_window, "Chart"), Qt::LeftButton);
    return m_window->findChild<QDialog *>("Chart_dialog");
}

void DialogZoomTest::theChartFollowsTheZoomAsFarAsTheScreenHoldsIt()
{
    const double type = QApplication::font().pointSizeF();
    const QRect screen = m_window->screen()->availableGeometry();
    m_window->resize(kBaseSize * 2);
    QDialog *chart = openChart();
    QVERIFY(chart);
    QCOMPARE(chart->font().pointSizeF(), type * 2);
    // The feeds' columns were fitted at the application's type, before the zoom.
    for (const char *name : {"chartTable", "feedTable"}) {
        const QTableView *table = chart->findChild<QTableView *>(name);
        const QHeaderView *header = table->horizontalHeader();
        QVERIFY(table->model()->rowCount() > 0);
        // A table keeps its column's measure to itself; a view in general gives it.
        const auto *view = static_cast<const QAbstractItemView *>(table);
        for (int c = 0; c < header->count(); ++c)
            QVERIFY2(header->sectionSize(c) >=
                         std::max(header->sectionSizeHint(c), view->sizeHintForColumn(c)),
                     qPrintable(QStringLiteral("%1, column %2").arg(name).arg(c)));
    }

    m_window->resize(kBaseSize * 4);
    QTRY_VERIFY(chart->font().pointSizeF() > type * 2);
    QVERIFY(chart->font().pointSizeF() < type * 4);
    QCOMPARE(screen.size().expandedTo(chart->frameGeometry().size()), screen.size());
}

void DialogZoomTest::everyDialogStaysOnTheScreen()
{
    const QSize screen = m_window->screen()->availableGeometry().size();
    m_window->resize(kBaseSize * 4);
    for (const auto &[button, dialog] :
         {std::pair{"Chart", "Chart_dialog"}, std::pair{"Identify", "Identify_dialog"},
          std::pair{"Lathe_edit", "Lathe_dialog"}}) {
        QTest::mouseClick(windowtest::control(*m_window, button), Qt::LeftButton);
        const QWidget *opened = m_window->findChild<QWidget *>(dialog);
        QVERIFY2(opened && opened->isVisible(), dialog);
        QVERIFY2(opened->font().pointSizeF() >= QApplication::font().pointSizeF(), dialog);
        QVERIFY2(screen.expandedTo(opened->frameGeometry().size()) == screen, dialog);
    }
}

int main(int argc, char **argv)
{
    return windowtest::runOnADesktopScreen<DialogZoomTest>(argc, argv);
}
#include "dialog_zoom_test.moc"
