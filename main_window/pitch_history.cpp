#include "main_window/pitch_history.h"

#include "results/pitch_names.h"
#include "results/thread_lead.h"
#include "results/wording.h"
#include "settings/preferences.h"
#include "window_shared/popup_passing.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace main_window {

namespace {

using results::Wording;

constexpr Wording kOpenerName{QT_TRANSLATE_NOOP("gearcalc", "Recent pitches")};
constexpr Wording kOpenerTip{
    QT_TRANSLATE_NOOP("gearcalc", "The last pitches calculated; the Down key in the pitch box "
                                  "opens them too.")};

// These tags are the stored form, as in "tpi 16", and are not translated; with other tags
// readEntries would skip the lines already saved.
const QString kMetricTag = QStringLiteral("mm");
const QString kPerInchTag = QStringLiteral("tpi");
// The popup shows the display text; the box gets the pitch alone.
constexpr int kPitchRole = Qt::UserRole;
constexpr int kMetricRole = Qt::UserRole + 1;

struct Entry
{
    QString pitch;
    bool metric = true;
};

QList<Entry> readEntries(const QString &stored)
{
    QList<Entry> entries;
    for (const QString &line : stored.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // "tpi 16" splits at its first space into the tag "tpi" and the pitch "16".
        const QString tag = line.section(QLatin1Char(' '), 0, 0);
        const QString pitch = line.section(QLatin1Char(' '), 1).trimmed();
        if ((tag == kMetricTag || tag == kPerInchTag) && !pitch.isEmpty())
            entries << Entry{pitch, tag == kMetricTag};
    }
    // The cut comes after the filtering, so lines that were skipped use up no places.
    return entries.mid(0, PitchHistory::kKept);
}

QString storedText(const QList<Entry> &entries)
{
    QStringList lines;
    for (const Entry &e : entries)
        lines << (e.metric ? kMetricTag : kPerInchTag) + QLatin1Char(' ') + e.pitch;
    return lines.join(QLatin1Char('\n'));
}

} // namespace

PitchHistory::PitchHistory(settings::Preferences &preferences, QLineEdit &pitchBox,
                           QAbstractButton &opener, QAbstractButton &metric,
                           QAbstractButton &perInch)
    : QObject(&pitchBox), m_preferences(preferences), m_pitchBox(pitchBox), m_opener(opener),
      m_metric(metric), m_perInch(perInch)
{
    // The box's own completer would open the list at each key typed, over the next click's way.
    m_completer = new QCompleter(&m_entries, this);
    m_completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    m_completer->setMaxVisibleItems(kKept);
    m_completer->setWidget(&pitchBox);
    QAbstractItemView *list = m_completer->popup();
    list->setObjectName(QStringLiteral("Recent_pitches_list"));
    // After the completer's own watchers, so that these see the list's events first.
    window_shared::passOnOutsideClicks(*list);
    list->installEventFilter(this);
    pitchBox.installEventFilter(this);
    // The box keeps the focus, and with it the keys that move in the list.
    opener.setFocusPolicy(Qt::NoFocus);
    connect(&opener, &QAbstractButton::clicked, this, &PitchHistory::openList);
    connect(&pitchBox, &QLineEdit::textEdited, list, &QWidget::hide);
    connect(m_completer, qOverload<const QModelIndex &>(&QCompleter::activated), this,
            &PitchHistory::chosen);
    showEntries();
}

void PitchHistory::remember(const QString &pitch, bool metric)
{
    // A name as the standard writes it, however it was typed: "m8" and "M8" are one thread.
    const results::PitchText read = results::readPitchText(pitch);
    const Entry latest{read.name.found() ? results::threadName(*read.name.threads.front())
                                         : pitch.trimmed(),
                       metric};
    QList<Entry> entries{latest};
    for (const Entry &e : readEntries(m_preferences.text(settings::Preference::RecentPitches)))
        if (e.pitch != latest.pitch || e.metric != latest.metric)
            entries << e;
    m_preferences.setText(settings::Preference::RecentPitches, storedText(entries.mid(0, kKept)));
    showEntries();
}

void PitchHistory::retranslate()
{
    // The caption, an arrow, says nothing to assistive tools.
    m_opener.setAccessibleName(shown(kOpenerName));
    m_opener.setToolTip(shown(kOpenerTip));
    showEntries();
}

bool PitchHistory::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_completer->popup())
        return listEvent(event);
    if (watched == &m_pitchBox && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Down && m_entries.rowCount() > 0) {
        openList();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// A click on the opener closes the list, as one on a closed list's opener opens it. Return on
// a pitch only chooses it; with none chosen it calculates, as in the box.
bool PitchHistory::listEvent(QEvent *event)
{
    QAbstractItemView *list = m_completer->popup();
    if (event->type() == QEvent::MouseButtonPress) {
        const QPoint global = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        if (!m_opener.rect().contains(m_opener.mapFromGlobal(global)))
            return false;
        list->hide();
        return true;
    }
    if (event->type() != QEvent::KeyPress || !list->currentIndex().isValid())
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    list->hide();
    chosen(list->currentIndex());
    return true;
}

// Under the box and its opener, in the window's type, wide enough for the longest pitch.
void PitchHistory::openList()
{
    QAbstractItemView *list = m_completer->popup();
    // Whole: the box's type as it inherits it tells nothing of its own, and would set nothing.
    QFont type = m_pitchBox.font();
    type.setResolveMask(QFont::AllPropertiesResolved);
    list->setFont(type);
    list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth());
    const QRect opener(m_pitchBox.mapFromGlobal(m_opener.mapToGlobal(QPoint(0, 0))),
                       m_opener.size());
    m_pitchBox.setFocus(Qt::OtherFocusReason);
    // The list starts under the rectangle's last row, which is the opener's own.
    m_completer->complete((m_pitchBox.rect() | opener).adjusted(0, 0, 0, 1));
    list->setCurrentIndex({});
}

void PitchHistory::showEntries()
{
    m_entries.clear();
    for (const Entry &e : readEntries(m_preferences.text(settings::Preference::RecentPitches))) {
        auto *item = new QStandardItem(results::pitchInWords(e.pitch, e.metric));
        item->setData(e.pitch, kPitchRole);
        item->setData(e.metric, kMetricRole);
        m_entries.appendRow(item);
    }
    m_opener.setEnabled(m_entries.rowCount() > 0);
}

// The index is the completer's own model's, which filters m_entries.
void PitchHistory::chosen(const QModelIndex &index)
{
    m_pitchBox.setText(index.data(kPitchRole).toString());
    (index.data(kMetricRole).toBool() ? m_metric : m_perInch).click();
}

} // namespace main_window
