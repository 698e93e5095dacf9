/*
 * Builds the cells, headings, legends and file names of the threading chart, its shop page and the
 * gear suggestions from calculated rows and scores. The wordings are constants marked for
 * translation and looked up through shown() at the time of the call, so no text is kept between
 * calls. chartCells() fills a row by column index, and shopCells() cuts and extends that result,
 * so a change to the chart's columns reaches the shop page too. The suggestion texts serve one
 * gear and several alike, and name the gear a text is about only when there are several.
 */
#include "chart_dialog/chart_texts.h"

#include "chart/candidate_room.h"
#include "chart/chart_records.h"
#include "chart/row_idler.h"
#include "results/wording.h"
#include "window_shared/lathe_words.h"
#include "window_shared/thread_words.h"
#include "results/number_format.h"
#include "results/train_texts.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>

namespace chart_dialog {

namespace {

using results::Wording;

// The chart's train columns stand in the order of every train table, the idler after the gears.
static_assert(ChartColumn::D - ChartColumn::A == static_cast<int>(results::TrainColumn::D));
// chartCells() hands placeTrainTexts() only the first column of each run, A and Deviation. If the
// distance to the last column differed between the two enums, the texts would land under the wrong
// headings, so this stops the build instead.
static_assert(ChartColumn::RealPitch - ChartColumn::Deviation ==
              static_cast<int>(results::TrainColumn::RealPitch) -
                  static_cast<int>(results::TrainColumn::Deviation));

// The entries are matched to ChartColumn by position alone. One too many fails to compile, but one
// too few leaves an empty heading at the end, so add a column in both places and at the same
// position.
constexpr std::array<Wording, ChartColumn::Count> kChartHeadings = {{
    {QT_TRANSLATE_NOOP("gearcalc", "Thread")},
    {QT_TRANSLATE_NOOP("gearcalc", "A")},
    {QT_TRANSLATE_NOOP("gearcalc", "B")},
    {QT_TRANSLATE_NOOP("gearcalc", "C")},
    {QT_TRANSLATE_NOOP("gearcalc", "D")},
    {QT_TRANSLATE_NOOP("gearcalc", "Idler")},
    {QT_TRANSLATE_NOOP("gearcalc", "+/- %")},
    {QT_TRANSLATE_NOOP("gearcalc", "Real pitch")},
    {QT_TRANSLATE_NOOP("gearcalc", "Error µm/25 mm")},
    {QT_TRANSLATE_NOOP("gearcalc", "Exact trains")},
    {QT_TRANSLATE_NOOP("gearcalc", "Standard threads")},
    {QT_TRANSLATE_NOOP("gearcalc", "Half-nut")},
}};
// The column holds so many characters of names, so that the chart's printout fits its page;
// the cell's tooltip holds them all.
constexpr std::size_t kChartNames = 18;
constexpr Wording kPerInch{QT_TRANSLATE_NOOP("gearcalc", "tpi")};
constexpr Wording kNoTrain{QT_TRANSLATE_NOOP("gearcalc", "no train")};
constexpr Wording kTitle{QT_TRANSLATE_NOOP("gearcalc", "Threading chart")};
constexpr Wording kShopTitle{QT_TRANSLATE_NOOP("gearcalc", "Shop page")};
// %1 takes the teeth joined by commas, %2 the caption of the lead screw.
constexpr Wording kSource{QT_TRANSLATE_NOOP("gearcalc", "Gears: %1 — lead screw: %2")};
constexpr Wording kFileName{QT_TRANSLATE_NOOP("gearcalc", "threading-chart")};
constexpr Wording kShopFileName{QT_TRANSLATE_NOOP("gearcalc", "shop-page")};
constexpr Wording kLegend{QT_TRANSLATE_NOOP(
    "gearcalc", "A (spindle's gear shaft) drives B (stud); C turns with B and drives D (lead "
                "screw). Two gears: A drives D through the idler on the stud.")};
constexpr Wording kErrorLegend{QT_TRANSLATE_NOOP(
    "gearcalc", "µm/25 mm: + the thread cut is longer than the one wanted, - shorter, by so "
                "many µm over 25 mm.")};
constexpr Wording kAnyIdler{QT_TRANSLATE_NOOP("gearcalc", "any gear")};
constexpr Wording kNoIdlerFits{QT_TRANSLATE_NOOP("gearcalc", "no idler fits")};
constexpr Wording kMicrometres{QT_TRANSLATE_NOOP("gearcalc", "%1 µm")};

// Matched by position to SuggestionColumn and to the list that suggestionCells() returns; the
// three must change together.
constexpr std::array<Wording, SuggestionColumn::Count> kSuggestionHeadings = {{
    {QT_TRANSLATE_NOOP("gearcalc", "Teeth")},
    {QT_TRANSLATE_NOOP("gearcalc", "Where")},
    {QT_TRANSLATE_NOOP("gearcalc", "Exact")},
    {QT_TRANSLATE_NOOP("gearcalc", "Within 0.01 %")},
    {QT_TRANSLATE_NOOP("gearcalc", "Makes exact")},
    {QT_TRANSLATE_NOOP("gearcalc", "Without each gear")},
}};
constexpr Wording kInEmptyBox{QT_TRANSLATE_NOOP("gearcalc", "in the empty box %1")};
constexpr Wording kInPlaceOf{QT_TRANSLATE_NOOP("gearcalc", "in place of the %1 in box %2")};
constexpr Wording kScore{
    QT_TRANSLATE_NOOP("gearcalc", "List as it stands: %1 threads exact, %2 within 0.01 %.")};
constexpr Wording kWithInEmptyBox{
    QT_TRANSLATE_NOOP("gearcalc", "With %1 in box %2 (not in your list)")};
// %1 is the new gear, %2 the gear it replaces and %3 the box counted from 1; a translation may
// reorder them but must keep the numbers.
constexpr Wording kWithInPlaceOf{
    QT_TRANSLATE_NOOP("gearcalc", "With %1 in place of the %2 in box %3 (not in your list)")};
constexpr Wording kDialLegend{QT_TRANSLATE_NOOP(
    "gearcalc", "Dial: the marks to wait before closing the half-nut again, 1 for any mark; — "
                "keep it closed and bring the carriage back with the spindle reversed.")};
constexpr Wording kHalfNutLegend{QT_TRANSLATE_NOOP(
    "gearcalc", "Half-nut: keep it closed on a train through 127 or one not exact; on the others "
                "a threading dial would let it open: give the dial in the lathe dialog.")};
constexpr Wording kRoom{
    QT_TRANSLATE_NOOP("gearcalc", "needs %1 mm of room across, more than any gear of your list")};
constexpr Wording kConverts{QT_TRANSLATE_NOOP("gearcalc", "converts between metric and inch")};
constexpr Wording kOfGear{QT_TRANSLATE_NOOP("gearcalc", "%1: %2")};
constexpr Wording kAddsNothing{QT_TRANSLATE_NOOP("gearcalc", "%1 adds nothing")};
constexpr Wording kWithout{QT_TRANSLATE_NOOP("gearcalc", "without %1: %2 exact, %3 within 0.01 %")};
constexpr Wording kWithGears{QT_TRANSLATE_NOOP("gearcalc", "With %1 (not in your list)")};
constexpr Wording kGearInBox{QT_TRANSLATE_NOOP("gearcalc", "%1 in box %2")};
constexpr Wording kGearInPlaceOf{QT_TRANSLATE_NOOP("gearcalc", "%1 in place of the %2 in box %3")};

// 127 teeth are 5 x 25.4: a gear of a multiple of them turns millimetres into inches exactly.
constexpr double kInchTeeth = 127;

// Only a Chosen idler has its teeth read; the other kinds give a fixed wording, or an empty cell
// where no idler is needed.
QString idlerText(const chart::RowIdler &idler)
{
    switch (idler.kind) {
    case chart::IdlerKind::NotNeeded:
        return {};
    case chart::IdlerKind::AnyGear:
        return shown(kAnyIdler);
    case chart::IdlerKind::Chosen:
        return results::formatNumber(idler.teeth);
    case chart::IdlerKind::NoneFits:
        return shown(kNoIdlerFits);
    }
    // Reached only by a value outside the four kinds. The switch has no default, so that a
    // compiler can warn when a kind is added and not handled.
    return {};
}

// Joins the translated name, the lead screw's size with its unit, and the suffix, which is given
// without its dot. The C locale keeps a decimal point in the name whatever the user's own
// separator is.
QString fileName(const Wording &name, const ChartSource &source, const QString &suffix)
{
    const bool metric = source.exactLeadScrew.metric;
    // leadScrewIn is the lead in inches and must not be 0, as the inch branch divides by it. A
    // lead of 0.125 gives 1 / 0.125 = 8 and so "8tpi"; a metric one of 1.5 / 25.4 gives 1.5 and so
    // "1.5mm".
    const double size = metric ? source.leadScrewIn * 25.4 : 1 / source.leadScrewIn;
    return QStringLiteral("%1-%2%3.%4")
        .arg(shown(name), results::formatNumber(size, QLocale::c()),
             metric ? QStringLiteral("mm") : QStringLiteral("tpi"), suffix);
}

// The thread's size in the user's numbers, its word for "tpi" in the caption language.
QString threadText(const chart::StandardPitch &thread)
{
    return chart::threadName(thread, results::formatNumber(thread.size), shown(kPerInch));
}

} // namespace

calculation::Lathe calculationLathe(const ChartSource &source)
{
    return source.lathe ? source.lathe->geometry : calculation::Lathe{};
}

QString chartTitle()
{
    return shown(kTitle);
}

QString perInchCaption()
{
    return shown(kPerInch);
}

QString shopPageTitle()
{
    return shown(kShopTitle);
}

QStringList chartHeadings()
{
    return shown(kChartHeadings);
}

QStringList chartCells(const chart::ChartRow &row, const ChartSource &source)
{
    const chart::StandardPitch &thread = row.thread;
    // All cells exist from the start, so the code below may write them by index in any order, and
    // a column without a text stays an empty cell rather than shifting its neighbours.
    QStringList cells(ChartColumn::Count, QString());
    cells[ChartColumn::Thread] = threadText(thread);
    cells[ChartColumn::ExactTrains] = QString::number(row.exactTrains);
    cells[ChartColumn::Threads] =
        window_shared::threadNames(thread.pitch, thread.pitchIsMetric, kChartNames);
    // Everything after this reads *row.best, so a row without a train must leave here. It keeps
    // its thread, the count of exact trains and the thread names; the gears, idler, real pitch,
    // lead error and half-nut stay empty.
    if (!row.best) {
        cells[ChartColumn::Deviation] = shown(kNoTrain);
        return cells;
    }
    const results::TrainTexts train = chart::chartTrainTexts(
        *row.best, thread.pitchIsMetric, shown(results::kExact), shown(kPerInch));
    results::placeTrainTexts(train, cells, ChartColumn::A, ChartColumn::Deviation);
    cells[ChartColumn::Idler] =
        idlerText(chart::rowIdler(row, source.gears, calculationLathe(source)));
    cells[ChartColumn::LeadError] = results::formatLeadError(chart::leadErrorUm(*row.best));
    cells[ChartColumn::HalfNut] =
        window_shared::halfNutCell(*row.best, calculationLathe(source).dial);
    return cells;
}

QString allThreadNames(const chart::StandardPitch &thread)
{
    // std::size_t(-1) is the largest value of the type, which lifts the limit on characters that
    // chartCells() sets with kChartNames.
    return window_shared::threadNames(thread.pitch, thread.pitchIsMetric, std::size_t(-1));
}

QString chartSourceLine(const ChartSource &source)
{
    QStringList teeth;
    // A 0 stands for an empty box. Boxes of 20, 0 and 40 give "20, 40", in the order of the boxes
    // and not sorted.
    for (double gear : source.gears)
        if (gear != 0)
            teeth << results::formatNumber(gear);
    return shown(kSource).arg(teeth.join(QStringLiteral(", ")), source.leadScrewName);
}

QString latheLine(const ChartSource &source)
{
    if (!source.lathe)
        return {};
    return window_shared::latheLine(source.lathe->name, source.lathe->geometry);
}

QString gearLegend()
{
    return shown(kLegend);
}

QString leadErrorLegend()
{
    return shown(kErrorLegend);
}

QString halfNutLegend(const ChartSource &source)
{
    // Uses the same dial test as shopCells(), so the dial's legend goes with the rows that have a
    // dial column.
    return shown(calculationLathe(source).dial ? kDialLegend : kHalfNutLegend);
}

QString signedLeadError(double errorUm)
{
    // Below one micrometre the tenth still tells a close train from an exact one.
    const int decimals = std::abs(errorUm) < 0.95 ? 1 : 0;
    // From 0.95 up one decimal could round to "1.0", so whole numbers start there: 0.94 gives
    // "0.9" and 0.96 gives "1".
    const QString number = QLocale().toString(errorUm, 'f', decimals);
    // The locale writes a minus sign by itself but no plus, so the plus is put in front here; an
    // error of exactly 0 gets neither.
    return shown(kMicrometres).arg(errorUm > 0 ? QLatin1Char('+') + number : number);
}

QStringList shopCells(const chart::ChartRow &row, const ChartSource &source)
{
    const QStringList all = chartCells(row, source);
    // Takes the first six cells, Thread to Idler. The error and the thread's name follow, then the
    // marks on a lathe with a dial, so a row has eight cells, or nine with a dial.
    QStringList cells = all.mid(ChartColumn::Thread, ChartColumn::Idler + 1);
    const QString named =
        window_shared::shortestThreadName(row.thread.pitch, row.thread.pitchIsMetric);
    const std::optional<calculation::Threading_dial> dial = calculationLathe(source).dial;
    if (!row.best) {
        // The deviation cell of such a row holds the words for no train, which stand here in the
        // place of the error. The empty cell added for a dial keeps the row as long as the others.
        cells << all[ChartColumn::Deviation] << named;
        if (dial)
            cells << QString();
        return cells;
    }
    const calculation::Train &train = *row.best;
    // A short-form train is shown by A, D and the idler alone, so whatever chartCells() put under
    // B and C is cleared.
    if (calculation::Is_short_form(train))
        cells[ChartColumn::B] = cells[ChartColumn::C] = QString();
    // Positive where the cut lead is longer than the one wanted.
    const double error = std::copysign(chart::leadErrorUm(train), 1 / train.Ratio - 1);
    // The error takes its sign from 1 / Ratio - 1: a Ratio of 0.999 gives about +0.001 and so a
    // plus, 1.001 a minus. An exact train is worded before any sign or rounding comes into it.
    cells << (train.exact ? shown(results::kExact) : signedLeadError(error)) << named;
    if (dial)
        cells << window_shared::halfNutMarks(train, *dial);
    return cells;
}

QString chartFileName(const ChartSource &source, const QString &suffix)
{
    return fileName(kFileName, source, suffix);
}

QString shopPageFileName(const ChartSource &source)
{
    return fileName(kShopFileName, source, QStringLiteral("pdf"));
}

QStringList suggestionHeadings()
{
    return shown(kSuggestionHeadings);
}

QString placementWords(const chart::Placement &candidate)
{
    // Slots count from 0 and the boxes on screen from 1, so slot 13 is box 14. A replaced value of
    // 0 means that the box was empty.
    const int box = static_cast<int>(candidate.slot) + 1;
    if (candidate.replaced == 0)
        return shown(kInEmptyBox).arg(box);
    return shown(kInPlaceOf).arg(results::formatNumber(candidate.replaced)).arg(box);
}

namespace {

// Picks one gear out of the parallel lists teeth, boxes and replaced, so that the wording for a
// single placement serves here too. The index must be valid in all three; the score is that of the
// whole combination, not the gear's own.
chart::Placement placementOf(const chart::Combination &combination, std::size_t gear)
{
    return {combination.teeth[gear], combination.boxes[gear], combination.replaced[gear],
            combination.score};
}

// The text as it is for a single gear; for several, after the teeth of the gear it is about.
QString ofGear(const chart::Combination &combination, std::size_t gear, const QString &text)
{
    if (combination.teeth.size() == 1)
        return text;
    return shown(kOfGear).arg(results::formatNumber(combination.teeth[gear]), text);
}

// without runs parallel to the combination's teeth and must not be longer. For a single gear the
// text is empty.
QString withoutEachWords(const chart::Combination &combination,
                         const std::vector<chart::ChartScore> &without)
{
    if (combination.teeth.size() == 1)
        return {};
    QStringList words;
    for (std::size_t g = 0; g < without.size(); ++g) {
        const QString teeth = results::formatNumber(combination.teeth[g]);
        const chart::ChartScore &score = without[g];
        // Only the two counts are compared, not which threads they stand for. The counts without
        // the gear are then worded against those of the full combination, while suggestionCells()
        // words its counts against the chart before any gear was added.
        if (score.exact == combination.score.exact && score.close == combination.score.close)
            words << shown(kAddsNothing).arg(teeth);
        else
            words << shown(kWithout).arg(
                teeth, chart::countWithGain(score.exact, combination.score.exact),
                chart::countWithGain(score.close, combination.score.close));
    }
    return words.join(chart::kThreadSeparator);
}

} // namespace

QString placementWords(const chart::Combination &combination)
{
    QStringList words;
    for (std::size_t g = 0; g < combination.teeth.size(); ++g)
        words << ofGear(combination, g, placementWords(placementOf(combination, g)));
    return words.join(chart::kThreadSeparator);
}

QStringList suggestionCells(const chart::Combination &combination,
                            const std::vector<chart::ChartScore> &without,
                            const chart::ChartScore &before,
                            const chart::SuggestionRequest &request)
{
    // Filled in reading order: for each gear its reason and then the room it needs, and last the
    // threads gained. Those belong to the combination as a whole and so carry no gear in front.
    QStringList madeExact;
    QStringList teeth;
    for (std::size_t g = 0; g < combination.teeth.size(); ++g) {
        const double gear = combination.teeth[g];
        teeth << results::formatNumber(gear);
        const QString reason = candidateReason(gear);
        if (!reason.isEmpty())
            madeExact << ofGear(combination, g, reason);
        if (const std::optional<double> room =
                chart::roomNeededMm(gear, request.gears, request.lathe))
            madeExact << ofGear(combination, g, shown(kRoom).arg(results::formatNumber(*room)));
    }
    for (const chart::StandardPitch &thread : chart::gainedThreads(combination.score, before))
        madeExact << threadText(thread);
    // The order is that of SuggestionColumn. Gears of 57 and 65 teeth show as "57+65" in the first
    // cell.
    return {teeth.join(u'+'),
            placementWords(combination),
            chart::countWithGain(combination.score.exact, before.exact),
            chart::countWithGain(combination.score.close, before.close),
            madeExact.join(chart::kThreadSeparator),
            withoutEachWords(combination, without)};
}

QString scoreLine(const chart::ChartScore &score)
{
    return shown(kScore).arg(score.exact).arg(score.close);
}

QString gearsInBoxes(const chart::Combination &combination)
{
    QStringList gears;
    for (std::size_t g = 0; g < combination.teeth.size(); ++g) {
        const QString teeth = results::formatNumber(combination.teeth[g]);
        const int box = static_cast<int>(combination.boxes[g]) + 1;
        gears << (combination.replaced[g] == 0
                      ? shown(kGearInBox).arg(teeth).arg(box)
                      : shown(kGearInPlaceOf)
                            .arg(teeth, results::formatNumber(combination.replaced[g]))
                            .arg(box));
    }
    return gears.join(QStringLiteral(", "));
}

// The combination must hold at least one gear, since all but the longer ones go on to read index
// 0. A single 57 replacing a 20 in slot 0 reads "With 57 in place of the 20 in box 1 (not in your
// list)".
QString whatIfLine(const chart::Combination &combination)
{
    if (combination.teeth.size() > 1)
        return shown(kWithGears).arg(gearsInBoxes(combination));
    const QString teeth = results::formatNumber(combination.teeth[0]);
    const int box = static_cast<int>(combination.boxes[0]) + 1;
    if (combination.replaced[0] == 0)
        return shown(kWithInEmptyBox).arg(teeth).arg(box);
    return shown(kWithInPlaceOf)
        .arg(teeth, results::formatNumber(combination.replaced[0]))
        .arg(box);
}

QString candidateReason(double teeth)
{
    // Holds for whole multiples, so 127 and 254 pass while 120 leaves a remainder. 0 passes as
    // well, so the caller must give a real gear and not an empty box.
    if (std::fmod(teeth, kInchTeeth) == 0)
        return shown(kConverts);
    return {};
}

} // namespace chart_dialog
