// The pitches last calculated, kept in the preferences, never in the gear-set file, and offered
// with their unit in a list under the pitch box that opens only when asked for.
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

    // The list opens on the Down key in pitchBox or a click on opener, which stands under the
    // box; choosing a pitch there puts it in the box and checks metric or perInch, its unit.
    PitchHistory(settings::Preferences &preferences, QLineEdit &pitchBox, QAbstractButton &opener,
                 QAbstractButton &metric, QAbstractButton &perInch);

    // The pitch goes first; the same pitch in the same unit further down goes.
    void remember(const QString &pitch, bool metric);
    void retranslate();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showEntries();
    void openList();
    bool listEvent(QEvent *event);
    void chosen(const QModelIndex &index);

    settings::Preferences &m_preferences;
    QLineEdit &m_pitchBox;
    QAbstractButton &m_opener;
    QAbstractButton &m_metric;
    QAbstractButton &m_perInch;
    QStandardItemModel m_entries;
    QCompleter *m_completer = nullptr;
};

} // namespace main_window
