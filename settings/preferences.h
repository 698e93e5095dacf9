// The window's own choices that outlive a session apart from the gear-set file: the lathe's
// geometry on the train card and the zoom.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <memory>

class QSettings;

namespace settings {

enum class Preference {
    CardModule,
    CardDistance,
    CardSlotMin,
    CardSlotMax,
    CardLength,
    Zoom,
};

// Each preference is held as the text it was typed or written as, empty until set; its user
// reads it. Without a file they last for the session only, as a test wants.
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

signals:
    void changed(settings::Preference preference);

private:
    std::unique_ptr<QSettings> m_file;
    QHash<Preference, QString> m_texts;
};

} // namespace settings
