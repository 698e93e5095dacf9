/*
 * Draws two gears as vector paths in a 32 unit square and turns them into pictures of the size
 * asked for. gearsIconImage() scales a painter to that size, and paintGearsIcon() draws the
 * background and both gears through it. The icon engine calls on this when a pixmap is wanted, and
 * gearsIcon() offers that engine where the theme has no icon.
 */
#include "window_shared/gears_icon.h"

#include <QIconEngine>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace window_shared {

namespace {

// The sixteen colours of the classic desktop palette.
const QList<QRgb> kPalette = {
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,
    0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF};
// Each drawing colour is also in kPalette, so an unsmoothed picture loses nothing when reduced to
// it.
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kDarkGrey = 0xFF808080;
constexpr QRgb kLightGrey = 0xFFC0C0C0;
constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kCyan = 0xFF00FFFF;

constexpr int kLargestHardEdgedSize = 32;
constexpr int kPointsPerToothEdge = 4;

struct Gear
{
    QPointF centre;
    double rootRadius;
    double tipRadius;
    double holeRadius;
    int teeth;
    double phase; // radians, turns the teeth so the two gears mesh
    QRgb body;
};

const Gear kLargeGear{{12.5, 12.5}, 9.0, 11.5, 3.0, 12, 0.0, kDarkGrey};
// Eight teeth make a pitch of 45 degrees; the phase of 22.5 is half of it, so the first tooth runs
// from -22.5 to 0 degrees.
const Gear kSmallGear{{24.0, 24.0}, 5.0, 7.5, 1.5, 8, std::numbers::pi / 8, kBlue};

QPointF onCircle(const Gear &g, double radius, double angle)
{
    return g.centre + radius * QPointF(std::cos(angle), std::sin(angle));
}

// Each tooth pitch is half tooth at the tip radius, half gap at the root radius.
QPainterPath outline(const Gear &g)
{
    QPolygonF points;
    const double pitch = 2 * std::numbers::pi / g.teeth;
    for (int tooth = 0; tooth < g.teeth; ++tooth) {
        const double start = tooth * pitch - g.phase;
        for (int half = 0; half < 2; ++half) {
            const double radius = half == 0 ? g.tipRadius : g.rootRadius;
            // Both ends are included, so a tooth's last tip point and the gap's first root point
            // share an angle and the flank between them is radial: on the large gear, 15 degrees
            // at radius 11.5, then at 9.
            for (int i = 0; i <= kPointsPerToothEdge; ++i)
                points << onCircle(g, radius,
                                   start + (half + double(i) / kPointsPerToothEdge) * pitch / 2);
        }
    }
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    return path;
}

void paintGear(QPainter &painter, const Gear &g)
{
    QPainterPath body = outline(g);
    // Under the path's default odd-even fill, the circle inside the outline stays unfilled.
    body.addEllipse(g.centre, g.holeRadius, g.holeRadius);
    painter.setPen(QPen(QColor(kBlack), 1.0));
    painter.setBrush(QColor(g.body));
    painter.drawPath(body);
    painter.setBrush(QColor(kCyan));
    painter.drawEllipse(g.centre, g.holeRadius, g.holeRadius);
}

// Draws a picture only when one is asked for: all sizes at once would hold up every start.
class GearsIconEngine : public QIconEngine
{
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = qMin(size.width(), size.height());
        // The smaller side counts: 48 by 32 gives a 32 pixel square, and an empty size a null
        // pixmap.
        return side > 0 ? QPixmap::fromImage(gearsIconImage(side)) : QPixmap();
    }

    QIconEngine *clone() const override { return new GearsIconEngine; }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int size : kGearsIconSizes)
            sizes << QSize(size, size);
        return sizes;
    }
};

} // namespace

void paintGearsIcon(QPainter &painter)
{
    painter.fillRect(QRectF(0, 0, kGearsIconDesignSize, kGearsIconDesignSize), QColor(kLightGrey));
    paintGear(painter, kLargeGear);
    paintGear(painter, kSmallGear);
}

QImage gearsIconImage(int size)
{
    // The pixels start uninitialised; the background fill covers them.
    QImage image(size, size, QImage::Format_ARGB32);
    const bool hardEdged = size <= kLargestHardEdgedSize;
    {
        // The block ends the painter before the image is converted or returned.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, !hardEdged);
        painter.scale(double(size) / kGearsIconDesignSize, double(size) / kGearsIconDesignSize);
        paintGearsIcon(painter);
    }
    if (hardEdged)
        return image.convertToFormat(QImage::Format_Indexed8, kPalette, Qt::ThresholdDither);
    return image;
}

QIcon gearsIcon()
{
    // The fallback QIcon takes ownership of the engine.
    return QIcon::fromTheme(QStringLiteral(GEARCALC_APP_ID), QIcon(new GearsIconEngine));
}

} // namespace window_shared
