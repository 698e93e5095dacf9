// Data1, the control that asks to move between the stored gear sets.
#include "window_layout/record_navigator.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

class RecordNavigatorTest : public QObject
{
    Q_OBJECT

private slots:
    void eachButtonAsksForItsMove();
    void aNewZoomPlacesTheButtonsAtOnce();
};

void RecordNavigatorTest::eachButtonAsksForItsMove()
{
    window_layout::RecordNavigator Data1;
    QCOMPARE(Data1.objectName(), QStringLiteral("Data1"));
    // The size before any zoom; the second test doubles it to 162 x 46.
    QCOMPARE(Data1.size(), QSize(81, 23));
    const auto captions = Data1.findChildren<QLabel *>();
    QCOMPARE(captions.size(), 1);
    QCOMPARE(captions.first()->text(), QStringLiteral("Set of gear"));

    QSignalSpy first(&Data1, &window_layout::RecordNavigator::firstRequested);
    QSignalSpy previous(&Data1, &window_layout::RecordNavigator::previousRequested);
    QSignalSpy next(&Data1, &window_layout::RecordNavigator::nextRequested);
    QSignalSpy last(&Data1, &window_layout::RecordNavigator::lastRequested);
    const struct
    {
        const char *button;
        // The counts add up from row to row, since the spies are never cleared. After "next" they
        // are 1, 1, 1, 0, so a button that sends a second signal, or another button's, fails its
        // row.
        QList<qsizetype> counts; // first, previous, next, last
    } clicks[] = {
        {"first", {1, 0, 0, 0}},
        {"previous", {1, 1, 0, 0}},
        {"next", {1, 1, 1, 0}},
        {"last", {1, 1, 1, 1}},
    };
    for (const auto &click : clicks) {
        auto *button = Data1.findChild<QToolButton *>(QString::fromLatin1(click.button));
        QVERIFY2(button, click.button);
        QTest::mouseClick(button, Qt::LeftButton);
        // The outer parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE((QList<qsizetype>{first.size(), previous.size(), next.size(), last.size()}),
                 click.counts);
    }
}

// The window's first frame follows its rezoom without the posted events between them.
void RecordNavigatorTest::aNewZoomPlacesTheButtonsAtOnce()
{
    window_layout::RecordNavigator Data1;
    Data1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Data1));
    // No events are processed from here to the checks, so a layout that waited for a posted event
    // would still show the old places.
    Data1.setZoom(2.0, QSize(162, 46));
    const auto *first = Data1.findChild<QToolButton *>(QStringLiteral("first"));
    const auto *last = Data1.findChild<QToolButton *>(QStringLiteral("last"));
    const auto *caption = Data1.findChild<QLabel *>();
    // At zoom 2 the buttons are 18 px wide. The last one starts at 162 - 18 = 144, and the caption
    // takes the 90 px from 36 to 126, which leaves room for two buttons on either side.
    QCOMPARE(first->geometry(), QRect(0, 0, 18, 46));
    QCOMPARE(last->geometry(), QRect(144, 0, 18, 46));
    QCOMPARE(caption->geometry(), QRect(36, 0, 90, 46));
}

QTEST_MAIN(RecordNavigatorTest)
#include "record_navigator_test.moc"
