/*
 * Paints the gear train to scale, alone or below the texts of a printed page. The page writes its
 * texts downward and hands the room left to the drawing, which first has its layout worked out
 * from the type sizes and then paints circles, shaft marks and labels, each over the last. Both
 * painting functions put the painter's state back as they found it.
 */
#include "train_card/card_painting.h"

#include "results/wording.h"
#include "train_card/drawing_layout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace train_card {

namespace {

using results::Wording;

constexpr Wording kSpindle{QT_TRANSLATE_NOOP("gearcalc", "Spindle")};
constexpr Wording kStud{QT_TRANSLATE_NOOP("gearcalc", "Stud")};
constexpr Wording kLeadScrew{QT_TRANSLATE_NOOP("gearcalc", "Lead screw")};

QColor fillOf(char letter)
{
    switch (letter) {
    case 'A':
        return QColor(0xCF, 0xE2, 0xF3);
    case 'B':
        return QColor(0xD9, 0xEA, 0xD3);
    case 'C':
        // The fourth number is alpha: 0x90 is 144 of 255, about 56 percent, so a gear behind shows
        // through.
        return QColor(0xFF, 0xE5, 0x99, 0x90);
    case 'D':
        return QColor(0xF4, 0xCC, 0xCC, 0x90);
    default:
        return QColor(0xE6, 0xE6, 0xE6);
    }
}

// C and D of a compound train turn in a plane in front of A and B: seen through, with a
// dashed rim, so that B can be seen meshing A behind a larger C.
bool inFrontPlane(const calculation::Gear_circle &gear, bool compound)
{
    return compound && (gear.letter == 'C' || gear.letter == 'D');
}

void paintPitchCircles(QPainter &painter, const calculation::Train_drawing &drawing,
                       const QTransform &toArea, double scale)
{
    // A gear lettered C makes the train compound; without one a D is painted in the rear plane
    // with a solid rim.
    const bool compound = std::any_of(drawing.gears.begin(), drawing.gears.end(),
                                      [](const auto &gear) { return gear.letter == 'C'; });
    QPen pen = painter.pen();
    // The rear plane goes first, so the translucent gears land on top of it.
    for (bool front : {false, true}) {
        pen.setStyle(front ? Qt::DashLine : Qt::SolidLine);
        painter.setPen(pen);
        for (const calculation::Gear_circle &gear : drawing.gears) {
            if (inFrontPlane(gear, compound) != front)
                continue;
            painter.setBrush(fillOf(gear.letter));
            // Centre and radius are scaled by hand, not by a painter transform, which would scale
            // the pen width too.
            const double r = gear.radius * scale;
            painter.drawEllipse(toArea.map(pointOf(gear.centre)), r, r);
        }
    }
}

void markShaft(QPainter &painter, const QPointF &centre, double size)
{
    // For a size of 10 the dot has a radius of 2 and the cross reaches 5 each way.
    painter.setBrush(Qt::black);
    painter.drawEllipse(centre, size / 5, size / 5);
    painter.drawLine(centre - QPointF(size / 2, 0), centre + QPointF(size / 2, 0));
    painter.drawLine(centre - QPointF(0, size / 2), centre + QPointF(0, size / 2));
}

void writeLabels(QPainter &painter, const DrawingLayout &layout)
{
    const QFont shaftType = painter.font();
    QFont gearType = shaftType;
    gearType.setBold(true);
    for (const DrawingLabel &label : layout.labels) {
        painter.setFont(label.ofGear ? gearType : shaftType);
        painter.drawText(label.place, Qt::AlignCenter, label.text);
        if (label.leader)
            painter.drawLine(*label.leader);
    }
    painter.setFont(shaftType);
}

} // namespace

std::vector<ShaftName> shaftNames(const calculation::Train_drawing &drawing)
{
    std::vector<ShaftName> shafts{{shown(kSpindle), drawing.spindle}};
    if (drawing.stud)
        shafts.push_back({shown(kStud), *drawing.stud});
    shafts.push_back({shown(kLeadScrew), drawing.leadScrew});
    return shafts;
}

void paintTrainDrawing(QPainter &painter, const QRectF &area,
                       const calculation::Train_drawing &drawing)
{
    const std::vector<ShaftName> shafts = shaftNames(drawing);
    // Bold, as writeLabels sets gear labels; the layout must measure the type that is painted.
    QFont gearType = painter.font();
    gearType.setBold(true);
    // Measured on the painter's device, a printer's resolution as a screen's.
    const DrawingLayout layout =
        layOutDrawing(drawing, shafts, area, QFontMetricsF(gearType, painter.device()),
                      QFontMetricsF(painter.font(), painter.device()));
    // Returns before save(), so that save and restore stay paired.
    if (layout.scale <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Strokes and marks follow the type size, on a screen as on a printer of any resolution.
    QPen pen(Qt::black);
    // A mark size of 24 gives a stroke of 2; below 12 it stays at 1.
    pen.setWidthF(std::max(1.0, layout.markSize / 12));
    painter.setPen(pen);
    paintPitchCircles(painter, drawing, layout.toArea, layout.scale);
    // paintPitchCircles leaves its dashed pen set, so the solid one is put back for marks and
    // leaders.
    painter.setPen(pen);
    for (const ShaftName &shaft : shafts)
        markShaft(painter, layout.toArea.map(pointOf(shaft.centre)), layout.markSize);
    writeLabels(painter, layout);
    painter.restore();
}

void paintCardPage(QPainter &painter, const QRectF &page, const CardTexts &texts,
                   const calculation::Train_drawing &drawing)
{
    painter.save();
    QFont font = painter.font();
    font.setPointSizeF(22);
    font.setBold(true);
    painter.setFont(font);
    QRectF room = page;
    const auto write = [&](const QString &text) {
        // An empty text takes no room, not even the gap.
        if (text.isEmpty())
            return;
        // Measured with the same flags and font as drawText below, so room's top moves down by
        // what the wrapped text fills.
        const QRectF used =
            painter.boundingRect(room, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
        painter.drawText(room, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
        room.setTop(used.bottom() + QFontMetricsF(painter.font()).height() / 2);
    };
    write(texts.title);
    font.setPointSizeF(15);
    font.setBold(false);
    painter.setFont(font);
    for (const QString &text :
         {texts.threads, texts.taper, texts.gears, texts.ratio, texts.stepUp, texts.error,
          texts.pitch, texts.index, texts.lathe, texts.gearList, texts.mount, texts.halfNut})
        write(text);
    // Set before the call because the drawing takes its label type from the painter's font.
    font.setPointSizeF(13);
    painter.setFont(font);
    paintTrainDrawing(painter, room, drawing);
    painter.restore();
}

} // namespace train_card
