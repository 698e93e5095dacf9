/*
 * Writes A4 pages through saveFile(): a painter is opened on a PDF writer over the device, and the
 * caller's function draws.
 */
#include "window_shared/pdf_file.h"

#include "window_shared/saved_file.h"

#include <QPainter>
#include <QPdfWriter>

namespace window_shared {

void setUpPdfPage(QPdfWriter &pdf)
{
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
}

std::optional<QString> savePdfFile(const QString &path, const QString &title,
                                   const PdfPainter &paint)
{
    return saveFile(path, QIODevice::WriteOnly, [&](QIODevice &device) {
        QPdfWriter pdf(&device);
        setUpPdfPage(pdf);
        pdf.setTitle(title);
        QPainter painter;
        if (!painter.begin(&pdf))
            return false;
        // The origin is the corner inside the margins, in the writer's own pixels.
        paint(painter, QRectF(0, 0, pdf.width(), pdf.height()), [&pdf] { pdf.newPage(); });
        // Ended by hand so that a failure to finish reaches saveFile().
        return painter.end();
    });
}

} // namespace window_shared
