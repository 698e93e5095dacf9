/*
 * Turns charts and gear suggestions into rows of text under fixed field names, and words threads,
 * counts, idlers and dials. Values meet their names by position alone, so the two must change
 * together. A chart row is the thread's values, the best train's listing with two values inserted,
 * then idler, threads and dial. Single gears and combinations share one set of fields.
 */
#include "chart/chart_records.h"

#include "calculation/half_nut.h"
#include "chart/row_idler.h"
#include "results/number_format.h"
#include "threads/thread_names.h"

namespace chart {

namespace {

QString figure(double value)
{
    return results::formatFigure(value);
}

// An int argument fits neither overload better and does not compile, so cast it to double or
// std::size_t first.
QString figure(std::size_t count)
{
    return QString::number(count);
}

QString seriesName(Series series)
{
    switch (series) {
    case Series::Metric:
        return QStringLiteral("metric");
    case Series::Inch:
        return QStringLiteral("inch");
    case Series::Module:
        return QStringLiteral("module");
    case Series::Dp:
        return QStringLiteral("dp");
    }
    return {};
}

// The best train's values as the trains' own listing gives them, with the lead error after
// real_tpi and the row's count of exact trains before the fields that came later, so that
// readers of the first fields go on working.
QStringList bestTrainValues(const ChartRow &row)
{
    // A row without a best train gets nine empty values, as many as a train's listing, or the
    // later fields would slide left under the wrong names.
    constexpr qsizetype kListedValues = 9;
    constexpr qsizetype kLeadErrorPlace = 6;
    QStringList values =
        row.best ? results::trainValues(*row.best) : QStringList(kListedValues, QString());
    // The lead error goes in at place 6, after A, B, C, D, ratio and real_tpi, then the count at
    // 7, which moves the deviation from 6 to 8. The count is written even without a best train.
    values.insert(kLeadErrorPlace, row.best ? figure(leadErrorUm(*row.best)) : QString());
    values.insert(kLeadErrorPlace + 1, figure(row.exactTrains));
    return values;
}

// Every thread of the row's pitch: a file has room for all.
QString threadsOfPitch(const StandardPitch &thread)
{
    const std::vector<const threads::Thread *> named =
        threads::Threads_of_pitch(thread.pitch, thread.pitchIsMetric);
    return QString::fromStdString(
        threads::Joined_names(named, std::string::npos, kThreadSeparator.toStdString()));
}

} // namespace

QString threadName(const StandardPitch &thread)
{
    return threadName(thread, figure(thread.size), QStringLiteral("tpi"));
}

// Metric and inch sizes take their unit from pitchIsMetric, not from the series; module and DP
// sizes use neither pitchIsMetric nor perInch.
QString threadName(const StandardPitch &thread, const QString &size, const QString &perInch)
{
    switch (thread.series) {
    case Series::Metric:
    case Series::Inch:
        return withUnit(size, thread.pitchIsMetric, perInch);
    case Series::Module:
        return QStringLiteral("module ") + size;
    case Series::Dp:
        return QStringLiteral("DP ") + size;
    }
    return {};
}

QString gainedThreadNames(const ChartScore &score, const ChartScore &before)
{
    QStringList names;
    for (const StandardPitch &thread : gainedThreads(score, before))
        names << threadName(thread);
    return names.join(kThreadSeparator);
}

QString withUnit(const QString &number, bool pitchIsMetric, const QString &perInch)
{
    return number + u' ' + (pitchIsMetric ? QStringLiteral("mm") : perInch);
}

results::TrainTexts chartTrainTexts(const calculation::Train &best, bool pitchIsMetric,
                                    const QString &exactWord, const QString &perInch,
                                    const QLocale &locale)
{
    results::TrainTexts texts = results::trainTexts(best, pitchIsMetric, locale);
    // The reference return type lets the assignments below change texts; with plain auto they
    // would change a copy and be lost.
    auto text = [&texts](results::TrainColumn c) -> QString & {
        return texts[static_cast<std::size_t>(c)];
    };
    if (best.exact)
        text(results::TrainColumn::Deviation) = exactWord;
    text(results::TrainColumn::RealPitch) =
        withUnit(text(results::TrainColumn::RealPitch), pitchIsMetric, perInch);
    return texts;
}

QString countWithGain(std::size_t count, std::size_t before)
{
    // Subtracted as signed numbers, since 20 less 21 in std::size_t would wrap to a huge gain.
    const auto gain = static_cast<long long>(count) - static_cast<long long>(before);
    // A negative number brings its own sign, so 20 after 21 gives "20 (-1)"; no change gives "21
    // (+0)".
    return QStringLiteral("%1 (%2%3)").arg(count).arg(gain < 0 ? "" : "+").arg(gain);
}

QString dialValue(const calculation::Train &train,
                  const std::optional<calculation::Threading_dial> &dial)
{
    if (!dial)
        return {};
    // No value means closed, unlike the empty text of a lathe without a dial.
    const std::optional<int> marks = calculation::Dial_marks_to_wait(train, *dial);
    return marks ? QString::number(*marks) : QStringLiteral("closed");
}

QString idlerValue(const RowIdler &idler)
{
    switch (idler.kind) {
    case IdlerKind::NotNeeded:
        return {};
    case IdlerKind::AnyGear:
        return QStringLiteral("any");
    case IdlerKind::Chosen:
        return figure(idler.teeth);
    case IdlerKind::NoneFits:
        return QStringLiteral("none");
    }
    return {};
}

results::Records chartRecords(const ThreadingChart &chart, const calculation::Gear_list &gears,
                              const calculation::Lathe &lathe)
{
    // Eighteen names: 4 for the thread, 11 for bestTrainValues and 3 at the end. A new field needs
    // its value at the same place below.
    results::Records records{{"series", "name", "pitch", "unit", "A", "B", "C", "D", "ratio",
                              "real_tpi", "lead_error_um_25mm", "exact_trains", "deviation_percent",
                              "real_pitch_mm", "exact", "idler", "threads", "dial"},
                             {}};
    for (const ChartRow &row : chart) {
        const StandardPitch &thread = row.thread;
        // Without a best train the dial stays empty even where the lathe has one.
        records.rows.append(
            QStringList{seriesName(thread.series), threadName(thread), figure(thread.pitch),
                        thread.pitchIsMetric ? QStringLiteral("mm") : QStringLiteral("tpi")} +
            bestTrainValues(row) +
            QStringList{idlerValue(rowIdler(row, gears, lathe)), threadsOfPitch(thread),
                        row.best ? dialValue(*row.best, lathe.dial) : QString()});
    }
    return records;
}

namespace {

// The single gear's fields, which a combination's fill too.
const QStringList kSuggestionFields = {"teeth", "box",          "replaced",     "exact",
                                       "close", "exact_before", "close_before", "gained"};

} // namespace

results::Records suggestionRecords(const Suggestions &suggestions)
{
    results::Records records{kSuggestionFields, {}};
    // Slots count from 0 and boxes from 1, so slot 0 is written as box 1.
    for (const Placement &p : suggestions.candidates)
        records.rows.append({figure(p.teeth), figure(p.slot + 1), figure(p.replaced),
                             figure(p.score.exact), figure(p.score.close),
                             figure(suggestions.before.exact), figure(suggestions.before.close),
                             gainedThreadNames(p.score, suggestions.before)});
    return records;
}

QString joinedTeeth(const std::vector<double> &teeth)
{
    QStringList texts;
    for (double t : teeth)
        texts << figure(t);
    return texts.join(u'+');
}

// Boxes 3 and 18 give "4+19"; a single box gives its number without a plus.
QString joinedBoxes(const Combination &combination)
{
    QStringList texts;
    for (std::size_t box : combination.boxes)
        texts << figure(box + 1);
    return texts.join(u'+');
}

results::Records combinationRecords(const CombinedSuggestions &suggestions)
{
    results::Records records{kSuggestionFields, {}};
    const ChartScore &before = suggestions.before;
    // An empty box taken keeps its place in replaced as a zero count, so that part i of teeth, box
    // and replaced belongs to the same gear.
    for (const Combination &c : suggestions.best)
        records.rows.append({joinedTeeth(c.teeth), joinedBoxes(c), joinedTeeth(c.replaced),
                             figure(c.score.exact), figure(c.score.close), figure(before.exact),
                             figure(before.close), gainedThreadNames(c.score, before)});
    return records;
}

} // namespace chart
