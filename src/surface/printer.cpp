/*
 * Puts one image on a page, on the default printer or, when there is none, into a new PDF file;
 * both paths share one routine that scales the image to the page.
 */
#include "printer.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// The name is relative; printPdfPage makes it absolute against the working directory.
QString nextPdfName()
{
    for (int n = 1;; ++n) { // ends at the first name no file has
        const QString name = QStringLiteral("print%1.pdf").arg(n);
        if (!QFileInfo::exists(name))
            return name;
    }
}

bool paint(QPrinter& printer, const QImage& page)
{
    QPainter p;
    if (!p.begin(&printer))
        return false;
    const QRect area = p.viewport();
    // Fits the image inside the printable area without distortion: an 800×600 image on a 4000×6000
    // area becomes 4000×3000, drawn from the area's top-left corner.
    const QSize size = page.size().scaled(area.size(), Qt::KeepAspectRatio);
    p.setViewport(area.x(), area.y(), size.width(), size.height());
    p.setWindow(page.rect());
    p.drawImage(0, 0, page);
    return p.end();
}

} // namespace

bool printPage(const QImage& page, QString* pdfFile)
{
    // Cleared first, so a page sent to a real printer leaves pdfFile empty.
    if (pdfFile)
        pdfFile->clear();
    const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
    if (!printerInfo.isNull()) {
        QPrinter printer(printerInfo, QPrinter::HighResolution);
        // Landscape only when wider than tall; a square image prints portrait.
        printer.setPageOrientation(page.width() > page.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
        return paint(printer, page);
    }
    const QString written = printPdfPage(page);
    if (pdfFile)
        *pdfFile = written;
    return !written.isEmpty();
}

QString printPdfPage(const QImage& page)
{
    const QString name = QDir::current().absoluteFilePath(nextPdfName());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(name);
    printer.setPageOrientation(page.width() > page.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    // A painter that ended without error but left no file still counts as failure.
    if (!paint(printer, page) || !QFileInfo::exists(name))
        return QString();
    return name;
}
