/*
 * Turns a calculated gear train and the lathe geometry typed by the user into the texts and
 * drawing of a printable card. readGeometry comes first and parses the boxes into values or
 * errors; cardPage then has the mounting judged and words each part; the paint functions lay texts
 * and drawing out on a painter. Errors travel inside the reading as finished sentences, so later
 * steps can show them in place of the result they prevent. Nothing is remembered between calls:
 * language and locale are passed down.
 */
#include "window/train_card_texts.h"

#include "results/echoed_text.h"
#include "results/number_format.h"
#include "results/number_input.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace window {

namespace {

// Ties one input box to its object name, its two wordings and the Lathe_value whose bounds it must
// keep. inText opens a sentence, hence its article and capital.
struct BoxWording
{
    const char *name;
    Wording caption; // beside the box
    Wording inText;  // how a message names it
    calculation::Lathe_value value;
};

// The rows must follow the order of GeometryBox, because wordingOf uses the enum value as the
// index. A row out of place would give a box another one's name and limits.
constexpr std::array<BoxWording, kGeometryBoxes> kBoxes = {{
    {"Card_module",
     {"Module (mm)", "Module (mm)"},
     {"Le module", "The module"},
     calculation::Lathe_value::Module},
    {"Card_distance",
     {"Entraxe broche – vis mère (mm)", "Spindle to lead screw (mm)"},
     {"L'entraxe broche – vis mère", "The spindle to lead screw distance"},
     calculation::Lathe_value::Distance},
    {"Card_slot_min",
     {"Axe intermédiaire à la vis mère, de (mm)", "Stud to lead screw, from (mm)"},
     {"Le début de la lumière", "The start of the slot"},
     calculation::Lathe_value::SlotMin},
    {"Card_slot_max",
     {"à (mm)", "to (mm)"},
     {"La fin de la lumière", "The end of the slot"},
     calculation::Lathe_value::SlotMax},
    {"Card_length",
     {"Longueur pour l'erreur (mm)", "Length for the error (mm)"},
     {"La longueur", "The length"},
     calculation::Lathe_value::Length},
}};

constexpr Wording kTitle{"Fiche du train", "Train card"};
constexpr Wording kHeading{"Train %1 : %2", "Train %1: %2"};
constexpr Wording kNoTrain{"Le train %1 n'est plus dans les résultats.",
                           "Train %1 is no longer among the results."};
constexpr Wording kShortForm{"%1 / %2 (deux engrenages)", "%1 / %2 (two gears)"};

constexpr Wording kGearA{"A = %1 : sur l'arbre de la broche",
                         "A = %1: on the spindle's gear shaft"};
constexpr Wording kGearsBC{"B = %1 et C = %2 : ensemble sur l'axe intermédiaire, B engrène avec A",
                           "B = %1 and C = %2: together on the stud, B meshing A"};
constexpr Wording kGearD{"D = %1 : sur la vis mère, engrène avec C",
                         "D = %1: on the lead screw, meshing C"};
constexpr Wording kShortD{"D = %1 : sur la vis mère", "D = %1: on the lead screw"};
constexpr Wording kShortIdler{"A entraîne D par une roue intermédiaire sur l'axe intermédiaire",
                              "A drives D through an idler on the stud"};

constexpr Wording kRatio{"Rapport : %1", "Ratio: %1"};
constexpr Wording kExact{"exact", "exact"};
constexpr Wording kError{"Écart : %1 ; erreur de pas %2 µm sur %3 mm",
                         "Deviation: %1; lead error %2 µm over %3 mm"};
constexpr Wording kDeviationOnly{"Écart : %1", "Deviation: %1"};
constexpr Wording kPitch{"Pas réel : %1 mm — %2 F/po", "Real pitch: %1 mm — %2 TPI"};
// Placeholders are numbered by argument, not by their place in the sentence. The two pitches are
// therefore %1 and %2 here as in kPitch, and the starts come as %3.
constexpr Wording kLead{"Pas réel de l'hélice (%3 filets) : %1 mm — %2 F/po",
                        "Real lead (%3 starts): %1 mm — %2 TPI"};
constexpr Wording kIndex{"Pour chacun des %1 filets : tourner la broche jusqu'à ce que A ait "
                         "avancé de %2 dents devant %3.",
                         "For each of the %1 starts: turn the spindle until A has moved %2 teeth "
                         "past %3."};
constexpr Wording kIdlerName{"la roue intermédiaire", "the idler"};
// arg replaces each occurrence of %1, so the number of starts is passed once though the sentence
// uses it three times.
constexpr Wording kNoIndex{"Ce train ne peut pas diviser les %1 filets : A a %2 dents, qui ne sont "
                           "pas un multiple de %1. Un train dont A est un multiple de %1 le peut.",
                           "This train cannot index the %1 starts: A has %2 teeth, not a multiple "
                           "of %1. A train whose A is a multiple of %1 can."};

constexpr Wording kAskDistance{
    "Indiquer l'entraxe broche – vis mère pour savoir si le train se monte.",
    "Enter the distance from the spindle to the lead screw to know whether the train mounts."};
constexpr Wording kAnyIdler{
    "Tout engrenage peut servir de roue intermédiaire, le plus petit est %1 ; indiquer "
    "l'entraxe broche – vis mère pour savoir lequel atteint.",
    "Any gear can serve as the idler, the smallest being %1; enter the distance from the "
    "spindle to the lead screw to know which one reaches."};
constexpr Wording kMounts{"Le train se monte : l'axe intermédiaire à %1 mm de la broche et à %2 mm "
                          "de la vis mère.",
                          "The train mounts: the stud %1 mm from the spindle and %2 mm from the "
                          "lead screw."};
constexpr Wording kIdlerMounts{
    "Roue intermédiaire : %1, le plus petit engrenage de la liste qui atteint ; l'axe "
    "intermédiaire à %2 mm de la broche et à %3 mm de la vis mère.",
    "Idler: %1, the smallest gear of the list that reaches; the stud %2 mm from the spindle "
    "and %3 mm from the lead screw."};
constexpr Wording kTooFar{"Le train ne se monte pas : les deux paires n'atteignent ensemble que "
                          "%1 mm, moins que les %2 mm entre la broche et la vis mère.",
                          "The train cannot mount: the two pairs reach only %1 mm together, less "
                          "than the %2 mm from the spindle to the lead screw."};
constexpr Wording kTooClose{"Le train ne se monte pas : les deux paires diffèrent de %1 mm, plus "
                            "que les %2 mm entre la broche et la vis mère.",
                            "The train cannot mount: the two pairs differ by %1 mm, more than the "
                            "%2 mm from the spindle to the lead screw."};
constexpr Wording kOutsideSlot{"Le train ne se monte pas : l'axe intermédiaire à %1 mm de la vis "
                               "mère tombe hors de la lumière (%2).",
                               "The train cannot mount: the stud at %1 mm from the lead screw "
                               "falls outside the slot (%2)."};
constexpr Wording kSlotFrom{"à partir de %1 mm", "from %1 mm"};
constexpr Wording kSlotTo{"jusqu'à %1 mm", "up to %1 mm"};
constexpr Wording kSlotFromTo{"de %1 à %2 mm", "%1 to %2 mm"};
constexpr Wording kNoIdler{"Aucun engrenage de la liste, hors A et D, ne peut servir de roue "
                           "intermédiaire entre A et D à %1 mm l'un de l'autre.",
                           "No gear of the list besides A and D can serve as the idler between "
                           "A and D %1 mm apart."};
// Begins with a space and has no full stop, since mountText puts it just before the one that ends
// kNoIdler.
constexpr Wording kNoIdlerInSlot{" (axe intermédiaire dans la lumière : %1)",
                                 " (with the stud in the slot: %1)"};
constexpr Wording kHitsSpindle{
    "Le train ne se monte pas : les dents de %1 entrent de %2 mm dans le "
    "dégagement de l'arbre de la broche.",
    "The train cannot mount: %1's tips come %2 mm into the spindle "
    "shaft's clearance."};
constexpr Wording kHitsLeadScrew{"Le train ne se monte pas : les dents de %1 entrent de %2 mm dans "
                                 "le dégagement de la vis mère.",
                                 "The train cannot mount: %1's tips come %2 mm into the lead "
                                 "screw's clearance."};
constexpr Wording kTipsCollide{"Le train ne se monte pas : les dents de A et de D se chevauchent "
                               "de %1 mm.",
                               "The train cannot mount: the tips of A and D overlap by %1 mm."};
constexpr Wording kTooLarge{"Le train ne se monte pas : %1 = %2 dépasse le plus grand engrenage "
                            "que le carter accepte (%3).",
                            "The train cannot mount: %1 = %2 is larger than the largest gear the "
                            "cover takes (%3)."};
// Takes the same three arguments in the same order as kIdlerMounts, because mountText picks one of
// the two and then fills either alike.
constexpr Wording kIdlerNearMiddle{
    "Roue intermédiaire : %1, l'engrenage de la liste qui met l'axe intermédiaire au plus près "
    "du milieu de la lumière ; l'axe intermédiaire à %2 mm de la broche et à %3 mm de la vis "
    "mère.",
    "Idler: %1, the gear of the list that puts the stud nearest the middle of the slot; the "
    "stud %2 mm from the spindle and %3 mm from the lead screw."};
constexpr Wording kNoGearLeft{"Aucun autre engrenage de la liste ne peut servir de roue "
                              "intermédiaire entre A et D.",
                              "No other gear of the list can serve as the idler between A and D."};

constexpr Wording kNotANumber{"%1 contient « %2 », qui n'est pas un nombre.",
                              "%1 holds \"%2\", which is not a number."};
constexpr Wording kNotPositive{"%1 contient « %2 » : il doit être plus grand que 0.",
                               "%1 holds \"%2\": it must be greater than 0."};
constexpr Wording kNegative{"%1 contient « %2 » : il ne peut pas être négatif.",
                            "%1 holds \"%2\": it cannot be negative."};
constexpr Wording kOutOfBounds{"%1 contient « %2 » : il doit être compris entre %3 et %4.",
                               "%1 holds \"%2\": it must lie between %3 and %4."};
constexpr Wording kSlotReversed{"Le début de la lumière (%1 mm) dépasse sa fin (%2 mm).",
                                "The start of the slot (%1 mm) lies beyond its end (%2 mm)."};

constexpr Wording kLathe{"Tour : module %1 mm", "Lathe: module %1 mm"};
constexpr Wording kLatheDistance{", entraxe broche – vis mère %1 mm",
                                 ", spindle to lead screw %1 mm"};
constexpr Wording kLatheSlot{", lumière %1", ", slot %1"};

constexpr Wording kSpindle{"Broche", "Spindle"};
constexpr Wording kStud{"Axe interm.", "Stud"};
constexpr Wording kLeadScrew{"Vis mère", "Lead screw"};

const BoxWording &wordingOf(GeometryBox box)
{
    return kBoxes[static_cast<std::size_t>(box)];
}

QString number(double value)
{
    return results::formatNumber(value);
}

// The value of a box, nothing for a blank one, or the message that names the box.
struct BoxValue
{
    // Value and error are never set together. Both empty means a blank box, which is not an error.
    std::optional<double> value;
    std::optional<QString> error;
};

// Checks go from the plainest complaint to the most detailed: blank, not a number, wrong sign, out
// of bounds. With zeroAllowed a 0 passes the sign test and a -2 gets kNegative; without it both
// get kNotPositive.
BoxValue readBox(const GeometryTexts &texts, GeometryBox box, bool zeroAllowed, Language language,
                 const QLocale &locale)
{
    const QString &text = texts[static_cast<std::size_t>(box)];
    // A box that holds only spaces counts as blank.
    if (text.trimmed().isEmpty())
        return {};
    const results::NumberConversion read = results::textToNumber(text, locale);
    // Fills the two placeholders that all the refusals share: the box's name and the text as
    // typed.
    const auto say = [&](const Wording &reason) {
        return pick(reason, language)
            .arg(pick(wordingOf(box).inText, language), results::echoedText(text));
    };
    if (!read.ok())
        return {std::nullopt, say(kNotANumber)};
    if (read.value < 0 || (!zeroAllowed && read.value == 0))
        return {std::nullopt, say(zeroAllowed ? kNegative : kNotPositive)};
    const calculation::Value_bounds bounds = calculation::Bounds_of(wordingOf(box).value);
    // say has already used up %1 and %2, so these two arguments land in %3 and %4. The limits
    // quoted are the ones just tested.
    if (!bounds.holds(read.value))
        return {std::nullopt, say(kOutOfBounds).arg(number(bounds.least), number(bounds.most))};
    return {read.value, std::nullopt};
}

// At least one end of the slot must be set, as the last line reads slotMax without a check. Ends
// of 20 and 60 give "20 to 60 mm", a start of 20 alone gives "from 20 mm".
QString slotText(const calculation::Lathe &lathe, Language language)
{
    if (lathe.slotMin && lathe.slotMax)
        return pick(kSlotFromTo, language).arg(number(*lathe.slotMin), number(*lathe.slotMax));
    if (lathe.slotMin)
        return pick(kSlotFrom, language).arg(number(*lathe.slotMin));
    return pick(kSlotTo, language).arg(number(*lathe.slotMax));
}

QString gearsText(const calculation::Train &t, Language language)
{
    // The two-gear form has no B and C to name; a line about the idler takes their place.
    if (calculation::Is_short_form(t))
        return QStringList{pick(kGearA, language).arg(number(t.A)),
                           pick(kShortD, language).arg(number(t.D)), pick(kShortIdler, language)}
            .join(QLatin1Char('\n'));
    return QStringList{pick(kGearA, language).arg(number(t.A)),
                       pick(kGearsBC, language).arg(number(t.B), number(t.C)),
                       pick(kGearD, language).arg(number(t.D))}
        .join(QLatin1Char('\n'));
}

QString ratioText(const calculation::Train &t, Language language)
{
    // A ratio that reduces to a whole-number fraction is shown as that fraction; otherwise the
    // decimal value below is used.
    if (const auto fraction = calculation::Reduced_ratio(t))
        return pick(kRatio, language)
            .arg(QStringLiteral("%1/%2").arg(fraction->numerator).arg(fraction->denominator));
    // An idler does not change a ratio, so the short form needs only A and D. For 40/80 x 30/60
    // the full form gives 1200 / 4800 = 0.25.
    const double ratio = calculation::Is_short_form(t) ? t.A / t.D : t.A * t.C / (t.B * t.D);
    return pick(kRatio, language).arg(number(ratio));
}

QString errorText(const calculation::Train &t, const GeometryReading &geometry, Language language)
{
    // An exact train has no lead error to work out, so a wrong length is not mentioned on its
    // card.
    if (t.exact)
        return pick(kExact, language);
    // The deviation comes from the train's stored Ratio, whereas ratioText works the gear ratio
    // out from the teeth.
    const QString deviation = results::formatDeviation(t.Ratio);
    // A wrong length costs only the lead error: the deviation is still shown, with the complaint
    // about the length on the next line.
    if (geometry.lengthError)
        return pick(kDeviationOnly, language).arg(deviation) + QLatin1Char('\n') +
               *geometry.lengthError;
    return pick(kError, language)
        .arg(deviation, results::formatLeadError(calculation::Lead_error_um(t, geometry.lengthMm)),
             number(geometry.lengthMm));
}

// Both units come from the same Real_tpi, and the flag chooses millimetres. With more than one
// start the same figures are called the lead, and the number of starts is added.
QString pitchText(const CardSource &source, Language language)
{
    const QString mm = results::formatRealPitch(source.train.Real_tpi, true);
    const QString tpi = results::formatRealPitch(source.train.Real_tpi, false);
    if (source.starts > 1)
        return pick(kLead, language).arg(mm, tpi, number(source.starts));
    return pick(kPitch, language).arg(mm, tpi);
}

QString indexText(const CardSource &source, Language language)
{
    const calculation::Train &t = source.train;
    // With one start there is nothing to divide. The empty text leaves no gap on the page, since
    // paintCardPage skips it.
    if (source.starts <= 1)
        return {};
    const QString starts = number(source.starts);
    // A must divide evenly by the starts. With 3 starts, A = 60 leaves no remainder and moves 20
    // teeth for each, while A = 50 leaves 2 and gets kNoIndex.
    if (std::fmod(t.A, source.starts) != 0)
        return pick(kNoIndex, language).arg(starts, number(t.A));
    // The teeth are counted against the gear that A meshes: the idler in a two-gear train,
    // otherwise B.
    const QString past =
        calculation::Is_short_form(t) ? pick(kIdlerName, language) : QStringLiteral("B");
    return pick(kIndex, language).arg(starts, number(t.A / source.starts), past);
}

double gearOf(const calculation::Train &t, char letter)
{
    switch (letter) {
    case 'A':
        return t.A;
    case 'B':
        return t.B;
    case 'C':
        return t.C;
    default:
        return t.D;
    }
}

QString mountText(const CardSource &source, const GeometryReading &geometry,
                  const calculation::Mount_verdict &verdict, Language language)
{
    using calculation::Mount_status;
    // This has to come before the verdict is read: after a lathe error cardPage judges a default
    // lathe, so the verdict would not describe the one the user typed.
    if (geometry.latheError)
        return *geometry.latheError;
    const calculation::Lathe &lathe = geometry.lathe;
    const bool shortForm = calculation::Is_short_form(source.train);
    // In the sentences below, r1 is the distance from the spindle to the stud and r2 the one from
    // the stud to the lead screw.
    const QString r1 = number(verdict.r1);
    const QString r2 = number(verdict.r2);
    switch (verdict.status) {
    case Mount_status::NoDistance:
        // Without a distance nothing can be said of a four-gear train but to ask for it. For a
        // two-gear train the smallest possible idler can be named already, or the lack of one.
        if (!shortForm)
            return pick(kAskDistance, language);
        if (verdict.idler)
            return pick(kAnyIdler, language).arg(number(*verdict.idler));
        return pick(kNoGearLeft, language);
    case Mount_status::Mounts:
        if (shortForm)
            return pick(lathe.slotMin && lathe.slotMax ? kIdlerNearMiddle : kIdlerMounts, language)
                .arg(number(*verdict.idler), r1, r2);
        return pick(kMounts, language).arg(r1, r2);
    case Mount_status::TooFar:
        // Pairs of 60 and 45 mm reach 105 mm together, which is too short for a distance of 120.
        return pick(kTooFar, language)
            .arg(number(verdict.r1 + verdict.r2), number(*lathe.distance));
    case Mount_status::TooClose:
        // The opposite limit: pairs of 90 and 30 mm differ by 60 mm, which is too much for a
        // distance of 50.
        return pick(kTooClose, language)
            .arg(number(std::abs(verdict.r1 - verdict.r2)), number(*lathe.distance));
    case Mount_status::OutsideSlot:
        return pick(kOutsideSlot, language).arg(r2, slotText(lathe, language));
    case Mount_status::NoIdler: {
        QString text = pick(kNoIdler, language).arg(number(*lathe.distance));
        if (lathe.slotMin || lathe.slotMax)
            text.insert(text.size() - 1,
                        pick(kNoIdlerInSlot, language).arg(slotText(lathe, language)));
        return text;
    }
    case Mount_status::HitsSpindle:
    case Mount_status::HitsLeadScrew:
        // Both clashes take the same arguments, the letter of the gear and the depth in
        // millimetres, so only the sentence differs.
        return pick(verdict.status == Mount_status::HitsSpindle ? kHitsSpindle : kHitsLeadScrew,
                    language)
            .arg(QString(QLatin1Char(verdict.clash)), number(verdict.intrusion));
    case Mount_status::TipsCollide:
        return pick(kTipsCollide, language).arg(number(verdict.intrusion));
    case Mount_status::TooLarge:
        return pick(kTooLarge, language)
            .arg(QString(QLatin1Char(verdict.clash)), number(gearOf(source.train, verdict.clash)),
                 number(*lathe.largest));
    }
    return {};
}

QString latheText(const GeometryReading &geometry, Language language)
{
    // Left empty because mountText already shows the error, and half-read values should not be
    // printed as the lathe.
    if (geometry.latheError)
        return {};
    const calculation::Lathe &lathe = geometry.lathe;
    QString text = pick(kLathe, language).arg(number(lathe.module));
    // Each later part brings its own leading comma, so parts that are not set leave no trace:
    // "Lathe: module 1 mm, slot from 20 mm".
    if (lathe.distance)
        text += pick(kLatheDistance, language).arg(number(*lathe.distance));
    if (lathe.slotMin || lathe.slotMax)
        text += pick(kLatheSlot, language).arg(slotText(lathe, language));
    return text;
}

QString trainName(const calculation::Train &t, Language language)
{
    if (calculation::Is_short_form(t))
        return pick(kShortForm, language).arg(number(t.A), number(t.D));
    // Gives, for example, "40/80 x 30/60".
    return QStringLiteral("%1/%2 x %3/%4").arg(number(t.A), number(t.B), number(t.C), number(t.D));
}

QString gearLabel(const calculation::Gear_circle &gear)
{
    return QStringLiteral("%1 %2").arg(QString(QLatin1Char(gear.letter)), number(gear.teeth));
}

// Where a gear's label stands: gears that share a shaft each get their own ring of it.
calculation::Point labelPlace(const calculation::Gear_circle &gear,
                              const calculation::Train_drawing &drawing)
{
    // Finds the largest smaller gear on the same shaft, so that the label can stand halfway across
    // the ring left visible. With radii of 40 and 20 on one shaft, the small gear's label is 10
    // above the centre and the large one's (20 + 40) / 2 = 30 above.
    double inner = 0;
    for (const calculation::Gear_circle &other : drawing.gears) {
        // Centres are compared exactly, so gears on one shaft must carry the very same
        // coordinates.
        const bool sharesShaft =
            &other != &gear && other.centre.x == gear.centre.x && other.centre.y == gear.centre.y;
        if (sharesShaft && other.radius < gear.radius)
            inner = std::max(inner, other.radius);
        // Equal gears leave no ring, so the earlier letter goes into the upper half and the later
        // one into the lower half. For B and C of radius 30 that is 15 above and 15 below the
        // centre.
        if (sharesShaft && other.radius == gear.radius && other.letter > gear.letter)
            return {gear.centre.x, gear.centre.y - gear.radius / 2};
        if (sharesShaft && other.radius == gear.radius)
            return {gear.centre.x, gear.centre.y + gear.radius / 2};
    }
    return {gear.centre.x, gear.centre.y - (inner + gear.radius) / 2};
}

// The fourth number for C and D is an alpha of 144 out of 255, which lets the gears behind them
// show through.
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
    // Uniting with a null rectangle gives the other one, so the first gear sets the bounds.
    // Without gears they stay empty, which paintTrainDrawing tests for.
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
    // The drawing carries no flag for a four-gear train; the presence of a C tells it.
    const bool compound = std::any_of(drawing.gears.begin(), drawing.gears.end(),
                                      [](const auto &gear) { return gear.letter == 'C'; });
    QPen pen = painter.pen();
    // Two passes, whatever the order of the gears: first the solid rims at the back, then the
    // dashed ones that must lie over them.
    for (bool front : {false, true}) {
        pen.setStyle(front ? Qt::DashLine : Qt::SolidLine);
        painter.setPen(pen);
        for (const calculation::Gear_circle &gear : drawing.gears) {
            if (inFrontPlane(gear, compound) != front)
                continue;
            painter.setBrush(fillOf(gear.letter));
            const double r = gear.radius * scale;
            // Centre and radius are converted here instead of setting the transform on the
            // painter, which would scale the pen's width too.
            painter.drawEllipse(toArea.map(pointOf(gear.centre)), r, r);
        }
    }
}

// All sizes follow unit. At 20 the dot has a radius of 4, the cross is 20 wide and the name stands
// in a box from 10 to 30 below the centre.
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

// Leaves the painter's font bold, so it has to run after the shaft names are written and inside
// the caller's save and restore.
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

// Points to a string literal in kBoxes, so the caller neither frees it nor has to copy it.
const char *geometryBoxName(GeometryBox box)
{
    return wordingOf(box).name;
}

QString geometryCaption(GeometryBox box, Language language)
{
    return pick(wordingOf(box).caption, language);
}

// The length is kept apart from the other boxes: an error in it spoils only the lead error, while
// one in the other four prevents any judgement of the mounting.
GeometryReading readGeometry(const GeometryTexts &texts, Language language, const QLocale &locale)
{
    GeometryReading reading;
    const BoxValue module = readBox(texts, GeometryBox::Module, false, language, locale);
    const BoxValue distance = readBox(texts, GeometryBox::Distance, false, language, locale);
    const BoxValue slotMin = readBox(texts, GeometryBox::SlotMin, true, language, locale);
    const BoxValue slotMax = readBox(texts, GeometryBox::SlotMax, true, language, locale);
    const BoxValue length = readBox(texts, GeometryBox::Length, false, language, locale);
    const std::array<const BoxValue *, kGeometryBoxes> boxes{&module, &distance, &slotMin, &slotMax,
                                                             &length};
    for (std::size_t b = 0; b < kGeometryBoxes; ++b) {
        // A box with an error leaves its entry in kept untouched, while a blank one stores an
        // empty text. Valid numbers are stored in their shortest form, not as typed.
        if (!boxes[b]->error)
            reading.kept[b] =
                boxes[b]->value ? results::formatShortest(*boxes[b]->value) : QString();
    }
    for (const BoxValue *box : {&module, &distance, &slotMin, &slotMax}) {
        // The first error in box order wins, so one complaint is shown at a time.
        if (box->error && !reading.latheError)
            reading.latheError = box->error;
    }
    // A blank module keeps the value that the reading started with, and so does a blank length
    // below. A blank distance or slot end stays unset instead, which later steps take as not
    // known.
    if (module.value)
        reading.lathe.module = *module.value;
    reading.lathe.distance = distance.value;
    reading.lathe.slotMin = slotMin.value;
    reading.lathe.slotMax = slotMax.value;
    // Tested only when the boxes themselves were read without error, so it never hides an earlier
    // complaint. A start of 60 with an end of 20 is refused; equal ends pass.
    if (!reading.latheError && slotMin.value && slotMax.value && *slotMin.value > *slotMax.value)
        reading.latheError =
            pick(kSlotReversed, language).arg(number(*slotMin.value), number(*slotMax.value));
    reading.lengthError = length.error;
    if (length.value)
        reading.lengthMm = *length.value;
    return reading;
}

CardPage cardPage(const CardSource &source, const GeometryReading &geometry, Language language)
{
    const calculation::Train &t = source.train;
    // After an error a default lathe stands in, so the card still gets a drawing of the train.
    const calculation::Lathe lathe = geometry.latheError ? calculation::Lathe{} : geometry.lathe;
    // One verdict serves both the words and the drawing, which keeps the two in agreement.
    const calculation::Mount_verdict verdict = calculation::Mount_train(t, source.gears, lathe);
    // The texts are matched to the fields of CardTexts by position, and as they are all strings,
    // two swapped lines would still compile.
    const CardTexts texts{pick(kTitle, language),
                          pick(kHeading, language).arg(source.number).arg(trainName(t, language)),
                          gearsText(t, language),
                          ratioText(t, language),
                          errorText(t, geometry, language),
                          pitchText(source, language),
                          indexText(source, language),
                          latheText(geometry, language),
                          mountText(source, geometry, verdict, language)};
    return {texts, calculation::Draw_train(t, verdict, lathe)};
}

QString cardTitle(Language language)
{
    return pick(kTitle, language);
}

QString noTrainText(int number, Language language)
{
    return pick(kNoTrain, language).arg(number);
}

QString cardFileName(const calculation::Train &train)
{
    QStringList teeth;
    const bool shortForm = calculation::Is_short_form(train);
    // 40, 80, 30 and 60 give "train-card-40-80-30-60.pdf". In the two-gear form the gears stored
    // as 0 are left out, so A = 40 and D = 80 give "train-card-40-80.pdf".
    for (double gear : {train.A, train.B, train.C, train.D})
        if (!shortForm || gear != 0)
            teeth << results::formatShortest(gear);
    return QStringLiteral("train-card-%1.pdf").arg(teeth.join(QLatin1Char('-')));
}

void paintTrainDrawing(QPainter &painter, const QRectF &area,
                       const calculation::Train_drawing &drawing, Language language)
{
    const QRectF bounds = boundsOf(drawing);
    // An empty drawing would divide by zero in the scale below, and an empty area would leave no
    // room to draw in.
    if (bounds.isEmpty() || area.isEmpty())
        return;
    // The smaller ratio fits both ways and keeps the circles round: 200 by 100 in an area of 400
    // by 300 allows 2 and 3, so 2 is used.
    const double scale = std::min(area.width() / bounds.width(), area.height() / bounds.height());
    // The step written last is applied first to a point: the middle of the drawing moves to the
    // origin, is scaled there and then goes to the middle of the area.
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
    // paintPitchCircles leaves a dashed pen behind; the shaft crosses need the solid one again.
    painter.setPen(pen);
    markShaft(painter, toArea.map(pointOf(drawing.spindle)), pick(kSpindle, language), unit);
    if (drawing.stud)
        markShaft(painter, toArea.map(pointOf(*drawing.stud)), pick(kStud, language), unit);
    markShaft(painter, toArea.map(pointOf(drawing.leadScrew)), pick(kLeadScrew, language), unit);
    // The labels go on last, so no circle or shaft mark covers them.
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
    // What is left of the page: each text written takes its height off the top, and the drawing
    // gets the remainder.
    QRectF room = page;
    const auto write = [&](const QString &text) {
        if (text.isEmpty())
            return;
        // The text is measured before it is drawn, as wrapping decides its height. One that fills
        // 40 with a font height of 20 moves the top down by 50, half a line being the gap.
        const QRectF used =
            painter.boundingRect(room, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
        painter.drawText(room, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
        room.setTop(used.bottom() + QFontMetricsF(painter.font()).height() / 2);
    };
    write(texts.heading);
    font.setPointSizeF(15);
    font.setBold(false);
    painter.setFont(font);
    for (const QString &text : {texts.gears, texts.ratio, texts.error, texts.pitch, texts.index,
                                texts.lathe, texts.mount})
        write(text);
    // This size also sets the strokes and shaft marks, which paintTrainDrawing derives from the
    // font's height.
    font.setPointSizeF(13);
    painter.setFont(font);
    paintTrainDrawing(painter, room, drawing, language);
    painter.restore();
}

} // namespace window
