/*
 * Reads a typed length into millimetres and words what the identify dialog shows. The captions,
 * headings and messages are kept as Wording constants and go through shown at each call, so the
 * dialog has only to ask again when the language changes. identifyCells builds one row of the
 * list, with each text at the place IdentifyColumn gives it, and the headings have to stand in
 * that same order.
 */
#include "identify_dialog/identify_texts.h"

#include "chart/chart_records.h"
#include "results/number_format.h"
#include "results/number_input.h"
#include "results/pitch_names.h"
#include "results/train_texts.h"
#include "results/wording.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>

namespace identify_dialog {

namespace {

using results::Wording;

// The train's columns stand in the order of every train table.
static_assert(IdentifyColumn::D - IdentifyColumn::A == static_cast<int>(results::TrainColumn::D));
// identifyCells passes on only where A and Deviation stand, so the columns after each must be
// spaced as in TrainColumn. Here Deviation is 7 and RealPitch 8, one apart.
static_assert(IdentifyColumn::RealPitch - IdentifyColumn::Deviation ==
              static_cast<int>(results::TrainColumn::RealPitch) -
                  static_cast<int>(results::TrainColumn::Deviation));

// The array's size refuses a heading too many, but two in the wrong order would go unnoticed.
constexpr std::array<Wording, IdentifyColumn::Count> kHeadings = {{
    {QT_TRANSLATE_NOOP("gearcalc", "Thread")},
    {QT_TRANSLATE_NOOP("gearcalc", "Pitch")},
    {QT_TRANSLATE_NOOP("gearcalc", "Difference")},
    {QT_TRANSLATE_NOOP("gearcalc", "A")},
    {QT_TRANSLATE_NOOP("gearcalc", "B")},
    {QT_TRANSLATE_NOOP("gearcalc", "C")},
    {QT_TRANSLATE_NOOP("gearcalc", "D")},
    {QT_TRANSLATE_NOOP("gearcalc", "+/- %")},
    {QT_TRANSLATE_NOOP("gearcalc", "Real pitch")},
    {QT_TRANSLATE_NOOP("gearcalc", "Series")},
}};
constexpr Wording kTitle{QT_TRANSLATE_NOOP("gearcalc", "Identify a thread")};
constexpr Wording kLength{QT_TRANSLATE_NOOP("gearcalc", "Length measured")};
constexpr Wording kCount{QT_TRANSLATE_NOOP("gearcalc", "over so many threads")};
constexpr Wording kDiameter{QT_TRANSLATE_NOOP("gearcalc", "Outside diameter, if measured")};
constexpr Wording kMillimetres{QT_TRANSLATE_NOOP("gearcalc", "mm")};
constexpr Wording kInches{QT_TRANSLATE_NOOP("gearcalc", "inches")};
constexpr Wording kUse{QT_TRANSLATE_NOOP("gearcalc", "Use this thread")};
constexpr Wording kClose{QT_TRANSLATE_NOOP("gearcalc", "Close")};
constexpr Wording kMeasured{QT_TRANSLATE_NOOP("gearcalc", "Measured: %1 mm, %2 TPI")};
constexpr Wording kNoneNear{
    QT_TRANSLATE_NOOP("gearcalc", "Measured: %1 mm, %2 TPI. No standard thread lies within 2 %.")};
constexpr Wording kLengthFault{QT_TRANSLATE_NOOP(
    "gearcalc", "Give the length as a number above 0, in mm or inches: 12.7, 12.7mm or 0.5in.")};
constexpr Wording kDiameterFault{QT_TRANSLATE_NOOP(
    "gearcalc", "Give the diameter as a number above 0, in mm or inches, or leave it blank.")};
constexpr Wording kPerInch{QT_TRANSLATE_NOOP("gearcalc", "tpi")};
constexpr Wording kNoTrain{QT_TRANSLATE_NOOP("gearcalc", "no train")};

constexpr double kMmPerInch = 25.4;

// The difference to three places, signed so that a thread finer than the measure reads as less.
QString differenceText(double percent)
{
    // toString writes the minus itself, so only the plus is added: 1.5 reads "+1.500 %", -0.25
    // reads "-0.250 %" and 0 has no sign, with the decimal sign of the default locale.
    const QString number = QLocale().toString(percent, 'f', 3);
    return (percent > 0 ? QStringLiteral("+") : QString()) + number + QStringLiteral(" %");
}

} // namespace

std::optional<double> lengthInMm(const QString &text, bool inches, const QLocale &userLocale)
{
    // The end anchor makes the whole unit match: in "2 inches" the shorter "in" fails there, and
    // the match goes on to "inches".
    static const QRegularExpression unit(QStringLiteral("\\s*(mm|in|inch|inches|\")$"),
                                         QRegularExpression::CaseInsensitiveOption);
    QString number = text.trimmed();
    const QRegularExpressionMatch typed = unit.match(number);
    if (typed.hasMatch()) {
        // Whatever matched other than mm is an inch unit, so "0.5in" gives 12.7 even with mm
        // chosen.
        inches = typed.captured(1).compare(QLatin1String("mm"), Qt::CaseInsensitive) != 0;
        // The captured length includes the spaces before the unit, so "12.7 mm" leaves "12.7".
        number.chop(typed.capturedLength());
    }
    const results::NumberConversion read = results::textToNumber(number, userLocale);
    // Negated so that NaN is refused along with 0 and less; a plain "<= 0" would let it pass.
    if (!read.ok() || !(read.value > 0))
        return std::nullopt;
    const double mm = inches ? read.value * kMmPerInch : read.value;
    // A very large number of inches can overflow to infinity when multiplied by 25.4.
    return std::isfinite(mm) ? std::optional<double>(mm) : std::nullopt;
}

QString identifyTitle()
{
    return shown(kTitle);
}

QStringList identifyHeadings()
{
    return shown(kHeadings);
}

QString lengthCaption()
{
    return shown(kLength);
}

QString countCaption()
{
    return shown(kCount);
}

QString diameterCaption()
{
    return shown(kDiameter);
}

QStringList unitItems()
{
    // The order is relied on: the dialog takes index 1 as inches.
    return {shown(kMillimetres), shown(kInches)};
}

QString useCaption()
{
    return shown(kUse);
}

QString closeCaption()
{
    return shown(kClose);
}

// Four figures: a measurement over a few threads holds no more.
QString measuredLine(double pitchMm, bool anyThread)
{
    const QLocale user;
    // The pitch has to be above 0, as it divides 25.4: 1.5 mm gives 16.93 TPI.
    return shown(anyThread ? kMeasured : kNoneNear)
        .arg(user.toString(pitchMm, 'g', 4), user.toString(kMmPerInch / pitchMm, 'g', 4));
}

QString lengthFault()
{
    return shown(kLengthFault);
}

QString diameterFault()
{
    return shown(kDiameterFault);
}

QStringList identifyCells(const chart::IdentifiedTrain &row)
{
    const threads::Thread &thread = *row.identified.thread;
    // All cells start blank, so a row without a train still has a text for each column.
    QStringList cells(IdentifyColumn::Count, QString());
    cells[IdentifyColumn::Thread] = results::threadName(thread);
    cells[IdentifyColumn::Pitch] = results::threadPitch(thread);
    cells[IdentifyColumn::Difference] = differenceText(row.identified.differencePercent);
    cells[IdentifyColumn::Series] = results::seriesName(thread);
    // Returns before row.best is read below, with A to D and the real pitch left blank.
    if (!row.best) {
        cells[IdentifyColumn::Deviation] = shown(kNoTrain);
        return cells;
    }
    const results::TrainTexts train = chart::chartTrainTexts(
        *row.best, threads::Pitch_is_metric(thread), shown(results::kExact), shown(kPerInch));
    results::placeTrainTexts(train, cells, IdentifyColumn::A, IdentifyColumn::Deviation);
    return cells;
}

} // namespace identify_dialog
