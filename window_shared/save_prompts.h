// The two questions every save of the window's dialogs asks the user: which file, and, when
// it fails, why it was not saved.
#pragma once

#include <QLabel>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace window_shared {

// Opened without an event loop of its own, so that a test can choose the file; it offers
// suggestedName, and save runs with the path chosen.
void askForFileToSave(QWidget *parent, const QString &name, const QString &filter,
                      const QString &suffix, const QString &suggestedName,
                      const std::function<void(const QString &)> &save);

// A message named "fileFault" that names the file and the reason.
void sayFileNotSaved(QWidget *parent, const QString &path, const QString &reason);

// The line of a dialog that names the file it last saved, in the caption language; hidden until
// a save succeeds. Its room is kept from the start, one line high, so that nothing under the
// pointer moves when it shows; a long name is cut at the window's edge rather than widen it.
class SavedFileLine : public QLabel
{
public:
    explicit SavedFileLine(QWidget *parent);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // A save's outcome: the line names the file saved, or hides while a message over its
    // window says why the file was not saved.
    void showOutcome(const QString &path, const std::optional<QString> &fault);

protected:
    void changeEvent(QEvent *event) override;

private:
    void showSaved(const QString &path);

    QString m_path;
};

} // namespace window_shared
