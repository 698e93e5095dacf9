/*
 * Words one calculated train for the card: its gears, ratio, errors, pitch, indexing and mount.
 * cardPage judges the mount once and gives the same verdict to the mount text and to the drawing,
 * so that the two agree. Each part has its own function, and several return an empty string where
 * their part does not apply, which lets the caller hide it. Nothing is kept between calls: the
 * wordings are constants put into words by shown() at each call, so a page has to be built anew
 * when its source or the language changes.
 */
#include "train_card/card_texts.h"

#include "results/wording.h"
#include "window_shared/lathe_words.h"
#include "window_shared/thread_words.h"
#include "results/number_format.h"
#include "results/thread_lead.h"
#include "results/train_texts.h"

#include <algorithm>
#include <cmath>

namespace train_card {

namespace {

using results::Wording;

constexpr Wording kTitle{QT_TRANSLATE_NOOP("gearcalc", "Train card")};
// %1 the thread wanted, %2 the train: what the window title and the page are named.
constexpr Wording kThreadTitle{QT_TRANSLATE_NOOP("gearcalc", "%1: %2")};
// %1 the pitch, %2 the standard threads that have it.
constexpr Wording kNamedThread{QT_TRANSLATE_NOOP("gearcalc", "%1 (%2)")};
constexpr Wording kThreadNames{QT_TRANSLATE_NOOP("gearcalc", "Standard threads of this pitch: %1")};
// A window's title and a card's line hold so many characters of names.
constexpr std::size_t kTitleNames = 24;
constexpr std::size_t kLineNames = 60;
// %1 already holds the names of the standard threads when there are any; %2 is the starts and %3
// the lead with its unit.
constexpr Wording kSeveralStartsThread{QT_TRANSLATE_NOOP("gearcalc", "%1, %2 starts (lead %3)")};
constexpr Wording kGearList{QT_TRANSLATE_NOOP("gearcalc", "Judged for the gears: %1")};
constexpr Wording kHeading{QT_TRANSLATE_NOOP("gearcalc", "Train %1: %2")};
constexpr Wording kNoTrain{
    QT_TRANSLATE_NOOP("gearcalc", "Train %1 is no longer among the results.")};
constexpr Wording kShortForm{QT_TRANSLATE_NOOP("gearcalc", "%1 / %2 (two gears)")};

constexpr Wording kGearA{QT_TRANSLATE_NOOP("gearcalc", "A = %1: on the spindle's gear shaft")};
constexpr Wording kGearsBC{
    QT_TRANSLATE_NOOP("gearcalc", "B = %1 and C = %2: together on the stud, B meshing A")};
constexpr Wording kGearD{QT_TRANSLATE_NOOP("gearcalc", "D = %1: on the lead screw, meshing C")};
constexpr Wording kShortD{QT_TRANSLATE_NOOP("gearcalc", "D = %1: on the lead screw")};
constexpr Wording kShortIdler{
    QT_TRANSLATE_NOOP("gearcalc", "A drives D through an idler on the stud")};

constexpr Wording kRatio{QT_TRANSLATE_NOOP("gearcalc", "Gear ratio: %1")};
constexpr Wording kError{
    QT_TRANSLATE_NOOP("gearcalc", "Deviation: %1; lead error %2 µm over %3 mm")};
constexpr Wording kDeviationOnly{QT_TRANSLATE_NOOP("gearcalc", "Deviation: %1")};
constexpr Wording kPitch{QT_TRANSLATE_NOOP("gearcalc", "Real pitch: %1 mm — %2 TPI")};
// The starts are %3 though they read first, so that pitchText can pass the millimetres and the TPI
// in the same places as for kPitch.
constexpr Wording kLead{QT_TRANSLATE_NOOP("gearcalc", "Real lead (%3 starts): %1 mm — %2 TPI")};
// %1 the starts, %2 the teeth A moves, %3 A's teeth, %4 the gear that meshes A.
constexpr Wording kIndex{QT_TRANSLATE_NOOP(
    "gearcalc",
    "Between the %1 starts A turns by %2 teeth: its %3 teeth divided by the %1 starts.\n"
    "1. Swing the banjo (or %4) out of mesh with A.\n"
    "2. Turn the spindle until A has moved %2 teeth: mark a tooth of A and a fixed point beside "
    "it, and count the teeth that pass.\n"
    "3. Mesh %4 with A again, and cut the next start.")};
constexpr Wording kTopSlide{QT_TRANSLATE_NOOP(
    "gearcalc", "With any train, the top slide indexes the starts: set it parallel to the bed, "
                "and after each start advance it by one pitch, %1 mm, before cutting the next.")};
constexpr Wording kStepUp{QT_TRANSLATE_NOOP(
    "gearcalc", "Step-up train: the lead screw turns %1 times as fast as the spindle. Cut at "
                "the lowest spindle speed, or turn the spindle by hand.")};
constexpr Wording kIdlerName{QT_TRANSLATE_NOOP("gearcalc", "the idler")};
constexpr Wording kNoIndex{QT_TRANSLATE_NOOP(
    "gearcalc", "This train cannot index the %1 starts: A has %2 teeth, not a multiple "
                "of %1. A train whose A is a multiple of %1 can.")};

constexpr Wording kAskDistance{QT_TRANSLATE_NOOP(
    "gearcalc",
    "Enter the distance from the spindle to the lead screw to know whether the train mounts.")};
constexpr Wording kAnyIdler{QT_TRANSLATE_NOOP(
    "gearcalc",
    "Any gear can serve as the idler, the smallest being %1; enter the distance from the "
    "spindle to the lead screw to know which one reaches.")};
constexpr Wording kMounts{QT_TRANSLATE_NOOP(
    "gearcalc", "The train mounts: the stud %1 mm from the spindle and %2 mm from the "
                "lead screw.")};
constexpr Wording kIdlerMounts{QT_TRANSLATE_NOOP(
    "gearcalc",
    "Idler: %1, the smallest gear of the list that reaches; the stud %2 mm from the spindle "
    "and %3 mm from the lead screw.")};
constexpr Wording kTooFar{QT_TRANSLATE_NOOP(
    "gearcalc", "The train cannot mount: the two pairs reach only %1 mm together, less "
                "than the %2 mm from the spindle to the lead screw.")};
constexpr Wording kTooClose{QT_TRANSLATE_NOOP(
    "gearcalc", "The train cannot mount: the two pairs differ by %1 mm, more than the "
                "%2 mm from the spindle to the lead screw.")};
constexpr Wording kOutsideSlot{
    QT_TRANSLATE_NOOP("gearcalc", "The train cannot mount: the stud at %1 mm from the lead screw "
                                  "falls outside the slot (%2).")};
constexpr Wording kNoIdler{QT_TRANSLATE_NOOP(
    "gearcalc", "No gear of the list besides A and D can serve as the idler between "
                "A and D %1 mm apart.")};
// Starts with a space because mountText puts it inside the sentence of kNoIdler, before its full
// stop.
constexpr Wording kNoIdlerInSlot{QT_TRANSLATE_NOOP("gearcalc", " (with the stud in the slot: %1)")};
constexpr Wording kHitsSpindle{
    QT_TRANSLATE_NOOP("gearcalc", "The train cannot mount: %1's tips come %2 mm into the spindle "
                                  "shaft's clearance.")};
constexpr Wording kHitsLeadScrew{
    QT_TRANSLATE_NOOP("gearcalc", "The train cannot mount: %1's tips come %2 mm into the lead "
                                  "screw's clearance.")};
constexpr Wording kTipsCollide{
    QT_TRANSLATE_NOOP("gearcalc", "The train cannot mount: the tips of A and D overlap by %1 mm.")};
constexpr Wording kTooLarge{QT_TRANSLATE_NOOP(
    "gearcalc", "The train cannot mount: %1 = %2 is larger than the largest gear the "
                "cover takes (%3).")};
constexpr Wording kIdlerNearMiddle{QT_TRANSLATE_NOOP(
    "gearcalc",
    "Idler: %1, the gear of the list that puts the stud nearest the middle of the slot; the "
    "stud %2 mm from the spindle and %3 mm from the lead screw.")};
constexpr Wording kNoGearLeft{QT_TRANSLATE_NOOP(
    "gearcalc", "No other gear of the list can serve as the idler between A and D.")};

QString number(double value)
{
    return results::formatNumber(value);
}

QString gearsText(const calculation::Train &t)
{
    // In the short form an idler of any count joins A and D, so no line gives teeth for B and C.
    if (calculation::Is_short_form(t))
        return QStringList{shown(kGearA).arg(number(t.A)), shown(kShortD).arg(number(t.D)),
                           shown(kShortIdler)}
            .join(QLatin1Char('\n'));
    return QStringList{shown(kGearA).arg(number(t.A)),
                       shown(kGearsBC).arg(number(t.B), number(t.C)),
                       shown(kGearD).arg(number(t.D))}
        .join(QLatin1Char('\n'));
}

// Turns of the lead screw for one of the spindle.
double gearRatio(const calculation::Train &t)
{
    // The short form leaves B and C out of the product: 40 and 80 give 0.5. In full, 80/60 x 50/80
    // gives 80 * 50 / (60 * 80), about 0.833.
    return calculation::Is_short_form(t) ? t.A / t.D : t.A * t.C / (t.B * t.D);
}

QString ratioText(const calculation::Train &t)
{
    // A whole-number fraction is preferred, being exact; a train without one shows its ratio as a
    // decimal.
    if (const auto fraction = calculation::Reduced_ratio(t))
        return shown(kRatio).arg(
            QStringLiteral("%1/%2").arg(fraction->numerator).arg(fraction->denominator));
    return shown(kRatio).arg(number(gearRatio(t)));
}

// Three figures say how much faster well enough to choose a speed by.
QString stepUpText(const calculation::Train &t)
{
    const double ratio = gearRatio(t);
    // A ratio of exactly 1 counts as no step-up, so the warning starts only above it.
    if (ratio <= 1)
        return {};
    // 80/30 gives 2.67, with the decimal sign of the default locale.
    return shown(kStepUp).arg(QLocale().toString(ratio, 'g', 3));
}

QString errorText(const calculation::Train &t, const GeometryReading &geometry)
{
    // An exact train has no error to measure over a length, so a fault in the length field goes
    // unmentioned here.
    if (t.exact)
        return shown(results::kExact);
    const QString deviation = results::formatDeviation(t.Ratio);
    // The deviation does not depend on the length and is still given; the lead error does, so the
    // field's fault takes its place on a second line.
    if (geometry.lengthError)
        return shown(kDeviationOnly).arg(deviation) + QLatin1Char('\n') + *geometry.lengthError;
    return shown(kError).arg(
        deviation, results::formatLeadError(calculation::Lead_error_um(t, geometry.lengthMm)),
        number(geometry.lengthMm));
}

QString pitchText(const CardSource &source)
{
    // Both figures come from the one Real_tpi, the flag choosing millimetres or threads per inch.
    // For several starts the same figures are worded as the lead, since that is what the carriage
    // moves in one turn of the spindle.
    const QString mm = results::formatRealPitch(source.train.Real_tpi, true);
    const QString tpi = results::formatRealPitch(source.train.Real_tpi, false);
    if (source.starts > 1)
        return shown(kLead).arg(mm, tpi, number(source.starts));
    return shown(kPitch).arg(mm, tpi);
}

QString indexText(const CardSource &source)
{
    const calculation::Train &t = source.train;
    // One start needs no indexing, and the empty text hides the line. It also keeps the divisions
    // below to more than one start.
    if (source.starts <= 1)
        return {};
    const QString starts = number(source.starts);
    // Only whole teeth can be counted past a mark. With 3 starts, A = 60 leaves no remainder and
    // can index; A = 50 leaves 2, so the text falls back on the top slide.
    if (std::fmod(t.A, source.starts) != 0) {
        // The top slide is advanced in millimetres, so a pitch given per inch is converted first:
        // 10 TPI is 2.54 mm.
        const QString pitchMm = source.pitchIsMetric ? number(source.pitch)
                                                     : results::formatRealPitch(source.pitch, true);
        return shown(kNoIndex).arg(starts, number(t.A)) + QLatin1Char('\n') +
               shown(kTopSlide).arg(pitchMm);
    }
    // The gear to swing out is the one that meshes A: the idler in the short form, otherwise B.
    const QString past = calculation::Is_short_form(t) ? shown(kIdlerName) : QStringLiteral("B");
    // The remainder was ruled out above, so the quotient is whole: 60 teeth and 3 starts give 20
    // teeth to move.
    return shown(kIndex).arg(starts, number(t.A / source.starts), number(t.A), past);
}

// Finds the teeth of the gear a verdict names by letter; a letter other than A, B or C reads as D.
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
                  const calculation::Mount_verdict &verdict)
{
    using calculation::Mount_status;
    // The fault stands in for any verdict, because cardPage has then judged an empty lathe and not
    // the one typed.
    if (geometry.latheError)
        return *geometry.latheError;
    const calculation::Lathe &lathe = geometry.lathe;
    const bool shortForm = calculation::Is_short_form(source.train);
    // r1 runs from the spindle to the stud and r2 from the stud to the lead screw, both in
    // millimetres.
    const QString r1 = number(verdict.r1);
    const QString r2 = number(verdict.r2);
    switch (verdict.status) {
    case Mount_status::NoDistance:
        // Without a distance a full train can only ask for it. A short one can already name the
        // smallest gear fit to be the idler, or say that none is left.
        if (!shortForm)
            return shown(kAskDistance);
        if (verdict.idler)
            return shown(kAnyIdler).arg(number(*verdict.idler));
        return shown(kNoGearLeft);
    case Mount_status::Mounts:
        // A slot has a middle only when both its ends are known, so the wording has to follow the
        // rule by which Mount_train chose the idler. The idler is read unchecked: a short train
        // that mounts must come with one.
        if (shortForm)
            return shown(lathe.slotMin && lathe.slotMax ? kIdlerNearMiddle : kIdlerMounts)
                .arg(number(*verdict.idler), r1, r2);
        return shown(kMounts).arg(r1, r2);
    case Mount_status::TooFar:
        // The stud, spindle and lead screw form a triangle with sides r1, r2 and the distance.
        // With 60 and 50 the pairs reach 110 mm, too little for 130. This and the later cases read
        // the distance unchecked, so such a status must imply that it was given.
        return shown(kTooFar).arg(number(verdict.r1 + verdict.r2), number(*lathe.distance));
    case Mount_status::TooClose:
        // The other limit of the triangle: 90 and 40 differ by 50 mm, so shafts 45 mm apart are
        // too close whichever pair is the larger.
        return shown(kTooClose).arg(number(std::abs(verdict.r1 - verdict.r2)),
                                    number(*lathe.distance));
    case Mount_status::OutsideSlot:
        // The slot is measured from the lead screw, hence r2 and not r1.
        return shown(kOutsideSlot).arg(r2, window_shared::slotText(lathe));
    case Mount_status::NoIdler: {
        // Either end of the slot is enough to limit the stud, so either adds the note. It goes in
        // one character before the end, which relies on every translation of kNoIdler ending in a
        // single punctuation mark.
        QString text = shown(kNoIdler).arg(number(*lathe.distance));
        if (lathe.slotMin || lathe.slotMax)
            text.insert(text.size() - 1, shown(kNoIdlerInSlot).arg(window_shared::slotText(lathe)));
        return text;
    }
    case Mount_status::HitsSpindle:
    case Mount_status::HitsLeadScrew:
        return shown(verdict.status == Mount_status::HitsSpindle ? kHitsSpindle : kHitsLeadScrew)
            .arg(QString(QLatin1Char(verdict.clash)), number(verdict.intrusion));
    case Mount_status::TipsCollide:
        return shown(kTipsCollide).arg(number(verdict.intrusion));
    case Mount_status::TooLarge:
        // This status comes from comparing a gear with the cover's limit, so the limit is read
        // without a check.
        return shown(kTooLarge).arg(QString(QLatin1Char(verdict.clash)),
                                    number(gearOf(source.train, verdict.clash)),
                                    number(*lathe.largest));
    }
    // Each status above returns by itself, and the switch has no default, so that a compiler can
    // warn when a new status is left out.
    return {};
}

QString latheText(const GeometryReading &geometry)
{
    // mountText already shows the fault, and the values behind it would not be ones the card
    // judged by.
    if (geometry.latheError)
        return {};
    return window_shared::latheLine(geometry.name, geometry.lathe);
}

QString threadText(const CardSource &source)
{
    using results::pitchWithUnit;
    QString pitch = pitchWithUnit(source.pitch, source.pitchIsMetric, source.perInch);
    // The title's shorter limit applies, because this text becomes part of the window title;
    // threadNamesText asks again with the longer one.
    const QString names =
        window_shared::threadNames(source.pitch, source.pitchIsMetric, kTitleNames);
    if (!names.isEmpty())
        pitch = shown(kNamedThread).arg(pitch, names);
    if (source.starts <= 1)
        return pitch;
    // The lead stays in the unit of the pitch, as both are worded with the same flag: 3 starts of
    // 2 mm advance 6 mm a turn, and 3 starts of 12 TPI make 4 TPI.
    const double lead = results::leadOf(source.pitch, source.starts, source.pitchIsMetric);
    return shown(kSeveralStartsThread)
        .arg(pitch, number(source.starts),
             pitchWithUnit(lead, source.pitchIsMetric, source.perInch));
}

QString threadNamesText(const CardSource &source)
{
    const QString names =
        window_shared::threadNames(source.pitch, source.pitchIsMetric, kLineNames);
    return names.isEmpty() ? QString() : shown(kThreadNames).arg(names);
}

QString gearListText(const calculation::Gear_list &gears)
{
    QStringList teeth;
    // Entries of zero are empty places in the list and not gears, so they are left out.
    for (double gear : gears)
        if (gear > 0)
            teeth << number(gear);
    return shown(kGearList).arg(teeth.join(QStringLiteral(", ")));
}

QString trainName(const calculation::Train &t)
{
    if (calculation::Is_short_form(t))
        return shown(kShortForm).arg(number(t.A), number(t.D));
    return QStringLiteral("%1/%2 x %3/%4").arg(number(t.A), number(t.B), number(t.C), number(t.D));
}

} // namespace

CardPage cardPage(const CardSource &source, const GeometryReading &geometry)
{
    const calculation::Train &t = source.train;
    // With a fault the whole lathe is replaced by an empty one, so that no half-read field reaches
    // the verdict, the drawing or the half-nut's text.
    const calculation::Lathe lathe = geometry.latheError ? calculation::Lathe{} : geometry.lathe;
    const calculation::Mount_verdict verdict = calculation::Mount_train(t, source.gears, lathe);
    // The texts fill CardTexts by position. All its members are strings, so a swap would still
    // compile: keep this order the same as that of the fields.
    const CardTexts texts{shown(kThreadTitle).arg(threadText(source), trainName(t)),
                          shown(kHeading).arg(source.number).arg(trainName(t)),
                          gearsText(t),
                          ratioText(t),
                          stepUpText(t),
                          errorText(t, geometry),
                          pitchText(source),
                          indexText(source),
                          latheText(geometry),
                          gearListText(source.gears),
                          mountText(source, geometry, verdict),
                          threadNamesText(source),
                          window_shared::taperText(source.pitch, source.pitchIsMetric),
                          window_shared::halfNutText(t, lathe.dial)};
    return {texts, calculation::Draw_train(t, verdict, lathe)};
}

QString cardTitle()
{
    return shown(kTitle);
}

QString noTrainText(int number)
{
    return shown(kNoTrain).arg(number);
}

QString cardFileName(const calculation::Train &train)
{
    QStringList teeth;
    const bool shortForm = calculation::Is_short_form(train);
    // The short form drops its zero gears: 40 and 80 give train-card-40-80.pdf. A full train keeps
    // all four places.
    for (double gear : {train.A, train.B, train.C, train.D})
        if (!shortForm || gear != 0)
            teeth << results::formatShortest(gear);
    return QStringLiteral("train-card-%1.pdf").arg(teeth.join(QLatin1Char('-')));
}

} // namespace train_card
