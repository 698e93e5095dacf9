/*
 * Runs a candidate search in the background and lists the best results in a table. A click starts
 * the scoring on the panel's own thread pool, the future watcher relays progress to a dialog, and
 * the dialog's cancel goes back to the watcher. The finished signal also arrives after a cancel:
 * it removes the dialog and frees the button, but only a completed run is ranked and shown. The
 * button is disabled meanwhile, so one future and one dialog exist at a time.
 */
#include "window/gear_suggestion_panel.h"

#include "window/chart_texts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace window {

namespace {

constexpr Wording kSuggest{"Quel engrenage ajouter ?", "Which gear to add?"};
constexpr Wording kScoring{"Chaque engrenage candidat est essayé sur le tableau…",
                           "Trying every candidate gear on the chart…"};
constexpr Wording kCancel{"Annuler", "Cancel"};

} // namespace

GearSuggestionPanel::GearSuggestionPanel(const chart::SuggestionRequest &request,
                                         const chart::ChartScore &before, Language language,
                                         QWidget *parent)
    : QWidget(parent), m_request(request), m_before(before), m_language(language)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout;
    layout->addLayout(row);
    m_suggest = new QPushButton(pick(kSuggest, language), this);
    m_suggest->setObjectName(QStringLiteral("suggest"));
    // In a dialog the button could otherwise answer the Enter key pressed in another field.
    m_suggest->setAutoDefault(false);
    row->addWidget(m_suggest);
    row->addStretch();
    connect(m_suggest, &QPushButton::clicked, this, &GearSuggestionPanel::suggestClicked);
    m_score = new QLabel(this);
    m_score->setObjectName(QStringLiteral("score"));
    m_score->hide();
    layout->addWidget(m_score);
    m_candidates = new QTableWidget(0, static_cast<int>(suggestionHeadings(language).size()), this);
    m_candidates->setObjectName(QStringLiteral("candidateTable"));
    m_candidates->setHorizontalHeaderLabels(suggestionHeadings(language));
    m_candidates->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_candidates->verticalHeader()->hide();
    m_candidates->hide();
    layout->addWidget(m_candidates);
    connect(&m_scoring, &QFutureWatcher<chart::Placement>::finished, this,
            &GearSuggestionPanel::scoringFinished);
}

// The scoring holds its own copy of the request; what is left of it only has to end.
GearSuggestionPanel::~GearSuggestionPanel()
{
    m_scoring.cancel();
    // Cancelling is only a request, so the running work is awaited before the members go. With no
    // search started, both calls return at once.
    m_scoring.waitForFinished();
}

void GearSuggestionPanel::suggestClicked()
{
    m_suggest->setEnabled(false);
    // The watcher delivers its signals through the event loop, so scoringFinished cannot run
    // before m_progress is set below, even if the scoring ends at once.
    m_scoring.setFuture(chart::startScoring(m_request, m_pool));
    m_progress = new QProgressDialog(pick(kScoring, m_language), pick(kCancel, m_language), 0,
                                     m_scoring.progressMaximum(), this);
    m_progress->setObjectName(QStringLiteral("progress"));
    m_progress->setWindowModality(Qt::WindowModal);
    // The dialog would otherwise reset and hide itself at the maximum; scoringFinished alone takes
    // it down.
    m_progress->setAutoReset(false);
    // In milliseconds: a shorter search shows no dialog.
    m_progress->setMinimumDuration(300);
    m_progress->setValue(0);
    connect(&m_scoring, &QFutureWatcher<chart::Placement>::progressRangeChanged, m_progress,
            &QProgressDialog::setRange);
    connect(&m_scoring, &QFutureWatcher<chart::Placement>::progressValueChanged, m_progress,
            &QProgressDialog::setValue);
    connect(m_progress, &QProgressDialog::canceled, &m_scoring,
            &QFutureWatcher<chart::Placement>::cancel);
}

void GearSuggestionPanel::scoringFinished()
{
    // A window-modal progress dialog processes events inside setValue, so this slot may run during
    // that call, and deleting the dialog at once would pull it away from under it.
    m_progress->deleteLater();
    m_progress = nullptr;
    m_suggest->setEnabled(true);
    // After a cancel the results are partial, so the table keeps what it showed before.
    if (!m_scoring.isCanceled())
        showCandidates(chart::rankCandidates(m_scoring.future().results()));
}

void GearSuggestionPanel::showCandidates(const std::vector<chart::Placement> &ranked)
{
    m_score->setText(scoreLine(m_before, m_language));
    m_score->show();
    const int shown = std::min(kShownCandidates, static_cast<int>(ranked.size()));
    m_candidates->setRowCount(shown);
    for (int r = 0; r < shown; ++r) {
        const QStringList cells =
            suggestionCells(ranked[static_cast<std::size_t>(r)], m_before, m_language);
        for (int c = 0; c < cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table owns the item and deletes the one it replaces from an earlier search.
            m_candidates->setItem(r, c, item);
        }
    }
    // Columns come first, because the height of a wrapped row depends on its column widths.
    m_candidates->resizeColumnsToContents();
    m_candidates->resizeRowsToContents();
    // Tall enough for all ten rows, so that none hides behind a scroll bar.
    int height = m_candidates->horizontalHeader()->height() + 2 * m_candidates->frameWidth();
    for (int r = 0; r < shown; ++r)
        height += m_candidates->rowHeight(r);
    m_candidates->setFixedHeight(height);
    m_candidates->show();
}

} // namespace window
