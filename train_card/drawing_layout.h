// Where the train's drawing goes in an area: the gears to scale, and their labels and the shafts'
// names where none overlaps another or crosses a gear's rim.
#pragma once

#include "calculation/train_mount.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <optional>
#include <vector>

namespace train_card {

inline QPointF pointOf(calculation::Point p)
{
    return {p.x, p.y};
}

// A shaft's name and where it is in the drawing, in mm.
struct ShaftName
{
    QString name;
    calculation::Point centre;
};

struct DrawingLabel
{
    QString text;
    QRectF place;
    bool ofGear = true; // a gear's letter and count, in bold; otherwise a shaft's name
    // From a label set apart, nearer another gear than its own, to its gear's rim or shaft.
    std::optional<QLineF> leader;
};

struct DrawingLayout
{
    QTransform toArea;   // from the drawing's mm to the area
    double scale = 0;    // pixels a mm
    double markSize = 0; // across a shaft's cross
    std::vector<DrawingLabel> labels;
    // Every label found a place clear of the others and of every rim.
    bool clear = true;
};

// The gears fill the area less the room that labels found no place for inside them need.
// gearType measures the gears' labels ("C 65"), shaftType the shafts' names and their marks.
DrawingLayout layOutDrawing(const calculation::Train_drawing &drawing,
                            const std::vector<ShaftName> &shafts, const QRectF &area,
                            const QFontMetricsF &gearType, const QFontMetricsF &shaftType);

} // namespace train_card
