#pragma once
// Reading printed PDF pages back with poppler's tools: the words and where they stand, the
// fonts, and the page as a picture.
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QString>
#include <vector>

namespace barwick::test {

struct PdfWord {
    QString text;
    QPointF topLeft;  // in points from the page's top-left corner
};

// The words of the first page as pdftotext -bbox finds them.
std::vector<PdfWord> PdfWords(const QString& pdf);

// The word with this text nearest to where it is expected, or none within tolerance points.
const PdfWord* WordNear(const std::vector<PdfWord>& words, const QString& text, QPointF expected,
                        double tolerance);

// The words whose tops lie within a point of y, left to right, joined by spaces.
QString LineAt(const std::vector<PdfWord>& words, double y);

// pdffonts's listing: one line per font, name first, with its embedded flag.
QString PdfFonts(const QString& pdf);

// An area of the first page, in pixels at dpi, rasterised by pdftoppm.
QImage RasterisePdf(const QString& pdf, int dpi, const QRect& area);

// A whole page (from 1), in grey at dpi, rasterised by pdftoppm.
QImage RasterisePdfPage(const QString& pdf, int dpi, int page);

// The number of pages as pdfinfo reports it.
int PdfPageCount(const QString& pdf);

}  // namespace barwick::test
