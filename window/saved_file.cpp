/*
 * Writes a file through QSaveFile, so the old content stays until the new one is complete. save
 * takes a SaveTarget through open, write, flush and commit, stops at the first failure and returns
 * its error text; an empty result means success. saveFile runs the same steps for a path.
 */
#include "window/saved_file.h"

#include <QSaveFile>

namespace window {

namespace {

class SavedFile : public SaveTarget
{
public:
    explicit SavedFile(const QString &path) : m_file(path) {}

    bool open(QIODevice::OpenMode mode) override { return m_file.open(mode); }
    QIODevice &device() override { return m_file; }
    bool flush() override { return m_file.flush(); }
    bool commit() override { return m_file.commit(); }
    QString errorString() const override { return m_file.errorString(); }

private:
    QSaveFile m_file;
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
    // Putting the new file in place of the old one can itself fail, after all the content was
    // written.
    if (!target.commit())
        return target.errorString();
    return std::nullopt;
}

std::optional<QString> saveFile(const QString &path, QIODevice::OpenMode mode,
                                const ContentWriter &write)
{
    const std::unique_ptr<SaveTarget> target = fileAt(path);
    return save(*target, mode, write);
}

} // namespace window
