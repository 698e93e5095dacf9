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
};

void RecordNavigatorTest::eachButtonAsksForItsMove()
{
    window_layout::RecordNavigator Data1;
    QCOMPARE(Data1.objectName(), QStringLiteral("Data1"));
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
        QCOMPARE((QList<qsizetype>{first.size(), previous.size(), next.size(), last.size()}),
                 click.counts);
    }
}

QTEST_MAIN(RecordNavigatorTest)
#include "record_navigator_test.moc"
