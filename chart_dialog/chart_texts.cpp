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
static_assert(ChartColumn::RealPitch - ChartColumn::Deviation ==
              static_cast<int>(results::TrainColumn::RealPitch) -
                  static_cast<int>(results::TrainColumn::Deviation));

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

constexpr std::array<Wording, SuggestionColumn::Count> kSuggestionHeadings = {{
    {QT_TRANSLATE_NOOP("gearcalc", "Teeth")},
    {QT_TRANSLATE_NOOP("gearcalc", "Where")},
    {QT_TRANSLATE_NOOP("gearcalc", "Exact")},
    {QT_TRANSLATE_NOOP("gearcalc", "Within 0.01 %")},
    {QT_TRANSLATE_NOOP("gearcalc", "Makes exact")},
}};
constexpr Wording kInEmptyBox{QT_TRANSLATE_NOOP("gearcalc", "in the empty box %1")};
constexpr Wording kInPlaceOf{QT_TRANSLATE_NOOP("gearcalc", "in place of the %1 in box %2")};
constexpr Wording kScore{
    QT_TRANSLATE_NOOP("gearcalc", "List as it stands: %1 threads exact, %2 within 0.01 %.")};
constexpr Wording kWithInEmptyBox{
    QT_TRANSLATE_NOOP("gearcalc", "With %1 in box %2 (not in your list)")};
constexpr Wording kWithInPlaceOf{
    QT_TRANSLATE_NOOP("gearcalc", "With %1 in place of the %2 in box %3 (not in your list)")};
constexpr Wording kRoom{
    QT_TRANSLATE_NOOP("gearcalc", "needs %1 mm of room across, more than any gear of your list")};
constexpr Wording kConverts{QT_TRANSLATE_NOOP("gearcalc", "converts between metric and inch")};

// 127 teeth are 5 x 25.4: a gear of a multiple of them turns millimetres into inches exactly.
constexpr double kInchTeeth = 127;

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
    return {};
}

QString fileName(const Wording &name, const ChartSource &source, const QString &suffix)
{
    const bool metric = source.exactLeadScrew.metric;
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

QStringList picked(std::span<const Wording> wordings)
{
    QStringList texts;
    for (const Wording &w : wordings)
        texts << shown(w);
    return texts;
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
    return picked(kChartHeadings);
}

QStringList chartCells(const chart::ChartRow &row, const ChartSource &source)
{
    const chart::StandardPitch &thread = row.thread;
    QStringList cells(ChartColumn::Count, QString());
    cells[ChartColumn::Thread] = threadText(thread);
    cells[ChartColumn::ExactTrains] = QString::number(row.exactTrains);
    cells[ChartColumn::Threads] =
        window_shared::threadNames(thread.pitch, thread.pitchIsMetric, kChartNames);
    if (!row.best) {
        cells[ChartColumn::Deviation] = shown(kNoTrain);
        return cells;
    }
    const results::TrainTexts train = chart::chartTrainTexts(
        *row.best, thread.pitchIsMetric, shown(results::kExact), shown(kPerInch));
    const auto deviation = train.begin() + static_cast<int>(results::TrainColumn::Deviation);
    std::copy(train.begin(), deviation, cells.begin() + qsizetype{ChartColumn::A});
    std::copy(deviation, train.end(), cells.begin() + qsizetype{ChartColumn::Deviation});
    cells[ChartColumn::Idler] =
        idlerText(chart::rowIdler(row, source.gears, calculationLathe(source)));
    cells[ChartColumn::LeadError] = results::formatLeadError(chart::leadErrorUm(*row.best));
    cells[ChartColumn::HalfNut] =
        window_shared::halfNutCell(*row.best, calculationLathe(source).dial);
    return cells;
}

QString allThreadNames(const chart::StandardPitch &thread)
{
    return window_shared::threadNames(thread.pitch, thread.pitchIsMetric, std::size_t(-1));
}

QString chartSourceLine(const ChartSource &source)
{
    QStringList teeth;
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

QString signedLeadError(double errorUm)
{
    // Below one micrometre the tenth still tells a close train from an exact one.
    const int decimals = std::abs(errorUm) < 0.95 ? 1 : 0;
    const QString number = QLocale().toString(errorUm, 'f', decimals);
    return shown(kMicrometres).arg(errorUm > 0 ? QLatin1Char('+') + number : number);
}

QStringList shopCells(const chart::ChartRow &row, const ChartSource &source)
{
    const QStringList all = chartCells(row, source);
    QStringList cells = all.mid(ChartColumn::Thread, ChartColumn::Idler + 1);
    if (!row.best) {
        cells << all[ChartColumn::Deviation];
        return cells;
    }
    const calculation::Train &train = *row.best;
    if (calculation::Is_short_form(train))
        cells[ChartColumn::B] = cells[ChartColumn::C] = QString();
    // Positive where the cut lead is longer than the one wanted.
    const double error = std::copysign(chart::leadErrorUm(train), 1 / train.Ratio - 1);
    cells << (train.exact ? shown(results::kExact) : signedLeadError(error));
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
    return picked(kSuggestionHeadings);
}

QString placementWords(const chart::Placement &candidate)
{
    const int box = static_cast<int>(candidate.slot) + 1;
    if (candidate.replaced == 0)
        return shown(kInEmptyBox).arg(box);
    return shown(kInPlaceOf).arg(results::formatNumber(candidate.replaced)).arg(box);
}

QStringList suggestionCells(const chart::Placement &candidate, const chart::ChartScore &before,
                            const chart::SuggestionRequest &request)
{
    QStringList gained;
    for (const chart::StandardPitch &thread : chart::gainedThreads(candidate.score, before))
        gained << threadText(thread);
    if (const std::optional<double> room =
            chart::roomNeededMm(candidate.teeth, request.gears, request.lathe))
        gained.prepend(shown(kRoom).arg(results::formatNumber(*room)));
    const QString reason = candidateReason(candidate);
    if (!reason.isEmpty())
        gained.prepend(reason);
    return {results::formatNumber(candidate.teeth), placementWords(candidate),
            chart::countWithGain(candidate.score.exact, before.exact),
            chart::countWithGain(candidate.score.close, before.close),
            gained.join(chart::kThreadSeparator)};
}

QString scoreLine(const chart::ChartScore &score)
{
    return shown(kScore).arg(score.exact).arg(score.close);
}

QString whatIfLine(const chart::Placement &candidate)
{
    const QString teeth = results::formatNumber(candidate.teeth);
    const int box = static_cast<int>(candidate.slot) + 1;
    if (candidate.replaced == 0)
        return shown(kWithInEmptyBox).arg(teeth).arg(box);
    return shown(kWithInPlaceOf).arg(teeth, results::formatNumber(candidate.replaced)).arg(box);
}

QString candidateReason(const chart::Placement &candidate)
{
    if (std::fmod(candidate.teeth, kInchTeeth) == 0)
        return shown(kConverts);
    return {};
}

} // namespace chart_dialog
