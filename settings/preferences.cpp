#include "settings/preferences.h"

#include <QSettings>
#include <QStandardPaths>

namespace settings {

namespace {

QString keyOf(Preference preference)
{
    switch (preference) {
    case Preference::CardModule:
        return QStringLiteral("card/module");
    case Preference::CardDistance:
        return QStringLiteral("card/distance");
    case Preference::CardSlotMin:
        return QStringLiteral("card/slotMin");
    case Preference::CardSlotMax:
        return QStringLiteral("card/slotMax");
    case Preference::CardLength:
        return QStringLiteral("card/length");
    case Preference::Zoom:
        return QStringLiteral("window/zoom");
    }
    return {};
}

// Once kept, now ignored: a number of starts carried into the next day changed its leads unseen.
constexpr const char *kRetiredKeys[] = {"calculation/starts"};

} // namespace

Preferences::Preferences(const QString &filePath, QObject *parent) : QObject(parent)
{
    if (filePath.isEmpty())
        return;
    m_file = std::make_unique<QSettings>(filePath, QSettings::IniFormat);
    for (const char *key : kRetiredKeys)
        if (m_file->contains(QLatin1String(key)))
            m_file->remove(QLatin1String(key));
}

Preferences::~Preferences() = default;

QString Preferences::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/gears.conf");
}

QString Preferences::text(Preference preference) const
{
    if (m_file)
        return m_file->value(keyOf(preference)).toString();
    return m_texts.value(preference);
}

void Preferences::setText(Preference preference, const QString &text)
{
    if (this->text(preference) == text)
        return;
    if (m_file)
        m_file->setValue(keyOf(preference), text);
    else
        m_texts.insert(preference, text);
    emit changed(preference);
}

} // namespace settings
