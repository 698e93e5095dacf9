// The one way the window's pages become a PDF file: A4, with margins wider than any printer's
// own, so that the file prints as it shows.
#pragma once

#include <QRectF>
#include <QString>

#include <functional>
#include <optional>

class QPainter;
class QPdfWriter;

namespace window_shared {

// Sets the page every saved PDF has.
void setUpPdfPage(QPdfWriter &pdf);

// Paints onto the painter's pages: page is the printable area, and newPage moves on to the next.
using PdfPainter = std::function<void(QPainter &painter, const QRectF &page,
                                      const std::function<void()> &newPage)>;

// Saves what paint draws as the PDF file at path through saveFile(); the reason it failed, if
// it did, as saveFile() gives it.
std::optional<QString> savePdfFile(const QString &path, const QString &title,
                                   const PdfPainter &paint);

} // namespace window_shared
