/*
 * Draws two toothed wheels pixel by pixel into an indexed image. Each pixel centre is tested
 * against a wheel by distance, which tells hole, body and outside apart, and by angle, which tells
 * tooth from gap. The second wheel is painted over the first, and untouched pixels keep the grey
 * fill.
 */
#include "window/gears_icon.h"

#include <QList>

#include <cmath>
#include <numbers>

namespace window {

namespace {

constexpr int kSize = 32;

// The sixteen colours of the classic desktop palette.
const QList<QRgb> kPalette = {
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,
    0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF};
// Positions in kPalette: a pixel of an indexed image holds a table index, not a colour.
constexpr uint kBlack = 0;
constexpr uint kDarkGrey = 8;
constexpr uint kLightGrey = 7;
constexpr uint kBlue = 12;
constexpr uint kCyan = 14;

struct Gear
{
    double x;
    double y;
    double rootRadius;
    double tipRadius;
    double holeRadius;
    int teeth;
    double phase; // radians, turns the teeth so the two gears mesh
    uint body;
};

bool inBody(const Gear &g, int x, int y)
{
    const double dx = x + 0.5 - g.x;
    const double dy = y + 0.5 - g.y;
    const double r = std::hypot(dx, dy);
    // Counts tooth pitches round the wheel, the first half of each being tooth. With 12 teeth and
    // phase 0, 0 to 15 degrees is tooth and 15 to 30 gap; floor keeps this true for negative
    // angles.
    const double turn = (std::atan2(dy, dx) + g.phase) * g.teeth / (2 * std::numbers::pi);
    const bool onTooth = turn - std::floor(turn) < 0.5;
    return r > g.holeRadius && r <= (onTooth ? g.tipRadius : g.rootRadius);
}

// A body pixel with a neighbour outside the body.
bool onOutline(const Gear &g, int x, int y)
{
    return !inBody(g, x - 1, y) || !inBody(g, x + 1, y) || !inBody(g, x, y - 1) ||
           !inBody(g, x, y + 1);
}

void drawGear(QImage &image, const Gear &g)
{
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (inBody(g, x, y))
                image.setPixel(x, y, onOutline(g, x, y) ? kBlack : g.body);
            else if (std::hypot(x + 0.5 - g.x, y + 0.5 - g.y) <= g.holeRadius)
                image.setPixel(x, y, kCyan);
        }
    }
}

} // namespace

QImage gearsIconImage()
{
    QImage image(kSize, kSize, QImage::Format_Indexed8);
    image.setColorTable(kPalette);
    image.fill(kLightGrey);
    const Gear large{12.5, 12.5, 9.0, 11.5, 3.0, 12, 0.0, kDarkGrey};
    // With 8 teeth a pitch is 45 degrees, so a phase of pi / 8 turns the wheel by half a pitch.
    const Gear small{24.0, 24.0, 5.0, 7.5, 1.5, 8, std::numbers::pi / 8, kBlue};
    drawGear(image, large);
    drawGear(image, small);
    return image;
}

QIcon gearsIcon()
{
    return QIcon(QPixmap::fromImage(gearsIconImage()));
}

} // namespace window
