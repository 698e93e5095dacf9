// Renders the window in both languages, after a sample calculation, the threading chart, the
// shop page of a 7x mini-lathe's stock gears and the lathe dialog with its drawing, for the
// README.
#include "chart/threading_chart.h"
#include "chart_dialog/chart_print.h"
#include "main_window/gears_window.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

namespace {

// The page as a sheet of A4 at 120 dpi, with a printer's margins.
bool saveShopPage(const QString &path)
{
    constexpr double kDotsPerMm = 120 / 25.4;
    constexpr double kMarginMm = 12;
    QImage page(qRound(210 * kDotsPerMm), qRound(297 * kDotsPerMm), QImage::Format_RGB32);
    page.setDotsPerMeterX(qRound(kDotsPerMm * 1000));
    page.setDotsPerMeterY(qRound(kDotsPerMm * 1000));
    page.fill(Qt::white);
    const calculation::Gear_list stock = {20, 20, 30, 35, 40, 40, 45, 50, 55, 57, 60, 65, 80, 80};
    const calculation::Lathe sevenBy{1, 88, 42, 80, 4};
    const chart_dialog::ChartSource source{
        stock,
        calculation::kMetricLeadScrewIn,
        calculation::kMetricLeadScrew,
        QStringLiteral("1.5 mm"),
        chart_dialog::ChartLathe{QStringLiteral("7x14 mini-lathe"), sevenBy},
        {},
        {}};
    QPainter painter(&page);
    const double margin = kMarginMm * kDotsPerMm;
    chart_dialog::printChart(
        chart::makeChart(stock, source.leadScrewIn, source.exactLeadScrew, sevenBy), source,
        chart_dialog::Printout::ShopPage, painter,
        QRectF(page.rect()).adjusted(margin, margin, -margin, -margin), [] {});
    painter.end();
    return page.save(path);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: render_window OUTPUT_DIRECTORY\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // A file of its own: the pictures show the initial gear list, whatever the user keeps.
    const QTemporaryDir store;
    main_window::GearsWindow gears(store.filePath(QStringLiteral("gearset.sqlite")));
    gears.show();
    gears.findChild<QRadioButton *>("Metr")->click();
    gears.findChild<QLineEdit *>("Pitch")->setText("1.5");
    gears.findChild<QPushButton *>("Calcul")->click();
    const bool saved = gears.grab().save(out.filePath("window-fr.png"));
    gears.findChild<QRadioButton *>("Option6")->click();
    const bool savedEnglish = saved && gears.grab().save(out.filePath("window-en.png"));
    gears.findChild<QPushButton *>("Chart")->click();
    auto *chart = gears.findChild<QWidget *>("Chart_dialog");
    const bool savedChart =
        savedEnglish && chart && chart->grab().save(out.filePath("chart-en.png"));
    if (chart)
        chart->close();
    // The lathe as a newcomer starts it: from the first preset, named.
    gears.findChild<QPushButton *>("Lathe_edit")->click();
    auto *lathe = gears.findChild<QWidget *>("Lathe_dialog");
    auto *preset = gears.findChild<QComboBox *>("Lathe_preset");
    preset->setCurrentIndex(0);
    emit preset->activated(0);
    gears.findChild<QLineEdit *>("Lathe_name")->setText("7x14 mini-lathe");
    // Its threading dial, typed as a user types it, so that the card says the half-nut's marks.
    QTest::keyClicks(gears.findChild<QLineEdit *>("Lathe_dial_teeth"), "16");
    QTest::keyClicks(gears.findChild<QLineEdit *>("Lathe_dial_marks"), "8");
    lathe->resize(lathe->sizeHint());
    const bool savedLathe = lathe->grab().save(out.filePath("lathe-en.png"));
    lathe->close();
    // The card of 1.25 mm, which names M8 among its threads.
    gears.findChild<QLineEdit *>("Pitch")->setText("1.25");
    gears.findChild<QPushButton *>("Calcul")->click();
    QTest::mouseClick(gears.findChild<QWidget *>("Gear_A_0"), Qt::LeftButton);
    auto *card = gears.findChild<QWidget *>("Train_card");
    const bool savedCard = card && card->grab().save(out.filePath("card-en.png"));
    if (!savedChart || !saveShopPage(out.filePath("shop-page-en.png")) || !savedLathe ||
        !savedCard) {
        QTextStream(stderr) << "render_window: cannot write into " << out.path() << '\n';
        return 1;
    }
    return 0;
}
