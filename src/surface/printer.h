#pragma once

#include <QImage>
#include <QString>

// Prints one page on the default printer, the image scaled to fit. Without a printer the page
// is written as the next free "printN.pdf" in the working directory, whose name goes to pdfFile.
bool printPage(const QImage& page, QString* pdfFile);

// Writes one page as the next free "printN.pdf" in the working directory: its full path, or an
// empty text when the file could not be written.
QString printPdfPage(const QImage& page);
