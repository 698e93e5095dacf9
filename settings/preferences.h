// The window's own choices that outlive a session apart from the gear-set file: the zoom and
// the pitches last calculated, and the lathe's geometry that the train card once kept here.
#pragma once

#include "storage/database_fault.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QSettings;

namespace settings {

enum class Preference {
    // Read once, to move into the lathe of the set on view, then removed.
    CardModule,
    CardDistance,
    CardSlotMin,
    CardSlotMax,
    CardLength,
    Zoom,
    RecentPitches, // the pitches last calculated, one a line, as "mm 1.25" or "tpi 11"; the last
};

// The key that the file keeps the preference under, as "card/module".
QString preferenceKey(Preference preference);

// Each preference is held as the text it was typed or written as, empty until set; its user
// reads it. Without a file they last for the session only, as a test wants. So they do too
// when the file cannot be kept: anything but a plain file there is never opened, and a file
// with lines we did not write is read but never written, as a save would drop those lines.
class Preferences : public QObject
{
    Q_OBJECT

public:
    explicit Preferences(const QString &filePath = {}, QObject *parent = nullptr);
    ~Preferences() override;

    // The user's own file, in the configuration folder.
    static QString defaultPath();

    QString text(Preference preference) const;
    void setText(Preference preference, const QString &text);
    // Gone from the file, as if never set.
    void remove(Preference preference);

    // Why the file given keeps nothing of this session, found at the start or at a failed save;
    // empty while it keeps the preferences.
    const std::optional<storage::DatabaseFault> &notKeptReason() const { return m_notKept; }

signals:
    void changed(settings::Preference preference);
    // A save failed: from now on the preferences last for the session only. Said once.
    void keepingStopped(const storage::DatabaseFault &fault);

private:
    std::optional<storage::DatabaseFault> openFile(const QString &path);
    void keepInMemory(const QSettings &file);
    void stopKeeping();

    std::unique_ptr<QSettings> m_file;
    QHash<Preference, QString> m_texts;
    std::optional<storage::DatabaseFault> m_notKept;
};

} // namespace settings
