#include "train_card/drawing_layout.h"

#include "results/number_format.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace train_card {

namespace {

struct Circle
{
    QPointF centre;
    double radius = 0;
};

// Room for a few lines and a label's width around the gears, in half steps, until all fit.
constexpr int kMarginSteps = 8;
// Directions around a centre, up first, then down, then the sides and the diagonals.
constexpr double kDegrees[] = {-90, 90, 180, 0, -135, -45, 135, 45, -112.5, -67.5, 112.5, 67.5};
// Where between a gear's inner edge and its rim an inside label may stand, the middle first.
constexpr double kRingFractions[] = {0.5, 0.35, 0.65, 0.2, 0.8};

QPointF towards(double degrees)
{
    const double radians = degrees * std::numbers::pi / 180;
    return {std::cos(radians), std::sin(radians)};
}

QRectF centredOn(QPointF centre, QSizeF size)
{
    return {centre - QPointF(size.width() / 2, size.height() / 2), size};
}

bool isInside(const QRectF &r, const Circle &c)
{
    for (const QPointF corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
        if (std::hypot(corner.x() - c.centre.x(), corner.y() - c.centre.y()) > c.radius)
            return false;
    return true;
}

// From a circle's centre to the nearest point of the rectangle.
double gapTo(const QRectF &r, const Circle &c)
{
    const double dx = std::max({r.left() - c.centre.x(), 0.0, c.centre.x() - r.right()});
    const double dy = std::max({r.top() - c.centre.y(), 0.0, c.centre.y() - r.bottom()});
    return std::hypot(dx, dy);
}

bool isOutside(const QRectF &r, const Circle &c)
{
    return gapTo(r, c) > c.radius;
}

bool sameCentre(const Circle &a, const Circle &b)
{
    return a.centre == b.centre;
}

// What one label may be placed beside: the circles of the gears, the shafts' marks, the
// labels already placed, and the area.
struct Scene
{
    QRectF area;
    std::vector<Circle> gears;
    std::vector<QRectF> taken; // shaft marks and labels placed
};

bool outsideAll(const QRectF &r, const Scene &scene)
{
    return std::all_of(scene.gears.begin(), scene.gears.end(),
                       [&r](const Circle &c) { return isOutside(r, c); });
}

// Outside every circle, a label reads as its owner's without a leader while the rim nearest it
// is on the owner's shaft.
bool nearestIsOwn(const QRectF &r, const Circle &owner, const Scene &scene)
{
    const auto nearest = std::min_element(
        scene.gears.begin(), scene.gears.end(), [&r](const Circle &a, const Circle &b) {
            return gapTo(r, a) - a.radius < gapTo(r, b) - b.radius;
        });
    return nearest != scene.gears.end() && sameCentre(*nearest, owner);
}

// Inside: the circles holding the label are its owner and ones around it on its shaft, so
// that it reads as the owner's. Outside every circle it may stand anywhere free.
bool fits(const QRectF &r, const Circle &owner, bool ofGear, const Scene &scene)
{
    if (!scene.area.contains(r))
        return false;
    if (std::any_of(scene.taken.begin(), scene.taken.end(),
                    [&r](const QRectF &t) { return t.intersects(r); }))
        return false;
    if (outsideAll(r, scene))
        return true;
    for (const Circle &c : scene.gears) {
        const bool inside = isInside(r, c);
        if (!inside && !isOutside(r, c))
            return false; // it crosses the rim
        if (inside && !(sameCentre(c, owner) && (c.radius >= owner.radius || !ofGear)))
            return false;
    }
    return !ofGear || isInside(r, owner);
}

std::vector<QRectF> insideCandidates(const Circle &gear, const Scene &scene, QSizeF size)
{
    double inner = 0;
    for (const Circle &c : scene.gears)
        if (sameCentre(c, gear) && c.radius < gear.radius)
            inner = std::max(inner, c.radius);
    std::vector<QRectF> found;
    for (double fraction : kRingFractions)
        for (double degrees : kDegrees)
            found.push_back(centredOn(
                gear.centre + towards(degrees) * (inner + fraction * (gear.radius - inner)), size));
    return found;
}

// Just outside the rim, the label's near edge a little off it; then above and below all the
// gears, over or under the centre.
std::vector<QRectF> outsideCandidates(const Circle &gear, const Scene &scene, QSizeF size,
                                      double gap)
{
    std::vector<QRectF> found;
    QRectF all;
    for (const Circle &c : scene.gears)
        all |= QRectF(c.centre - QPointF(c.radius, c.radius), QSizeF(2 * c.radius, 2 * c.radius));
    for (double degrees : kDegrees) {
        const QPointF way = towards(degrees);
        const double reach =
            std::abs(way.x()) * size.width() / 2 + std::abs(way.y()) * size.height() / 2;
        found.push_back(centredOn(gear.centre + way * (gear.radius + gap + reach), size));
    }
    const double off = gap + size.height() / 2;
    for (double y : {all.top() - off, all.bottom() + off})
        for (double x :
             {gear.centre.x(), gear.centre.x() - size.width(), gear.centre.x() + size.width()})
            found.push_back(centredOn(QPointF(x, y), size));
    return found;
}

// The largest gear on a shaft, whose rim is the shaft's outline.
Circle largestOn(QPointF shaft, const Scene &scene)
{
    Circle largest{shaft, 0};
    for (const Circle &c : scene.gears)
        if (c.centre == shaft)
            largest.radius = std::max(largest.radius, c.radius);
    return largest;
}

// Inside the gear, then outside it, then outside the largest gear of its shaft.
std::vector<QRectF> gearCandidates(const Circle &gear, const Scene &scene, QSizeF size, double gap)
{
    std::vector<QRectF> found = insideCandidates(gear, scene, size);
    for (const Circle &outline : {gear, largestOn(gear.centre, scene)})
        for (const QRectF &r : outsideCandidates(outline, scene, size, gap))
            found.push_back(r);
    return found;
}

// Beside the shaft's cross, then outside its largest gear.
std::vector<QRectF> shaftCandidates(QPointF shaft, const Scene &scene, QSizeF size, double mark,
                                    double gap)
{
    std::vector<QRectF> found;
    const double down = mark / 2 + gap + size.height() / 2;
    const double side = mark / 2 + gap + size.width() / 2;
    for (QPointF offset :
         {QPointF(0, down), QPointF(0, -down), QPointF(side, 0), QPointF(-side, 0)})
        found.push_back(centredOn(shaft + offset, size));
    for (const QRectF &r : outsideCandidates(largestOn(shaft, scene), scene, size, gap))
        found.push_back(r);
    return found;
}

QString gearText(const calculation::Gear_circle &gear)
{
    return QStringLiteral("%1 %2")
        .arg(QLatin1Char(gear.letter))
        .arg(results::formatNumber(gear.teeth));
}

QRectF boundsOf(const calculation::Train_drawing &drawing)
{
    QRectF bounds;
    for (const calculation::Gear_circle &gear : drawing.gears)
        bounds |= QRectF(gear.centre.x - gear.radius, gear.centre.y - gear.radius, 2 * gear.radius,
                         2 * gear.radius);
    return bounds;
}

struct Label
{
    QString text;
    QSizeF size;
    std::optional<std::size_t> gear; // otherwise a shaft's
    QPointF shaft;                   // in the area: the gear's or the shaft's centre
};

// The gears' bounds fitted into room, centred.
QTransform fitting(const QRectF &bounds, const QRectF &room, double &scale)
{
    scale = std::min(room.width() / bounds.width(), room.height() / bounds.height());
    QTransform toArea;
    toArea.translate(room.center().x(), room.center().y());
    toArea.scale(scale, scale);
    toArea.translate(-bounds.center().x(), -bounds.center().y());
    return toArea;
}

// From the label's edge nearest the owner to the owner's rim, or to its shaft.
QLineF leaderTo(const QRectF &label, const Circle &owner)
{
    const QPointF near(std::clamp(owner.centre.x(), label.left(), label.right()),
                       std::clamp(owner.centre.y(), label.top(), label.bottom()));
    QLineF line(owner.centre, near);
    if (owner.radius > 0 && line.length() > owner.radius)
        line.setP1(line.pointAt(owner.radius / line.length()));
    return line;
}

// Each label in turn takes the first of its candidates that fits; one that finds none takes its
// first, and the layout is not clear.
void placeLabels(DrawingLayout &layout, Scene &scene, const std::vector<Label> &labels)
{
    const double mark = layout.markSize;
    const double gap = mark / 6;
    for (const Label &label : labels)
        scene.taken.push_back(centredOn(label.shaft, QSizeF(mark, mark)));
    for (const Label &label : labels) {
        const bool ofGear = label.gear.has_value();
        const Circle owner = ofGear ? scene.gears[*label.gear] : Circle{label.shaft, 0};
        const std::vector<QRectF> candidates =
            ofGear ? gearCandidates(owner, scene, label.size, gap)
                   : shaftCandidates(label.shaft, scene, label.size, mark, gap);
        const auto good = std::find_if(candidates.begin(), candidates.end(), [&](const QRectF &r) {
            return fits(r, owner, ofGear, scene);
        });
        layout.clear = layout.clear && good != candidates.end();
        const QRectF place = good != candidates.end() ? *good : candidates.front();
        scene.taken.push_back(place.adjusted(-gap, -gap, gap, gap));
        layout.labels.push_back({label.text, place, ofGear, std::nullopt});
        if (outsideAll(place, scene) && !nearestIsOwn(place, owner, scene))
            layout.labels.back().leader = leaderTo(place, owner);
    }
}

DrawingLayout layOutWithin(const calculation::Train_drawing &drawing,
                           const std::vector<ShaftName> &shafts, const QRectF &area,
                           const QRectF &room, const QFontMetricsF &gearType,
                           const QFontMetricsF &shaftType)
{
    DrawingLayout layout;
    layout.markSize = shaftType.height();
    layout.toArea = fitting(boundsOf(drawing), room, layout.scale);
    Scene scene{area, {}, {}};
    std::vector<Label> labels;
    for (std::size_t g = 0; g < drawing.gears.size(); ++g) {
        const calculation::Gear_circle &gear = drawing.gears[g];
        const QPointF centre = layout.toArea.map(pointOf(gear.centre));
        scene.gears.push_back({centre, gear.radius * layout.scale});
        const QString text = gearText(gear);
        labels.push_back(
            {text, QSizeF(gearType.horizontalAdvance(text), gearType.height()), g, centre});
    }
    for (const ShaftName &shaft : shafts)
        labels.push_back({shaft.name,
                          QSizeF(shaftType.horizontalAdvance(shaft.name) + layout.markSize / 4,
                                 shaftType.height()),
                          std::nullopt, layout.toArea.map(pointOf(shaft.centre))});
    placeLabels(layout, scene, labels);
    return layout;
}

} // namespace

DrawingLayout layOutDrawing(const calculation::Train_drawing &drawing,
                            const std::vector<ShaftName> &shafts, const QRectF &area,
                            const QFontMetricsF &gearType, const QFontMetricsF &shaftType)
{
    if (boundsOf(drawing).isEmpty() || area.isEmpty())
        return {};
    const double across = gearType.horizontalAdvance(QStringLiteral("D 127")) / 4;
    const double down = shaftType.height() / 2;
    DrawingLayout layout;
    for (int step = 0; step < kMarginSteps; ++step) {
        const QRectF room = area.adjusted(step * across, step * down, -step * across, -step * down);
        if (room.isEmpty())
            break;
        layout = layOutWithin(drawing, shafts, area, room, gearType, shaftType);
        if (layout.clear)
            break;
    }
    return layout;
}

} // namespace train_card
