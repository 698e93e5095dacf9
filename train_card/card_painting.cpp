#include "train_card/card_painting.h"

#include "results/number_format.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace window {

namespace {
constexpr Wording kSpindle{QT_TRANSLATE_NOOP("gearcalc", "Spindle")};
constexpr Wording kStud{QT_TRANSLATE_NOOP("gearcalc", "Stud")};
constexpr Wording kLeadScrew{QT_TRANSLATE_NOOP("gearcalc", "Lead screw")};

QString number(double value)
{
    return results::formatNumber(value);
}

QString gearLabel(const calculation::Gear_circle &gear)
{
    return QStringLiteral("%1 %2").arg(QString(QLatin1Char(gear.letter)), number(gear.teeth));
}

// Where a gear's label stands: gears that share a shaft each get their own ring of it.
calculation::Point labelPlace(const calculation::Gear_circle &gear,
                              const calculation::Train_drawing &drawing)
{
    double inner = 0;
    for (const calculation::Gear_circle &other : drawing.gears) {
        const bool sharesShaft =
            &other != &gear && other.centre.x == gear.centre.x && other.centre.y == gear.centre.y;
        if (sharesShaft && other.radius < gear.radius)
            inner = std::max(inner, other.radius);
        if (sharesShaft && other.radius == gear.radius && other.letter > gear.letter)
            return {gear.centre.x, gear.centre.y - gear.radius / 2};
        if (sharesShaft && other.radius == gear.radius)
            return {gear.centre.x, gear.centre.y + gear.radius / 2};
    }
    return {gear.centre.x, gear.centre.y - (inner + gear.radius) / 2};
}

QColor fillOf(char letter)
{
    switch (letter) {
    case 'A':
        return QColor(0xCF, 0xE2, 0xF3);
    case 'B':
        return QColor(0xD9, 0xEA, 0xD3);
    case 'C':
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

QRectF boundsOf(const calculation::Train_drawing &drawing)
{
    QRectF bounds;
    for (const calculation::Gear_circle &gear : drawing.gears)
        bounds |= QRectF(gear.centre.x - gear.radius, gear.centre.y - gear.radius, 2 * gear.radius,
                         2 * gear.radius);
    return bounds;
}

QPointF pointOf(calculation::Point p)
{
    return {p.x, p.y};
}

void paintPitchCircles(QPainter &painter, const calculation::Train_drawing &drawing,
                       const QTransform &toArea, double scale)
{
    const bool compound = std::any_of(drawing.gears.begin(), drawing.gears.end(),
                                      [](const auto &gear) { return gear.letter == 'C'; });
    QPen pen = painter.pen();
    for (bool front : {false, true}) {
        pen.setStyle(front ? Qt::DashLine : Qt::SolidLine);
        painter.setPen(pen);
        for (const calculation::Gear_circle &gear : drawing.gears) {
            if (inFrontPlane(gear, compound) != front)
                continue;
            painter.setBrush(fillOf(gear.letter));
            const double r = gear.radius * scale;
            painter.drawEllipse(toArea.map(pointOf(gear.centre)), r, r);
        }
    }
}

void markShaft(QPainter &painter, const QPointF &centre, const QString &name, double unit)
{
    painter.setBrush(Qt::black);
    painter.drawEllipse(centre, unit / 5, unit / 5);
    painter.drawLine(centre - QPointF(unit / 2, 0), centre + QPointF(unit / 2, 0));
    painter.drawLine(centre - QPointF(0, unit / 2), centre + QPointF(0, unit / 2));
    const double width = QFontMetricsF(painter.font()).horizontalAdvance(name) + unit / 4;
    const QRectF room(centre.x() - width / 2, centre.y() + unit / 2, width, unit);
    // A shaft's name stays legible over the rim of a small gear.
    painter.fillRect(room, QColor(255, 255, 255, 200));
    painter.drawText(room, Qt::AlignCenter, name);
}

void labelGears(QPainter &painter, const calculation::Train_drawing &drawing,
                const QTransform &toArea)
{
    QFont bold = painter.font();
    bold.setBold(true);
    painter.setFont(bold);
    const QFontMetricsF metrics(bold);
    for (const calculation::Gear_circle &gear : drawing.gears) {
        const QString label = gearLabel(gear);
        const QPointF place = toArea.map(pointOf(labelPlace(gear, drawing)));
        painter.drawText(
            place + QPointF(-metrics.horizontalAdvance(label) / 2, metrics.ascent() / 2), label);
    }
}

} // namespace

void paintTrainDrawing(QPainter &painter, const QRectF &area,
                       const calculation::Train_drawing &drawing, Language language)
{
    const QRectF bounds = boundsOf(drawing);
    if (bounds.isEmpty() || area.isEmpty())
        return;
    const double scale = std::min(area.width() / bounds.width(), area.height() / bounds.height());
    QTransform toArea;
    toArea.translate(area.center().x(), area.center().y());
    toArea.scale(scale, scale);
    toArea.translate(-bounds.center().x(), -bounds.center().y());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Strokes and marks follow the type size, on a screen as on a printer of any resolution.
    const double unit = QFontMetricsF(painter.font()).height();
    QPen pen(Qt::black);
    pen.setWidthF(std::max(1.0, unit / 12));
    painter.setPen(pen);
    paintPitchCircles(painter, drawing, toArea, scale);
    painter.setPen(pen);
    markShaft(painter, toArea.map(pointOf(drawing.spindle)), pick(kSpindle, language), unit);
    if (drawing.stud)
        markShaft(painter, toArea.map(pointOf(*drawing.stud)), pick(kStud, language), unit);
    markShaft(painter, toArea.map(pointOf(drawing.leadScrew)), pick(kLeadScrew, language), unit);
    labelGears(painter, drawing, toArea);
    painter.restore();
}

void paintCardPage(QPainter &painter, const QRectF &page, const CardTexts &texts,
                   const calculation::Train_drawing &drawing, Language language)
{
    painter.save();
    QFont font = painter.font();
    font.setPointSizeF(22);
    font.setBold(true);
    painter.setFont(font);
    QRectF room = page;
    const auto write = [&](const QString &text) {
        if (text.isEmpty())
            return;
        const QRectF used =
            painter.boundingRect(room, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
        painter.drawText(room, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
        room.setTop(used.bottom() + QFontMetricsF(painter.font()).height() / 2);
    };
    write(texts.title);
    font.setPointSizeF(15);
    font.setBold(false);
    painter.setFont(font);
    for (const QString &text : {texts.gears, texts.ratio, texts.error, texts.pitch, texts.index,
                                texts.lathe, texts.gearList, texts.mount})
        write(text);
    font.setPointSizeF(13);
    painter.setFont(font);
    paintTrainDrawing(painter, room, drawing, language);
    painter.restore();
}

} // namespace window
