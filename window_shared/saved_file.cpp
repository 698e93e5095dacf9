#include "window_shared/saved_file.h"

#include "results/file_fault_words.h"
#include "results/wording.h"
#include "storage/file_reach.h"

#include <QBuffer>
#include <QSaveFile>

namespace window_shared {

namespace {

// What is written waits in memory, and flush() hands it to the file write by write: a write
// that a full disk cuts short reports no error, only the next one says why.
class SavedFile : public SaveTarget
{
public:
    explicit SavedFile(const QString &path) : m_file(path) {}

    bool open(QIODevice::OpenMode mode) override
    {
        return m_file.open(mode | QIODevice::Unbuffered) && m_content.open(QIODevice::WriteOnly);
    }
    QIODevice &device() override { return m_content; }
    bool flush() override
    {
        const QByteArray &content = m_content.data();
        for (qint64 done = 0; done < content.size();) {
            const qint64 written = m_file.write(content.constData() + done, content.size() - done);
            if (written <= 0)
                return false;
            done += written;
        }
        return m_file.flush();
    }
    bool commit() override { return m_file.commit(); }
    QString errorString() const override { return m_file.errorString(); }

private:
    QSaveFile m_file;
    QBuffer m_content;
};

} // namespace

std::unique_ptr<SaveTarget> fileAt(const QString &path)
{
    return std::make_unique<SavedFile>(path);
}

std::optional<QString> save(SaveTarget &target, QIODevice::OpenMode mode,
                            const ContentWriter &write)
{
    if (!target.open(mode))
        return target.errorString();
    // No commit after a failed step: the partial file is dropped, and the old one stays.
    if (!write(target.device()) || !target.flush())
        return target.errorString();
    if (!target.commit())
        return target.errorString();
    return std::nullopt;
}

std::optional<QString> saveFile(const QString &path, QIODevice::OpenMode mode,
                                const ContentWriter &write)
{
    using Kind = storage::DatabaseFault::Kind;
    const std::optional<storage::DatabaseFault> reach = storage::findFile(path);
    if (reach && (reach->kind == Kind::NotAFile || reach->kind == Kind::FolderInPlace ||
                  reach->kind == Kind::BrokenLink))
        return results::fileFaultReason(shown(results::fileFaultWording(reach->kind)), *reach);
    const std::unique_ptr<SaveTarget> target = fileAt(path);
    return save(*target, mode, write);
}

} // namespace window_shared
