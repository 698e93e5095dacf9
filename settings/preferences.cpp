#include "settings/preferences.h"

#include "storage/file_reach.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <array>

namespace settings {

namespace {

using Kind = storage::DatabaseFault::Kind;

constexpr std::array kEveryPreference{
    Preference::CardModule,    Preference::CardDistance, Preference::CardSlotMin,
    Preference::CardSlotMax,   Preference::CardLength,   Preference::Zoom,
    Preference::RecentPitches,
};
static_assert(kEveryPreference.size() == std::size_t(Preference::RecentPitches) + 1);

// Once kept, now ignored: a number of starts carried into the next day changed its leads unseen.
constexpr const char *kRetiredKeys[] = {"calculation/starts"};

bool isOurGroup(const QString &group)
{
    for (Preference preference : kEveryPreference) {
        if (preferenceKey(preference).startsWith(group + u'/'))
            return true;
    }
    return false;
}

bool isOurKey(const QString &key)
{
    for (Preference preference : kEveryPreference) {
        if (preferenceKey(preference) == key)
            return true;
    }
    return std::any_of(std::begin(kRetiredKeys), std::end(kRetiredKeys),
                       [&key](const char *retired) { return key == QLatin1String(retired); });
}

// Whether every line is one that we write: blank, one of our groups, or one of our keys in its
// group. QSettings keeps no comment and rewrites every line it reads, so any other line would be
// dropped or changed by our next save.
bool holdsOnlyOurLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true; // the reading that follows says why
    QString group;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty())
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            group = line.mid(1, line.size() - 2);
            if (!isOurGroup(group))
                return false;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0 || !isOurKey(group + u'/' + line.left(equals).trimmed()))
            return false;
    }
    return true;
}

} // namespace

QString preferenceKey(Preference preference)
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
    case Preference::RecentPitches:
        return QStringLiteral("calculation/recentPitches");
    }
    return {};
}

Preferences::Preferences(const QString &filePath, QObject *parent) : QObject(parent)
{
    if (!filePath.isEmpty())
        m_notKept = openFile(filePath);
}

Preferences::~Preferences() = default;

QString Preferences::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/gears.conf");
}

std::optional<storage::DatabaseFault> Preferences::openFile(const QString &path)
{
    // Opening a named pipe would wait for a writer, and hold the start for good.
    if (auto reach = storage::findFile(path); reach && reach->kind != Kind::NoFile)
        return reach;
    auto file = std::make_unique<QSettings>(path, QSettings::IniFormat);
    std::optional<storage::DatabaseFault> refusal;
    if (file->status() == QSettings::AccessError)
        refusal = storage::DatabaseFault{Kind::Unreadable, path, {}};
    else if (file->status() == QSettings::FormatError || !holdsOnlyOurLines(path))
        refusal = storage::DatabaseFault{Kind::ForeignContent, path, {}};
    else
        refusal = storage::findWriteRefusal(path);
    if (refusal) {
        keepInMemory(*file);
        return refusal;
    }
    for (const char *key : kRetiredKeys)
        file->remove(QLatin1String(key));
    m_file = std::move(file);
    return std::nullopt;
}

void Preferences::keepInMemory(const QSettings &file)
{
    for (Preference preference : kEveryPreference) {
        const QString text = file.value(preferenceKey(preference)).toString();
        if (!text.isEmpty())
            m_texts.insert(preference, text);
    }
}

QString Preferences::text(Preference preference) const
{
    if (m_file)
        return m_file->value(preferenceKey(preference)).toString();
    return m_texts.value(preference);
}

void Preferences::setText(Preference preference, const QString &text)
{
    if (this->text(preference) == text)
        return;
    if (m_file) {
        m_file->setValue(preferenceKey(preference), text);
        // Written at once, so that a save that fails is said while the change is on view.
        m_file->sync();
        if (m_file->status() != QSettings::NoError) {
            stopKeeping();
            m_texts.insert(preference, text);
        }
    } else {
        m_texts.insert(preference, text);
    }
    emit changed(preference);
}

void Preferences::remove(Preference preference)
{
    if (!m_file) {
        if (m_texts.remove(preference))
            emit changed(preference);
        return;
    }
    if (!m_file->contains(preferenceKey(preference)))
        return;
    m_file->remove(preferenceKey(preference));
    m_file->sync();
    if (m_file->status() != QSettings::NoError)
        stopKeeping();
    m_texts.remove(preference);
    emit changed(preference);
}

// The texts stay as this session set them; the file keeps what it held.
void Preferences::stopKeeping()
{
    const QString path = m_file->fileName();
    storage::DatabaseFault fault = storage::findWriteRefusal(path).value_or(
        storage::DatabaseFault{Kind::SaveFailed, path, {}});
    if (fault.kind == Kind::SaveFailed && storage::isDiskFull(path))
        fault.kind = Kind::DiskFull;
    keepInMemory(*m_file);
    m_file.reset();
    m_notKept = fault;
    emit keepingStopped(fault);
}

} // namespace settings
