#include "chart_dialog/chart_texts.h"

#include "chart/chart_records.h"
#include "results/number_format.h"
#include "results/train_texts.h"

#include <algorithm>
#include <array>

namespace window {

namespace {

// The chart's train columns stand in the order of every train table.
static_assert(ChartColumn::RealPitch - ChartColumn::A ==
              static_cast<int>(results::TrainColumn::RealPitch));

constexpr std::array<Wording, ChartColumn::Count> kChartHeadings = {{
    {QT_TRANSLATE_NOOP("gearcalc", "Thread")},
    {QT_TRANSLATE_NOOP("gearcalc", "A")},
    {QT_TRANSLATE_NOOP("gearcalc", "B")},
    {QT_TRANSLATE_NOOP("gearcalc", "C")},
    {QT_TRANSLATE_NOOP("gearcalc", "D")},
    {QT_TRANSLATE_NOOP("gearcalc", "+/- %")},
    {QT_TRANSLATE_NOOP("gearcalc", "Real pitch")},
    {QT_TRANSLATE_NOOP("gearcalc", "Error µm/25 mm")},
    {QT_TRANSLATE_NOOP("gearcalc", "Exact trains")},
}};
constexpr Wording kPerInch{QT_TRANSLATE_NOOP("gearcalc", "tpi")};
constexpr Wording kNoTrain{QT_TRANSLATE_NOOP("gearcalc", "no train")};
constexpr Wording kTitle{QT_TRANSLATE_NOOP("gearcalc", "Threading chart")};
constexpr Wording kSource{QT_TRANSLATE_NOOP("gearcalc", "Gears: %1 — lead screw: %2")};
constexpr Wording kFileName{QT_TRANSLATE_NOOP("gearcalc", "threading-chart")};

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

// The thread's size in the user's numbers, its word for "tpi" in the caption language.
QString threadText(const chart::StandardPitch &thread, Language language)
{
    return chart::threadName(thread, results::formatNumber(thread.size), pick(kPerInch, language));
}

QStringList picked(std::span<const Wording> wordings, Language language)
{
    QStringList texts;
    for (const Wording &w : wordings)
        texts << pick(w, language);
    return texts;
}

} // namespace

QString chartTitle(Language language)
{
    return pick(kTitle, language);
}

QStringList chartHeadings(Language language)
{
    return picked(kChartHeadings, language);
}

QStringList chartCells(const chart::ChartRow &row, Language language)
{
    const chart::StandardPitch &thread = row.thread;
    QStringList cells(ChartColumn::Count, QString());
    cells[ChartColumn::Thread] = threadText(thread, language);
    cells[ChartColumn::ExactTrains] = QString::number(row.exactTrains);
    if (!row.best) {
        cells[ChartColumn::Deviation] = pick(kNoTrain, language);
        return cells;
    }
    const results::TrainTexts train = chart::chartTrainTexts(
        *row.best, thread.pitchIsMetric, pick(kExact, language), pick(kPerInch, language));
    std::copy(train.begin(), train.end(), cells.begin() + qsizetype{ChartColumn::A});
    cells[ChartColumn::LeadError] = results::formatLeadError(chart::leadErrorUm(*row.best));
    return cells;
}

QString chartSourceLine(const ChartSource &source, Language language)
{
    QStringList teeth;
    for (double gear : source.gears)
        if (gear != 0)
            teeth << results::formatNumber(gear);
    return pick(kSource, language).arg(teeth.join(QStringLiteral(", ")), source.leadScrewName);
}

QString chartFileName(const ChartSource &source, Language language, const QString &suffix)
{
    const bool metric = source.exactLeadScrew.metric;
    const double size = metric ? source.leadScrewIn * 25.4 : 1 / source.leadScrewIn;
    return QStringLiteral("%1-%2%3.%4")
        .arg(pick(kFileName, language), results::formatNumber(size, QLocale::c()),
             metric ? QStringLiteral("mm") : QStringLiteral("tpi"), suffix);
}

QStringList suggestionHeadings(Language language)
{
    return picked(kSuggestionHeadings, language);
}

QString placementWords(const chart::Placement &candidate, Language language)
{
    const int box = static_cast<int>(candidate.slot) + 1;
    if (candidate.replaced == 0)
        return pick(kInEmptyBox, language).arg(box);
    return pick(kInPlaceOf, language).arg(results::formatNumber(candidate.replaced)).arg(box);
}

QStringList suggestionCells(const chart::Placement &candidate, const chart::ChartScore &before,
                            Language language)
{
    QStringList gained;
    for (const chart::StandardPitch &thread : chart::gainedThreads(candidate.score, before))
        gained << threadText(thread, language);
    return {results::formatNumber(candidate.teeth), placementWords(candidate, language),
            chart::countWithGain(candidate.score.exact, before.exact),
            chart::countWithGain(candidate.score.close, before.close),
            gained.join(chart::kThreadSeparator)};
}

QString scoreLine(const chart::ChartScore &score, Language language)
{
    return pick(kScore, language).arg(score.exact).arg(score.close);
}

} // namespace window
