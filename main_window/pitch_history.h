// The pitches last calculated, offered with their unit as completions in the pitch box and kept
// in the preferences, never in the gear-set file.
#pragma once

#include <QObject>
#include <QStandardItemModel>
#include <QString>

class QAbstractButton;
class QCompleter;
class QLineEdit;

namespace settings {
class Preferences;
}

namespace main_window {

class PitchHistory : public QObject
{
    Q_OBJECT

public:
    static constexpr int kKept = 10;

    // Choosing a completion in pitchBox checks metric or perInch, the pitch's unit.
    PitchHistory(settings::Preferences &preferences, QLineEdit &pitchBox, QAbstractButton &metric,
                 QAbstractButton &perInch);

    // The pitch goes first; the same pitch in the same unit further down goes.
    void remember(const QString &pitch, bool metric);
    void retranslate();

private:
    void showEntries();
    void chosen(const QModelIndex &index);

    settings::Preferences &m_preferences;
    QAbstractButton &m_metric;
    QAbstractButton &m_perInch;
    QStandardItemModel m_entries;
    QCompleter *m_completer = nullptr;
};

} // namespace main_window
