#include "main_window/pitch_history.h"

#include "results/wording.h"
#include "settings/preferences.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>

namespace main_window {

namespace {

using results::Wording;

constexpr Wording kMillimetres{QT_TRANSLATE_NOOP("gearcalc", "%1 mm")};
constexpr Wording kPerInch{QT_TRANSLATE_NOOP("gearcalc", "%1 TPI")};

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
        const QString tag = line.section(QLatin1Char(' '), 0, 0);
        const QString pitch = line.section(QLatin1Char(' '), 1).trimmed();
        if ((tag == kMetricTag || tag == kPerInchTag) && !pitch.isEmpty())
            entries << Entry{pitch, tag == kMetricTag};
    }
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
                           QAbstractButton &metric, QAbstractButton &perInch)
    : QObject(&pitchBox), m_preferences(preferences), m_metric(metric), m_perInch(perInch)
{
    m_completer = new QCompleter(&m_entries, this);
    m_completer->setObjectName(QStringLiteral("recentPitches"));
    m_completer->setCompletionRole(kPitchRole);
    pitchBox.setCompleter(m_completer);
    connect(m_completer, qOverload<const QModelIndex &>(&QCompleter::activated), this,
            &PitchHistory::chosen);
    showEntries();
}

void PitchHistory::remember(const QString &pitch, bool metric)
{
    const Entry latest{pitch.trimmed(), metric};
    QList<Entry> entries{latest};
    for (const Entry &e : readEntries(m_preferences.text(settings::Preference::RecentPitches)))
        if (e.pitch != latest.pitch || e.metric != latest.metric)
            entries << e;
    m_preferences.setText(settings::Preference::RecentPitches, storedText(entries.mid(0, kKept)));
    showEntries();
}

void PitchHistory::retranslate()
{
    showEntries();
}

void PitchHistory::showEntries()
{
    m_entries.clear();
    for (const Entry &e : readEntries(m_preferences.text(settings::Preference::RecentPitches))) {
        auto *item = new QStandardItem(shown(e.metric ? kMillimetres : kPerInch).arg(e.pitch));
        item->setData(e.pitch, kPitchRole);
        item->setData(e.metric, kMetricRole);
        m_entries.appendRow(item);
    }
}

// The index is the completer's own model's, which filters m_entries.
void PitchHistory::chosen(const QModelIndex &index)
{
    (index.data(kMetricRole).toBool() ? m_metric : m_perInch).click();
}

} // namespace main_window
