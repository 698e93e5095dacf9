// Every file the window and its dialogs save goes through one function, so that a save that
// fails at any step says why and leaves a file already there as it was.
#pragma once

#include <QIODevice>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace window_shared {

// The file a save writes, its steps apart so that a test can make any one of them fail.
class SaveTarget
{
public:
    virtual ~SaveTarget() = default;
    virtual bool open(QIODevice::OpenMode mode) = 0;
    virtual QIODevice &device() = 0;
    virtual bool flush() = 0;
    // Puts the written file in place of the old one, or leaves the old one as it was.
    virtual bool commit() = 0;
    virtual QString errorString() const = 0;
};

// The target that saves at path through QSaveFile.
std::unique_ptr<SaveTarget> fileAt(const QString &path);

// Writes the content; false when it could not, the device's error string then saying why.
using ContentWriter = std::function<bool(QIODevice &device)>;

// Opens, writes, flushes and commits, and returns the reason of the first step that failed, or
// nothing once the file is in place.
std::optional<QString> save(SaveTarget &target, QIODevice::OpenMode mode,
                            const ContentWriter &write);
// The same at path, which must be a plain file, a link to one, or nothing yet: a named pipe, a
// device or a socket would be replaced by a plain file, and is refused in the caption language.
std::optional<QString> saveFile(const QString &path, QIODevice::OpenMode mode,
                                const ContentWriter &write);

} // namespace window_shared
