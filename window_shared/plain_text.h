// Texts that a user typed or the gear-set file holds, shown as written: Qt takes a text that
// looks like HTML for markup unless told otherwise.
#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace window_shared {

// A message named name that shows its text as written and deletes itself once closed. The
// caller adds its buttons and opens it without an event loop of its own, so that a test can
// read and answer it.
QMessageBox *plainMessage(QMessageBox::Icon icon, const QString &name, const QString &title,
                          const QString &text, QMessageBox::StandardButtons buttons,
                          QWidget *parent);

// A tooltip that shows text as written, where Qt would take it for markup.
QString plainTip(const QString &text);

} // namespace window_shared
