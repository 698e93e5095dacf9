/*
 * Asks where to save, reports a save that failed, and keeps a one-line label naming the last file
 * saved. Both dialogs are opened without waiting, so the calls return before the user answers.
 * showOutcome takes a finished save's result and either shows the line or hides it and calls
 * sayFileNotSaved.
 */
#include "window_shared/save_prompts.h"

#include "results/wording.h"
#include "window_shared/plain_text.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>

namespace window_shared {

namespace {

using results::Wording;

constexpr Wording kFileFaultTitle{QT_TRANSLATE_NOOP("gearcalc", "File not saved")};
constexpr Wording kFileFault{QT_TRANSLATE_NOOP("gearcalc", "%1 could not be written: %2")};
constexpr Wording kSaved{QT_TRANSLATE_NOOP("gearcalc", "Saved: %1")};

} // namespace

void askForFileToSave(QWidget *parent, const QString &name, const QString &filter,
                      const QString &suffix, const QString &suggestedName,
                      const std::function<void(const QString &)> &save)
{
    auto *dialog = new QFileDialog(parent, parent->windowTitle(), QString(), filter);
    dialog->setObjectName(name);
    // open() returns at once and no caller holds the dialog, so it has to delete itself.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(suffix);
    dialog->selectFile(suggestedName);
    // A cancelled dialog emits no fileSelected, so save never runs; with parent as context, it
    // cannot run after parent is destroyed either.
    QObject::connect(dialog, &QFileDialog::fileSelected, parent, save);
    dialog->open();
}

void sayFileNotSaved(QWidget *parent, const QString &path, const QString &reason)
{
    // Both values go in by one arg call, so a "%2" inside the path stays as it is instead of
    // taking the reason.
    plainMessage(QMessageBox::Warning, QStringLiteral("fileFault"), shown(kFileFaultTitle),
                 shown(kFileFault).arg(path, reason), QMessageBox::Ok, parent)
        ->open();
}

SavedFileLine::SavedFileLine(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("savedFile"));
    // A file's name may hold anything, markup too.
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    QSizePolicy keepsRoom(QSizePolicy::Ignored, QSizePolicy::Fixed);
    keepsRoom.setRetainSizeWhenHidden(true);
    setSizePolicy(keepsRoom);
    hide();
}

// QLabel's own hint follows the text; this one stays the same whether the line is empty or full.
QSize SavedFileLine::sizeHint() const
{
    return minimumSizeHint();
}

QSize SavedFileLine::minimumSizeHint() const
{
    const QMargins margins = contentsMargins();
    // With a font 16 high, no margin and contents margins of 2 above and below, the height is 16 +
    // 0 + 2 + 2 = 20.
    return {0, fontMetrics().height() + 2 * margin() + margins.top() + margins.bottom()};
}

void SavedFileLine::showOutcome(const QString &path, const std::optional<QString> &fault)
{
    if (!fault) {
        showSaved(path);
        return;
    }
    hide();
    sayFileNotSaved(window(), path, *fault);
}

void SavedFileLine::showSaved(const QString &path)
{
    // Kept as given, before the separators are made native, so that changeEvent can word the line
    // anew in another language.
    m_path = path;
    setText(shown(kSaved).arg(QDir::toNativeSeparators(path)));
    show();
}

void SavedFileLine::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && !m_path.isEmpty())
        showSaved(m_path);
    QLabel::changeEvent(event);
}

} // namespace window_shared
