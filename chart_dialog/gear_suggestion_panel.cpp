/*
 * Searches for gears to add and offers the best finds for adding. suggestClicked checks the range
 * and starts either a scoring of single gears or a search for combinations, each followed by its
 * own watcher. Both finishing slots deliver FoundCombination to showCandidates, which keeps them
 * in m_shown, where index and table row agree. Selecting a row emits candidateChanged; Add asks
 * first, then add passes the candidate to m_adding, updates m_request and emits gearAdded. The
 * suggest button stays off during a search, so one progress dialog and one cancel flag are enough.
 */
#include "chart_dialog/gear_suggestion_panel.h"

#include "results/wording.h"

#include "chart/candidate_room.h"
#include "results/echoed_text.h"
#include "results/number_format.h"
#include "chart_dialog/chart_texts.h"
#include "window_shared/plain_text.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <limits>

namespace chart_dialog {

namespace {

using results::Wording;

constexpr Wording kSuggest{QT_TRANSLATE_NOOP("gearcalc", "Which gear to add?")};
constexpr Wording kFrom{QT_TRANSLATE_NOOP("gearcalc", "Teeth from")};
constexpr Wording kTo{QT_TRANSLATE_NOOP("gearcalc", "to")};
constexpr Wording kAdd{QT_TRANSLATE_NOOP("gearcalc", "Add to my list")};
constexpr Wording kScoring{
    QT_TRANSLATE_NOOP("gearcalc", "Trying every candidate gear on the chart…")};
constexpr Wording kCancel{QT_TRANSLATE_NOOP("gearcalc", "Cancel")};
constexpr Wording kCancelled{QT_TRANSLATE_NOOP("gearcalc", "Search cancelled")};
// In the messages about a single box, %1 is the caption of the box and %2 the text typed into it;
// the arg calls in readRange rely on that order.
constexpr Wording kNotWhole{QT_TRANSLATE_NOOP(
    "gearcalc", "The box \"%1\" holds \"%2\", which is not a whole number of teeth.")};
constexpr Wording kEmptyBox{QT_TRANSLATE_NOOP("gearcalc", "The box \"%1\" is empty.")};
constexpr Wording kPastMost{
    QT_TRANSLATE_NOOP("gearcalc", "The box \"%1\" holds \"%2\": %3 teeth at most.")};
constexpr Wording kNoTeeth{
    QT_TRANSLATE_NOOP("gearcalc", "The box \"%1\" holds \"%2\": a gear has 1 tooth or more.")};
// The places run from box, its text, to text, to box: with 90 and 20 typed, "Teeth from" holds
// "90", more than "20" in the box "to".
constexpr Wording kBackwards{QT_TRANSLATE_NOOP(
    "gearcalc", "The box \"%1\" holds \"%2\", more than \"%3\" in the box \"%4\".")};
constexpr Wording kAddQuestion{QT_TRANSLATE_NOOP(
    "gearcalc",
    "Add the %1-tooth gear to your list, %2?\nThe change is stored in the gear-set file at once.")};
constexpr Wording kAddButton{QT_TRANSLATE_NOOP("gearcalc", "Add")};
constexpr Wording kCount{QT_TRANSLATE_NOOP("gearcalc", "Gears at once")};
constexpr Wording kCombining{
    QT_TRANSLATE_NOOP("gearcalc", "Trying every combination of gears on the chart…")};
constexpr Wording kAddTogetherQuestion{QT_TRANSLATE_NOOP(
    "gearcalc",
    "Add these gears to your list: %1?\nThe change is stored in the gear-set file at once.")};
constexpr Wording kNoRoom{QT_TRANSLATE_NOOP(
    "gearcalc", "The box %1 has changed since the search: nothing was added to your list.")};

// A single gear as the gears bought together are, so that both are shown and added alike.
FoundCombination asCombination(const chart::Placement &p)
{
    // The scores without each gear stay empty, as showCandidates leaves out their column for
    // single gears.
    return {{{p.teeth}, {p.slot}, {p.replaced}, p.score}, {}};
}

// A whole number of digits; one too long to hold reads as more than any range allows.
std::optional<long long> wholeNumber(const QString &text)
{
    // Spaces around the digits are let through, as in " 42 "; a sign, a decimal point or an empty
    // text is not.
    static const QRegularExpression digits(QStringLiteral("^\\s*\\d+\\s*$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    // Twenty nines do not fit a long long and become its largest value, so the box is refused for
    // holding too many teeth and not for being no number.
    bool fits = false;
    const long long value = text.trimmed().toLongLong(&fits);
    return fits ? value : std::numeric_limits<long long>::max();
}

} // namespace

// Builds the widgets without captions and leaves those to retranslate at the end, which therefore
// needs every caption widget to exist. The score, the cancelled note and the table start hidden,
// until showFound picks one.
GearSuggestionPanel::GearSuggestionPanel(const chart::SuggestionRequest &request,
                                         const chart::ChartScore &before, const GearAdding &adding,
                                         std::shared_ptr<chart::GrantedThreads> team,
                                         QWidget *parent)
    : QWidget(parent), m_request(request), m_before(before), m_adding(adding),
      m_team(std::move(team))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout;
    layout->addLayout(row);
    m_suggest = new QPushButton(this);
    m_suggest->setObjectName(QStringLiteral("suggest"));
    // In a dialog, an auto-default button could be pressed by Enter typed in one of the range
    // boxes.
    m_suggest->setAutoDefault(false);
    row->addWidget(m_suggest);
    connect(m_suggest, &QPushButton::clicked, this, &GearSuggestionPanel::suggestClicked);
    m_fromCaption = new QLabel(this);
    row->addWidget(m_fromCaption);
    m_from = addRangeBox("Suggest_from", request.teeth.from);
    row->addWidget(m_from);
    m_toCaption = new QLabel(this);
    row->addWidget(m_toCaption);
    m_to = addRangeBox("Suggest_to", request.teeth.to);
    row->addWidget(m_to);
    addCountChoice(row);
    row->addStretch();
    m_add = new QPushButton(this);
    m_add->setObjectName(QStringLiteral("Add_gear"));
    m_add->setAutoDefault(false);
    // Off until showFound has candidates to add and no refusal stands against it.
    m_add->setEnabled(false);
    m_add->setToolTip(window_shared::plainTip(adding.refusal));
    row->addWidget(m_add);
    connect(m_add, &QPushButton::clicked, this, &GearSuggestionPanel::addClicked);
    m_score = new QLabel(this);
    m_score->setObjectName(QStringLiteral("score"));
    // Plain text keeps Qt from guessing whether the score line is rich text.
    m_score->setTextFormat(Qt::PlainText);
    m_score->hide();
    layout->addWidget(m_score);
    m_cancelled = new QLabel(this);
    m_cancelled->setObjectName(QStringLiteral("cancelled"));
    m_cancelled->hide();
    layout->addWidget(m_cancelled);
    m_candidates = new QTableWidget(0, SuggestionColumn::Count, this);
    m_candidates->setObjectName(QStringLiteral("candidateTable"));
    m_candidates->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_candidates->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_candidates->setSelectionMode(QAbstractItemView::SingleSelection);
    m_candidates->verticalHeader()->hide();
    m_candidates->hide();
    connect(m_candidates, &QTableWidget::itemSelectionChanged, this,
            &GearSuggestionPanel::selectionChanged);
    // A new width of this column wraps its threads differently, which changes the row heights and
    // with them the height of the table. Other columns do not need the refit.
    connect(m_candidates->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column) {
                if (column == SuggestionColumn::MadeExact)
                    fitRows();
            });
    layout->addWidget(m_candidates);
    // Connected once for the panel's life, before any future is set, so that each search reports
    // its end. The watchers emit through the event loop of the panel's thread, so the slots may
    // touch widgets.
    connect(&m_scoring, &QFutureWatcher<chart::Placement>::finished, this,
            &GearSuggestionPanel::scoringFinished);
    connect(&m_combining, &QFutureWatcher<FoundCombination>::finished, this,
            &GearSuggestionPanel::combiningFinished);
    retranslate();
}

// The searches hold their own copies of the request; what is left of them only has to end.
GearSuggestionPanel::~GearSuggestionPanel()
{
    // Scoring is stopped through its future, the combination search through its flag. The flag is
    // null until the first search for several gears.
    m_scoring.cancel();
    if (m_combiningCancelled)
        *m_combiningCancelled = true;
    m_scoring.waitForFinished();
    m_combining.waitForFinished();
}

QLineEdit *GearSuggestionPanel::addRangeBox(const char *name, int teeth)
{
    auto *box = new QLineEdit(QString::number(teeth), this);
    box->setObjectName(QLatin1String(name));
    box->setAlignment(Qt::AlignRight);
    // Wide enough for five digits, the frame on both sides and 8 pixels to spare.
    box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00000")) +
                         2 * box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8);
    return box;
}

void GearSuggestionPanel::addCountChoice(QBoxLayout *row)
{
    m_countCaption = new QLabel(this);
    row->addWidget(m_countCaption);
    m_count = new QComboBox(this);
    m_count->setObjectName(QStringLiteral("Suggest_count"));
    // The counts start at 1 and go up without gaps, which lets gearCount work out the count from
    // the index: the third entry, index 2, means 3 gears.
    for (std::size_t count = 1; count <= chart::kMostTogether; ++count)
        m_count->addItem(QString::number(count));
    row->addWidget(m_count);
}

std::size_t GearSuggestionPanel::gearCount() const
{
    return static_cast<std::size_t>(m_count->currentIndex()) + 1;
}

// Refuses the range as gearcalc's --teeth does, naming the box and what it holds.
std::optional<chart::ToothRange> GearSuggestionPanel::readRange()
{
    const QString fromName = shown(kFrom);
    const QString toName = shown(kTo);
    // The echoed texts serve the messages only; the numbers are read from what was typed.
    const QString fromText = results::echoedText(m_from->text());
    const QString toText = results::echoedText(m_to->text());
    const std::optional<long long> from = wholeNumber(m_from->text());
    const std::optional<long long> to = wholeNumber(m_to->text());
    // With both boxes unreadable, the from box is the one named.
    if (!from || !to) {
        const QString &name = from ? toName : fromName;
        const QString &text = from ? toText : fromText;
        // The arg with two texts fills both places in one pass, so a typed "%1" is not itself
        // taken for a place.
        sayRangeFault(text.trimmed().isEmpty() ? shown(kEmptyBox).arg(name)
                                               : shown(kNotWhole).arg(name, text));
        return std::nullopt;
    }
    // Narrowing to int waits until the check finds no fault, since the numbers read may be far
    // larger than an int holds.
    const std::optional<chart::ToothRangeFault> fault = chart::toothRangeFault(*from, *to);
    if (!fault)
        return chart::ToothRange{static_cast<int>(*from), static_cast<int>(*to)};
    switch (*fault) {
    case chart::ToothRangeFault::PastMost: {
        // Either box may be too high; if both are, the from box is named.
        const bool fromPast = *from > chart::kMostTeeth;
        sayRangeFault(shown(kPastMost)
                          .arg(fromPast ? fromName : toName, fromPast ? fromText : toText)
                          .arg(chart::kMostTeeth));
        break;
    }
    case chart::ToothRangeFault::NoTeeth:
        sayRangeFault(shown(kNoTeeth).arg(fromName, fromText));
        break;
    case chart::ToothRangeFault::Backwards:
        sayRangeFault(shown(kBackwards).arg(fromName, fromText, toText, toName));
        break;
    }
    return std::nullopt;
}

// Opened without an event loop of its own, so that a test can read the message and close it.
void GearSuggestionPanel::retranslate()
{
    m_suggest->setText(shown(kSuggest));
    m_fromCaption->setText(shown(kFrom));
    m_toCaption->setText(shown(kTo));
    m_countCaption->setText(shown(kCount));
    m_add->setText(shown(kAdd));
    m_cancelled->setText(shown(kCancelled));
    m_candidates->setHorizontalHeaderLabels(suggestionHeadings());
    // The cells are made again from the kept results, so a change of language needs no new search.
    if (!m_shown.empty())
        showCandidateTexts();
}

void GearSuggestionPanel::sayRangeFault(const QString &text)
{
    // open() returns at once, so readRange gives back no range while the message is still on view.
    window_shared::plainMessage(QMessageBox::Warning, QStringLiteral("rangeError"), shown(kSuggest),
                                text, QMessageBox::Ok, this)
        ->open();
}

// One outcome of a search at a time, so that nothing of an earlier search stays on view.
void GearSuggestionPanel::showFound(QWidget *found)
{
    // A null found matches none of the three and hides them all, as suggestClicked does before a
    // search.
    for (QWidget *outcome : std::initializer_list<QWidget *>{m_cancelled, m_candidates, m_score})
        outcome->setVisible(outcome == found);
    // Leaving the table drops its candidates and tells listeners that none is selected any more.
    // With nothing shown before, no signal goes out.
    if (found != m_candidates && !m_shown.empty()) {
        m_shown.clear();
        emit candidateChanged(std::nullopt);
    }
    m_add->setEnabled(!m_shown.empty() && m_adding.refusal.isEmpty());
}

void GearSuggestionPanel::selectionChanged()
{
    const QList<QTableWidgetItem *> selected = m_candidates->selectedItems();
    // No selection becomes the index just past the end, so the one bounds check below covers both
    // that case and a row that no longer has a candidate.
    const auto row = selected.isEmpty() ? m_shown.size() : std::size_t(selected.front()->row());
    emit candidateChanged(row < m_shown.size() ? std::optional(m_shown[row].combination)
                                               : std::nullopt);
}

void GearSuggestionPanel::suggestClicked()
{
    const std::optional<chart::ToothRange> range = readRange();
    if (!range)
        return;
    // The request keeps the range, while its gears are those of the list as add last left it.
    m_request.teeth = chart::offeredTeeth(*range, m_request.lathe);
    showFound(nullptr);
    // searchEnded turns the button on again. Until then no second search can replace m_progress or
    // the flag of the running one.
    m_suggest->setEnabled(false);
    const std::size_t count = gearCount();
    if (count == 1) {
        m_scoring.setFuture(chart::startScoring(m_request, m_team));
        openProgress(shown(kScoring), m_scoring);
        return;
    }
    // Each search gets a fresh flag, as the last one may still be set from a cancelled search.
    m_combiningCancelled = std::make_shared<std::atomic<bool>>(false);
    m_combining.setFuture(startTogether(m_request, count, m_team, m_combiningCancelled));
    openProgress(shown(kCombining), m_combining);
    // openProgress already cancels the future; the flag is what findTogether and combiningFinished
    // look at. The lambda holds its own share of the flag, so it stays tied to this search.
    connect(m_progress, &QProgressDialog::canceled, this,
            [flag = m_combiningCancelled] { *flag = true; });
}

// Serves both watchers, whose result types differ. The search is already running here, but the
// watcher reports through the event loop, so its finishing slot finds m_progress set.
template <typename Watcher>
void GearSuggestionPanel::openProgress(const QString &text, Watcher &search)
{
    m_progress = new QProgressDialog(text, shown(kCancel), 0, search.progressMaximum(), this);
    m_progress->setObjectName(QStringLiteral("progress"));
    m_progress->setWindowModality(Qt::WindowModal);
    // Without this the dialog would reset and hide on reaching its maximum, before the finishing
    // slot has run.
    m_progress->setAutoReset(false);
    // A search that ends within 300 ms should not flash a dialog.
    m_progress->setMinimumDuration(300);
    m_progress->setValue(0);
    connect(&search, &Watcher::progressRangeChanged, m_progress, &QProgressDialog::setRange);
    connect(&search, &Watcher::progressValueChanged, m_progress, &QProgressDialog::setValue);
    connect(m_progress, &QProgressDialog::canceled, &search, &Watcher::cancel);
}

void GearSuggestionPanel::searchEnded()
{
    // Deleted later and not at once, because a modal progress dialog handles events inside
    // setValue, and the end of the search may arrive in there.
    m_progress->deleteLater();
    m_progress = nullptr;
    m_suggest->setEnabled(true);
}

void GearSuggestionPanel::scoringFinished()
{
    searchEnded();
    // Results that came in before the cancelling are dropped, since a ranking of only some
    // candidates could miss the best.
    if (m_scoring.isCanceled()) {
        showFound(m_cancelled);
        return;
    }
    std::vector<FoundCombination> ranked;
    for (const chart::Placement &p : chart::rankCandidates(m_scoring.future().results()))
        ranked.push_back(asCombination(p));
    showCandidates(std::move(ranked));
}

void GearSuggestionPanel::combiningFinished()
{
    searchEnded();
    // A cancelled search yields no combinations, so without the flag it would look like one that
    // found nothing.
    if (*m_combiningCancelled) {
        showFound(m_cancelled);
        return;
    }
    const QList<FoundCombination> found = m_combining.future().results();
    showCandidates({found.begin(), found.end()});
}

void GearSuggestionPanel::showCandidates(std::vector<FoundCombination> ranked)
{
    // Cuts the list to ten and never pads it: 25 finds become 10, and 3 stay 3.
    ranked.resize(std::min<std::size_t>(kShownCandidates, ranked.size()));
    m_shown = std::move(ranked);
    // All finds of one search have the same number of gears, so the first tells for the rest.
    const bool together = !m_shown.empty() && m_shown.front().combination.teeth.size() > 1;
    // WithoutEach is the last column, so its index is also the number of columns before it.
    m_candidates->setColumnCount(together ? SuggestionColumn::Count
                                          : SuggestionColumn::WithoutEach);
    m_candidates->setHorizontalHeaderLabels(suggestionHeadings());
    m_candidates->setRowCount(static_cast<int>(m_shown.size()));
    showCandidateTexts();
    // Has to follow the filling of m_shown, by which it decides on the Add button. It also hides
    // the score line, which belongs above the table and is shown again next.
    showFound(m_candidates);
    m_score->show();
    // Makes the best candidate the current row, which addClicked reads.
    m_candidates->selectRow(0);
    m_candidates->resizeColumnsToContents();
    // A long list of threads wraps in the room left, rather than behind a scroll bar.
    m_candidates->horizontalHeader()->setSectionResizeMode(SuggestionColumn::MadeExact,
                                                           QHeaderView::Stretch);
    // The row heights depend on the wrapping, so they are taken once the column widths are
    // settled.
    fitRows();
}

// The score line and the candidates' cells in the caption language.
void GearSuggestionPanel::showCandidateTexts()
{
    m_score->setText(scoreLine(m_before));
    for (int r = 0; r < static_cast<int>(m_shown.size()); ++r) {
        const FoundCombination &found = m_shown[static_cast<std::size_t>(r)];
        const QStringList cells =
            suggestionCells(found.combination, found.without, m_before, m_request);
        for (int c = 0; c < m_candidates->columnCount(); ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            const bool words = c == SuggestionColumn::Where || c == SuggestionColumn::MadeExact ||
                               c == SuggestionColumn::WithoutEach;
            item->setTextAlignment((words ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
            item->setToolTip(cells[c]);
            // The table owns the item and deletes the one it replaces, so this can run again on a
            // filled table.
            m_candidates->setItem(r, c, item);
        }
    }
}

// Tall enough for every row and its wrapped threads, so that none hides behind a scroll bar.
void GearSuggestionPanel::fitRows()
{
    m_candidates->resizeRowsToContents();
    // A header of 24 pixels, a frame of 1 and three rows of 20 give 24 + 2 + 60 = 86.
    int height = m_candidates->horizontalHeader()->height() + 2 * m_candidates->frameWidth();
    for (int r = 0; r < m_candidates->rowCount(); ++r)
        height += m_candidates->rowHeight(r);
    m_candidates->setFixedHeight(height);
}

// Opened without an event loop of its own, so that a test can answer it.
void GearSuggestionPanel::addClicked()
{
    // With no current row, -1 becomes 0, the best candidate. m_shown is not empty while Add is on.
    const auto row = static_cast<std::size_t>(std::max(0, m_candidates->currentRow()));
    // A copy, as m_shown may be cleared or replaced before the question is answered. The button's
    // lambda captures it too, so the gears added are the ones the question named.
    const chart::Combination candidate = m_shown.at(row).combination;
    const QString question =
        candidate.teeth.size() == 1
            ? shown(kAddQuestion)
                  .arg(results::formatNumber(candidate.teeth[0]), placementWords(candidate))
            : shown(kAddTogetherQuestion).arg(gearsInBoxes(candidate));
    QMessageBox *box =
        window_shared::plainMessage(QMessageBox::Question, QStringLiteral("addGear"), shown(kAdd),
                                    question, QMessageBox::NoButton, this);
    QPushButton *addButton = box->addButton(shown(kAddButton), QMessageBox::AcceptRole);
    addButton->setObjectName(QStringLiteral("add"));
    QPushButton *cancelButton = box->addButton(shown(kCancel), QMessageBox::RejectRole);
    cancelButton->setObjectName(QStringLiteral("cancel"));
    box->setDefaultButton(addButton);
    connect(addButton, &QPushButton::clicked, this, [this, candidate] { add(candidate); });
    box->open();
}

// A question asked before the list stopped taking gears adds nothing when answered after.
void GearSuggestionPanel::add(const chart::Combination &candidate)
{
    if (!m_adding.refusal.isEmpty())
        return;
    // A box returned means that its content no longer matched and no gear went in, so the request
    // stays as it is and no signal follows.
    if (const std::optional<std::size_t> taken = m_adding.add(candidate)) {
        sayNoRoom(*taken);
        return;
    }
    // The next search starts from the list with the new gears. The score to compare with is not
    // changed here; it comes through showListScore.
    m_request.gears = chart::withCombination(m_request.gears, candidate);
    emit gearAdded(m_request.gears);
}

void GearSuggestionPanel::sayNoRoom(std::size_t box)
{
    // Boxes are numbered from 0 in the code and from 1 for the user: box 0 reads as 1.
    window_shared::plainMessage(QMessageBox::Warning, QStringLiteral("noRoom"), shown(kAdd),
                                shown(kNoRoom).arg(box + 1), QMessageBox::Ok, this)
        ->open();
}

void GearSuggestionPanel::refuseAdding(const QString &reason)
{
    // The stored reason outlasts this call: showFound keeps Add off after later searches, and add
    // turns down a question still open.
    m_adding.refusal = reason;
    m_add->setEnabled(false);
    m_add->setToolTip(window_shared::plainTip(reason));
}

void GearSuggestionPanel::showListScore(const chart::ChartScore &before)
{
    // Later candidates are compared with this score. Showing only the score line then clears the
    // old candidates.
    m_before = before;
    showFound(m_score);
    m_score->setText(scoreLine(before));
}

} // namespace chart_dialog
