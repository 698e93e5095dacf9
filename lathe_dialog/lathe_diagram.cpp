/*
 * Draws a lathe's shafts, clearances and stud reach as a labelled sketch fitted to the widget.
 * latheSketch lays it out in millimetres, measured from the lead screw with y growing downward, so
 * A's shaft has a negative y. At each paint placingIn finds one scale and origin for the room
 * there is, and the draw functions turn millimetres into pixels through that Placing. Text, dots
 * and arrowheads are sized by the font instead, so room for the labels is set aside before the
 * scale is worked out. Where the lathe has no distance, fixed proportions and question marks take
 * the place of its measures.
 */
#include "lathe_dialog/lathe_diagram.h"

#include "results/number_format.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace lathe_dialog {

namespace {

using results::shown;
using results::Wording;

constexpr Wording kAShaft{QT_TRANSLATE_NOOP("gearcalc", "A's shaft")};
constexpr Wording kStud{QT_TRANSLATE_NOOP("gearcalc", "Stud")};
constexpr Wording kLeadScrew{QT_TRANSLATE_NOOP("gearcalc", "Lead screw")};
constexpr Wording kMillimetres{QT_TRANSLATE_NOOP("gearcalc", "%1 mm")};
constexpr Wording kFrom{QT_TRANSLATE_NOOP("gearcalc", "from %1 mm")};
constexpr Wording kUpTo{QT_TRANSLATE_NOOP("gearcalc", "up to %1 mm")};
constexpr Wording kClearance{QT_TRANSLATE_NOOP("gearcalc", "clearance %1 mm")};
constexpr Wording kWhatToMeasure{QT_TRANSLATE_NOOP(
    "gearcalc", "What to measure, from centre to centre: each box's tooltip says where.")};

// The sketch's proportions, about a 7x mini-lathe's, where no distance gives them.
constexpr double kSketchDistance = 88;
constexpr double kSketchFrom = 42;
constexpr double kSketchTo = 80;
// The stud's reach drawn from 15 to 60 degrees off the line from the lead screw to A's shaft,
// the stud itself at 35.
constexpr double kReachStart = 15;
constexpr double kReachEnd = 60;
constexpr double kStudAngle = 35;

// A point at this radius from the lead screw, the angle counted clockwise from straight up. Radius
// 40 at 30 degrees gives (20, -34.6); the minus is there because y grows downward.
QPointF onBanjo(double radius, double degrees)
{
    const double angle = degrees * std::numbers::pi / 180;
    return {radius * std::sin(angle), -radius * std::cos(angle)};
}

// The value, or "?" on the sketch of what to measure.
QString figure(std::optional<double> value, bool toScale)
{
    return toScale && value ? results::formatNumber(*value) : QStringLiteral("?");
}

double studRadius(const LatheSketch &sketch, double distance)
{
    if (sketch.slotFrom > 0 && sketch.slotTo > 0)
        return (sketch.slotFrom + sketch.slotTo) / 2;
    return std::max(sketch.slotFrom, sketch.slotTo) > 0 ? std::max(sketch.slotFrom, sketch.slotTo)
                                                        : distance * 0.6;
}

// Copies places out of the sketch, so shafts, clearances, reach, stud and dimensionX must be set
// before this runs.
void addLabels(LatheSketch &sketch, const calculation::Lathe &lathe)
{
    const bool scaled = sketch.toScale;
    const auto clearance = [&](double value) {
        return shown(kClearance).arg(results::formatNumber(value));
    };
    // The rightmost point of the clearance circle, so that the text starts outside it. The labels
    // sharing this point are told apart by their last value, the line they stand on.
    const QPointF besideA = sketch.aShaft + QPointF(sketch.spindleClearance, 0);
    const QPointF besideLead = sketch.leadScrew + QPointF(sketch.leadScrewClearance, 0);
    sketch.labels = {
        {shown(kAShaft), besideA, false, 0},
        {clearance(sketch.spindleClearance), besideA, false, 1},
        {shown(kLeadScrew), besideLead, false, 0},
        {clearance(sketch.leadScrewClearance), besideLead, false, 1},
        {shown(kStud), sketch.stud, false, 0},
        {shown(kMillimetres).arg(figure(lathe.distance, scaled)),
         QPointF(sketch.dimensionX, sketch.aShaft.y() / 2), true, 0},
    };
    // The place comes from the sketch but the figure from the lathe, so the fixed proportions are
    // not printed as if measured. An end of 0 gets no label.
    if (sketch.slotFrom > 0)
        sketch.labels.push_back({shown(kFrom).arg(figure(lathe.slotMin, scaled)),
                                 onBanjo(sketch.slotFrom, kReachEnd), false, 0});
    if (sketch.slotTo > 0)
        sketch.labels.push_back({shown(kUpTo).arg(figure(lathe.slotMax, scaled)),
                                 onBanjo(sketch.slotTo, kReachEnd), false, 0});
}

// Millimetres to the widget's pixels: the sketch's extent fitted into the room the labels
// leave, to one scale.
struct Placing
{
    double scale = 1;
    QPointF origin; // the lead screw's place

    // With scale 2 and origin (100, 300), the point (0, -88) lands at (100, 124). Both sides have
    // y growing downward, so nothing is flipped.
    QPointF at(QPointF mm) const { return origin + mm * scale; }
};

// Grows a box from the lead screw's point until it holds both clearance circles, the stud, the
// dimension line and the reach.
QRectF extentOf(const LatheSketch &sketch)
{
    QPointF least = sketch.leadScrew;
    QPointF most = sketch.leadScrew;
    const auto cover = [&](QPointF centre, double radius) {
        least = {std::min(least.x(), centre.x() - radius),
                 std::min(least.y(), centre.y() - radius)};
        most = {std::max(most.x(), centre.x() + radius), std::max(most.y(), centre.y() + radius)};
    };
    cover(sketch.aShaft, sketch.spindleClearance);
    cover(sketch.leadScrew, sketch.leadScrewClearance);
    cover(sketch.stud, 0);
    cover({sketch.dimensionX, 0}, 0);
    // Steps of 5 degrees from 15 land on 60 exactly. Over this range x only grows and y only goes
    // one way, so the arcs' furthest points are at their ends and none is missed. A radius of 0
    // adds just the lead screw's own point.
    for (double degrees = kReachStart; degrees <= kReachEnd; degrees += 5)
        for (double radius : {sketch.slotFrom, sketch.slotTo})
            cover(onBanjo(radius, degrees), 0);
    return {least, most};
}

Placing placingIn(const QRectF &room, const LatheSketch &sketch, const QFontMetricsF &metrics)
{
    double left = 0;
    double right = 0;
    // The widest text on each side is set aside in full, as if its point lay on the very edge of
    // the sketch.
    for (const DiagramLabel &label : sketch.labels)
        (label.leftOfPoint ? left : right) =
            std::max(label.leftOfPoint ? left : right, metrics.horizontalAdvance(label.text));
    const double gap = metrics.height() / 2;
    const QRectF inner = room.adjusted(left + gap * 2, gap * 2, -right - gap * 2, -gap * 3);
    const QRectF extent = extentOf(sketch);
    // The tighter direction decides: a room of 300 by 400 for an extent of 100 by 160 gives 2.5,
    // not 3. The 1.0 keeps a flat extent from dividing by zero, and 0.01 keeps the scale positive
    // when the labels leave no room.
    const double scale = std::max(0.01, std::min(inner.width() / std::max(extent.width(), 1.0),
                                                 inner.height() / std::max(extent.height(), 1.0)));
    // Half of what is left over on each axis, to centre the sketch. In the example above 300 - 250
    // leaves 25 on either side and nothing above or below.
    const QPointF slack = (QPointF(inner.width(), inner.height()) -
                           QPointF(extent.width(), extent.height()) * scale) /
                          2;
    // The origin is where the point (0, 0) falls, not the sketch's corner: an extent starting at x
    // = -30 with scale 2.5 puts it 75 pixels to the right of that corner.
    return {scale, inner.topLeft() + slack - extent.topLeft() * scale};
}

void drawReach(QPainter &painter, const Placing &placing, const LatheSketch &sketch, QColor colour)
{
    // Takes angles as onBanjo does: 15 to 60 becomes a start of 75 and a sweep of -45, which Qt
    // draws clockwise.
    const auto arc = [&](QPainterPath &path, double radius, double from, double to) {
        const QPointF centre = placing.at(sketch.leadScrew);
        const double r = radius * placing.scale;
        const QRectF box(centre - QPointF(r, r), centre + QPointF(r, r));
        // Qt counts degrees from three o'clock, anticlockwise.
        path.arcTo(box, 90 - from, from - to);
    };
    QPainterPath path;
    if (sketch.slotFrom > 0 && sketch.slotTo > 0) {
        // One closed outline: along the inner arc, across to the outer one at 60 degrees, back
        // along it to 15, and closed by a straight side.
        path.moveTo(placing.at(onBanjo(sketch.slotFrom, kReachStart)));
        arc(path, sketch.slotFrom, kReachStart, kReachEnd);
        path.lineTo(placing.at(onBanjo(sketch.slotTo, kReachEnd)));
        arc(path, sketch.slotTo, kReachEnd, kReachStart);
        path.closeSubpath();
        QColor fill = colour;
        fill.setAlpha(60);
        painter.fillPath(path, fill);
    } else {
        for (double radius : {sketch.slotFrom, sketch.slotTo})
            if (radius > 0) {
                // arcTo draws a line from the current point to the start of the arc, so the path
                // is first moved there. With one end known there is no area to fill.
                path.moveTo(placing.at(onBanjo(radius, kReachStart)));
                arc(path, radius, kReachStart, kReachEnd);
            }
    }
    painter.strokePath(path, QPen(colour, 2));
}

void drawDistance(QPainter &painter, const Placing &placing, const LatheSketch &sketch, double tick)
{
    const QPointF top = placing.at({sketch.dimensionX, sketch.aShaft.y()});
    const QPointF bottom = placing.at({sketch.dimensionX, sketch.leadScrew.y()});
    painter.drawLine(placing.at(sketch.aShaft), top);
    painter.drawLine(placing.at(sketch.leadScrew), bottom);
    painter.drawLine(top, bottom);
    // The arrowheads' strokes run from each tip towards the middle of the line: down from the top
    // end, and up from the bottom one with the negative tick.
    for (const auto &[end, toward] : {std::pair{top, tick}, std::pair{bottom, -tick}}) {
        painter.drawLine(end, end + QPointF(-tick / 2, toward));
        painter.drawLine(end, end + QPointF(tick / 2, toward));
    }
}

void drawLabels(QPainter &painter, const Placing &placing, const LatheSketch &sketch)
{
    const QFontMetricsF metrics(painter.font());
    // A third of a line, within the full line height placingIn sets aside at each side beyond the
    // widest text.
    const double gap = metrics.height() / 3;
    for (const DiagramLabel &label : sketch.labels) {
        const QPointF point = placing.at(label.at);
        const double width = metrics.horizontalAdvance(label.text);
        const double x = label.leftOfPoint ? point.x() - gap - width : point.x() + gap;
        const double baseline = point.y() + metrics.ascent() / 2 + label.line * metrics.height();
        painter.drawText(QPointF(x, baseline), label.text);
    }
}

} // namespace

LatheSketch latheSketch(const calculation::Lathe &lathe)
{
    LatheSketch sketch;
    sketch.toScale = lathe.distance.has_value();
    const double distance = lathe.distance.value_or(kSketchDistance);
    sketch.aShaft = {0, -distance};
    // The distance alone decides: without it the reach is 42 to 80 even where the lathe gives its
    // own ends. With it, a missing end becomes 0, which the rest of the code takes as no such end.
    sketch.slotFrom = sketch.toScale ? lathe.slotMin.value_or(0) : kSketchFrom;
    sketch.slotTo = sketch.toScale ? lathe.slotMax.value_or(0) : kSketchTo;
    sketch.spindleClearance = lathe.spindleClearance;
    sketch.leadScrewClearance = lathe.leadScrewClearance;
    sketch.stud = onBanjo(studRadius(sketch, distance), kStudAngle);
    // Left of the larger clearance circle by 12 % of the distance: clearances of 20 and 15 with a
    // distance of 100 give -32.
    sketch.dimensionX =
        -std::max(sketch.spindleClearance, sketch.leadScrewClearance) - distance * 0.12;
    addLabels(sketch, lathe);
    return sketch;
}

LatheDiagram::LatheDiagram(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Lathe_diagram"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void LatheDiagram::showLathe(const calculation::Lathe &lathe)
{
    m_lathe = lathe;
    update();
}

void LatheDiagram::retranslate()
{
    setAccessibleName(shown(kWhatToMeasure));
    update();
}

// In lines of type, so that it grows with the zoom.
QSize LatheDiagram::sizeHint() const
{
    const int line = fontMetrics().height();
    // A line height of 15 asks for 300 by 240 pixels.
    return {line * 20, line * 16};
}

void LatheDiagram::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    const QColor ink = palette().color(QPalette::Text);
    const QFontMetricsF metrics(font());
    const LatheSketch drawn = sketch();
    QRectF room = rect();
    if (!drawn.toScale) {
        const QRectF hint =
            room.adjusted(metrics.height() / 2, metrics.height() / 4, -metrics.height() / 2, 0);
        // Receives the area the wrapped hint took up, so that the sketch gets the room below it
        // however many lines that was. This has to come before placingIn.
        QRectF used;
        painter.setPen(ink);
        painter.drawText(hint, Qt::TextWordWrap | Qt::AlignTop | Qt::AlignHCenter,
                         shown(kWhatToMeasure), &used);
        room.setTop(used.bottom());
    }
    const Placing placing = placingIn(room, drawn, metrics);
    drawReach(painter, placing, drawn, palette().color(QPalette::Highlight));
    QPen dashed(ink, 1, Qt::DashLine);
    painter.setPen(dashed);
    for (const auto &[centre, radius] : {std::pair{drawn.aShaft, drawn.spindleClearance},
                                         std::pair{drawn.leadScrew, drawn.leadScrewClearance}})
        painter.drawEllipse(placing.at(centre), radius * placing.scale, radius * placing.scale);
    painter.setPen(QPen(ink, 1));
    painter.drawLine(placing.at(drawn.leadScrew), placing.at(drawn.stud));
    drawDistance(painter, placing, drawn, metrics.height() / 2);
    // Set only now: a brush set earlier would fill the clearance circles as well as the shafts'
    // dots.
    painter.setBrush(ink);
    const double dot = metrics.height() / 4;
    for (QPointF shaft : {drawn.aShaft, drawn.stud, drawn.leadScrew})
        painter.drawEllipse(placing.at(shaft), dot, dot);
    drawLabels(painter, placing, drawn);
}

} // namespace lathe_dialog
