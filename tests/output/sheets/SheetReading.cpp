/*
 * Cuts every label out of each page of a sheet PDF and reads it. ReadSheetLabels rasterises each
 * page in grey at dpi, cuts the rectangle that LabelPixels derives from the stock's margins and
 * pitch, and decodes only labels in which Inked finds a dark pixel; blank labels get empty
 * Readings.
 */
#include "tests/output/sheets/SheetReading.h"

#include <QImage>
#include <cmath>

#include "tests/output/print/PdfReading.h"

namespace barwick::test {

namespace {

// Reads one byte per pixel, which is why the page is converted to Grayscale8 first; any pixel
// below 128 counts as ink.
bool Inked(const QImage& grey) {
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* row = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x)
            if (row[x] < 128) return true;
    }
    return false;
}

QRect LabelPixels(const LabelStock& stock, int onSheet, int dpi) {
    const double left = stock.left + (onSheet % stock.columns) * stock.across;
    const double top = stock.top + (onSheet / stock.columns) * stock.down;
    const auto px = [dpi](double inches) { return int(std::lround(inches * dpi)); };
    // Both corners are rounded to pixels and the bottom-right corner is made inclusive with -1; a
    // 0.5 in left edge at 300 dpi starts at pixel 150.
    return QRect(QPoint(px(left), px(top)),
                 QPoint(px(left + stock.width) - 1, px(top + stock.height) - 1));
}

}  // namespace

std::vector<LabelContent> ReadSheetLabels(const QString& pdf, const LabelStock& stock, int dpi) {
    std::vector<LabelContent> labels;
    for (int page = 1; page <= PdfPageCount(pdf); ++page) {
        const QImage sheet =
            RasterisePdfPage(pdf, dpi, page).convertToFormat(QImage::Format_Grayscale8);
        for (int n = 0; n < stock.labelsPerSheet(); ++n) {
            const QImage label = sheet.copy(LabelPixels(stock, n, dpi));
            const bool inked = Inked(label);
            labels.push_back({inked, inked ? ReadCodabar(label) : Readings{}});
        }
    }
    return labels;
}

}  // namespace barwick::test
