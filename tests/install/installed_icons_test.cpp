// The installed icons are the window's own drawing, at every size and as SVG.
#include "window_shared/gears_icon.h"

#include <QSvgRenderer>
#include <QTest>

#include <cstdlib>

namespace {

// The two macros must be string literals, since they are joined to the text around them at compile
// time. Size 48x48 with png gives 48x48/apps/ and the application id with .png, under the theme
// folder.
QString themeFile(const QString &size, const QString &extension)
{
    return QStringLiteral(ICON_THEME "/%1/apps/" GEARCALC_APP_ID ".%2").arg(size, extension);
}

// The mean difference of the colour channels, 0 to 255.
double meanDifference(const QImage &a, const QImage &b)
{
    const QImage first = a.convertToFormat(QImage::Format_ARGB32);
    const QImage second = b.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    // The loop follows the first image, so the second must be at least as large; alpha is not
    // counted.
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const QRgb p = first.pixel(x, y);
            const QRgb q = second.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    }
    // Dividing by three channels per pixel means that a difference of 12 in one channel everywhere
    // gives 4.
    return sum / (3.0 * first.width() * first.height());
}

} // namespace

class InstalledIconsTest : public QObject
{
    Q_OBJECT

private slots:
    void pngsAreTheDrawing_data();
    void pngsAreTheDrawing();
    void svgIsTheDrawing();
};

void InstalledIconsTest::pngsAreTheDrawing_data()
{
    QTest::addColumn<int>("size");
    for (int size : window_shared::kGearsIconSizes)
        QTest::addRow("%d px", size) << size;
}

void InstalledIconsTest::pngsAreTheDrawing()
{
    QFETCH(int, size);
    // A file that cannot be read gives a null image of size 0 by 0, so the size check fails before
    // any pixels are compared.
    const QImage installed(themeFile(QStringLiteral("%1x%1").arg(size), QStringLiteral("png")));
    QCOMPARE(installed.size(), QSize(size, size));
    QCOMPARE(installed.convertToFormat(QImage::Format_ARGB32),
             window_shared::gearsIconImage(size).convertToFormat(QImage::Format_ARGB32));
}

void InstalledIconsTest::svgIsTheDrawing()
{
    QSvgRenderer svg(themeFile(QStringLiteral("scalable"), QStringLiteral("svg")));
    QVERIFY(svg.isValid());
    constexpr int kSize = 128;
    QImage rendered(kSize, kSize, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so whatever the SVG leaves uncovered must be given a
    // colour first.
    rendered.fill(Qt::white);
    {
        // The inner block ends the painter before the image is read.
        QPainter painter(&rendered);
        svg.render(&painter);
    }
    // Smoothing differs a little between the two renderers; another drawing differs a lot.
    QVERIFY2(meanDifference(rendered, window_shared::gearsIconImage(kSize)) < 4,
             qPrintable(
                 QString::number(meanDifference(rendered, window_shared::gearsIconImage(kSize)))));
}

QTEST_GUILESS_MAIN(InstalledIconsTest)
#include "installed_icons_test.moc"
