/*
 * Makes the texts of the threading chart and of the gear suggestions in the caption language, and
 * prints the chart as a document. chartCells turns one chart row into texts, which chartHtml sets
 * into an HTML table for printChart. Headings and cells are matched by column index alone, so
 * their orders have to change together. Nothing is kept between calls: each text is built from the
 * arguments and the wording tables.
 */
#include "window/chart_texts.h"

#include "chart/chart_records.h"
#include "results/number_format.h"
#include "results/train_texts.h"

#include <QDate>
#include <QPagedPaintDevice>
#include <QTextDocument>

#include <algorithm>
#include <array>

namespace window {

namespace {

// The chart's train columns stand in the order of every train table.
static_assert(ChartColumn::RealPitch - ChartColumn::A ==
              static_cast<int>(results::TrainColumn::RealPitch));

// The array type limits the number of entries but does not check their order, which has to be that
// of ChartColumn.
constexpr std::array<Wording, ChartColumn::Count> kChartHeadings = {{
    {"Filetage", "Thread"},
    {"A", "A"},
    {"B", "B"},
    {"C", "C"},
    {"D", "D"},
    {"+/- %", "+/- %"},
    {"Pas réel", "Real pitch"},
    {"Erreur µm/25 mm", "Error µm/25 mm"},
    {"Trains exacts", "Exact trains"},
}};
constexpr Wording kPerInch{"F/po", "tpi"};
constexpr Wording kNoTrain{"aucun train", "no train"};
constexpr Wording kTitle{"Tableau des filetages", "Threading chart"};
constexpr Wording kSource{"Engrenages : %1 — vis mère : %2", "Gears: %1 — lead screw: %2"};
constexpr Wording kDate{"Date : %1", "Date: %1"};

constexpr std::array<Wording, SuggestionColumn::Count> kSuggestionHeadings = {{
    {"Dents", "Teeth"},
    {"Où", "Where"},
    {"Exacts", "Exact"},
    {"À 0,01 % près", "Within 0.01 %"},
    {"Rend exacts", "Makes exact"},
}};
constexpr Wording kInEmptyBox{"dans la case vide %1", "in the empty box %1"};
constexpr Wording kInPlaceOf{"à la place du %1 de la case %2", "in place of the %1 in box %2"};
constexpr Wording kScore{"Liste actuelle : %1 filetages exacts, %2 à 0,01 % près.",
                         "List as it stands: %1 threads exact, %2 within 0.01 %."};

// The thread's size in the user's numbers, its word for "tpi" in the caption language.
QString threadText(const chart::StandardPitch &thread, Language language)
{
    // chart::threadName puts the name together; only the formatted size and the unit word come
    // from here.
    return chart::threadName(thread, results::formatNumber(thread.size), pick(kPerInch, language));
}

QStringList picked(std::span<const Wording> wordings, Language language)
{
    QStringList texts;
    for (const Wording &w : wordings)
        texts << pick(w, language);
    return texts;
}

// The thread's name stands on the left, the numbers line up on the right, as on screen.
QString htmlRow(const QStringList &cells, const char *tag)
{
    // The column's index decides the alignment, so cells have to come in ChartColumn order. The
    // cell text is escaped, while tag goes in as it is and serves for both the opening and the
    // closing mark.
    QString row = QStringLiteral("<tr>");
    for (qsizetype c = 0; c < cells.size(); ++c)
        row += QStringLiteral("<%1 align=\"%2\">%3</%1>")
                   .arg(QLatin1String(tag), c == ChartColumn::Thread ? "left" : "right",
                        cells[c].toHtmlEscaped());
    return row + QStringLiteral("</tr>");
}

// The date's month and day names are words, so they follow the captions, not the region.
QLocale captionLocale(Language language)
{
    return QLocale(language == Language::French ? QLocale::French : QLocale::English);
}

QString chartHtml(const chart::ThreadingChart &chart, const ChartSource &source, Language language)
{
    // The source line and the date are escaped because a "<" or "&" in them would be read as
    // markup. Their line break is added here, outside the escaped texts.
    QString html =
        QStringLiteral("<h2>%1</h2><p>%2<br>%3</p>")
            .arg(pick(kTitle, language), chartSourceLine(source, language).toHtmlEscaped(),
                 pick(kDate, language)
                     .arg(captionLocale(language).toString(QDate::currentDate(),
                                                           QLocale::LongFormat))
                     .toHtmlEscaped());
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">");
    html += htmlRow(chartHeadings(language), "th");
    for (const chart::ChartRow &row : chart)
        html += htmlRow(chartCells(row, language), "td");
    return html + QStringLiteral("</table>");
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
        // A thread without a train keeps its name and its count of exact trains; these words stand
        // in the deviation column and the other cells stay empty.
        cells[ChartColumn::Deviation] = pick(kNoTrain, language);
        return cells;
    }
    const results::TrainTexts train = results::trainTexts(*row.best, thread.pitchIsMetric);
    // Lays the train's texts down as one run from column A on, which the static_assert above
    // backs: in the order of the headings, gear A lands in cell 1 and the real pitch in cell 6.
    // The lead error is not part of that run and is set separately.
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

void printChart(const chart::ThreadingChart &chart, const ChartSource &source, Language language,
                QPagedPaintDevice &device)
{
    QTextDocument document;
    QFont font = document.defaultFont();
    // Small type, to fit the nine columns across a page.
    font.setPointSizeF(8);
    document.setDefaultFont(font);
    document.setHtml(chartHtml(chart, source, language));
    // QTextDocument breaks the table over the pages by itself, using the page set on the device,
    // so the caller has to set size and margins beforehand.
    document.print(&device);
}

QStringList suggestionHeadings(Language language)
{
    return picked(kSuggestionHeadings, language);
}

QString placementWords(const chart::Placement &candidate, Language language)
{
    // Slots count from 0 and the boxes from 1. Slot 2 with a replaced gear of 40 reads "in place
    // of the 40 in box 3"; a replaced value of 0 means that the box was empty.
    const int box = static_cast<int>(candidate.slot) + 1;
    if (candidate.replaced == 0)
        return pick(kInEmptyBox, language).arg(box);
    return pick(kInPlaceOf, language).arg(results::formatNumber(candidate.replaced)).arg(box);
}

QStringList suggestionCells(const chart::Placement &candidate, const chart::ChartScore &before,
                            Language language)
{
    // The threads that chart::gainedThreads finds between the two scores. With none, the last cell
    // is empty.
    QStringList gained;
    for (const chart::StandardPitch &thread : chart::gainedThreads(candidate.score, before))
        gained << threadText(thread, language);
    // The order has to be that of kSuggestionHeadings, as the table places both by index. Each
    // count is given together with its change from the score before.
    return {results::formatNumber(candidate.teeth), placementWords(candidate, language),
            chart::countWithGain(candidate.score.exact, before.exact),
            chart::countWithGain(candidate.score.close, before.close),
            gained.join(chart::kThreadSeparator)};
}

QString scoreLine(const chart::ChartScore &score, Language language)
{
    // The first place takes the exact threads and the second the close ones, in both languages.
    return pick(kScore, language).arg(score.exact).arg(score.close);
}

} // namespace window
