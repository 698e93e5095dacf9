#include "window_shared/plain_text.h"

#include <QTextDocument>

namespace window_shared {

QMessageBox *plainMessage(QMessageBox::Icon icon, const QString &name, const QString &title,
                          const QString &text, QMessageBox::StandardButtons buttons,
                          QWidget *parent)
{
    auto *box = new QMessageBox(icon, title, text, buttons, parent);
    box->setObjectName(name);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    return box;
}

// A tooltip has no text format of its own: what Qt would read as markup goes as markup that
// shows the text.
QString plainTip(const QString &text)
{
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text) : text;
}

} // namespace window_shared
