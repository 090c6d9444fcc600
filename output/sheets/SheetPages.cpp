/*
 * Draws a sheet layout on a paged device, a printer or a PDF writer. SetSheetPaper puts the origin
 * at the paper's corner, so label rectangles in inches turn into device units by the device's dpi
 * alone. DrawSheetPages then walks the codes in one font, adding pages as their page numbers rise.
 */
#include "output/sheets/SheetPages.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include "encoding/Error.h"
#include "output/sheets/SheetLayout.h"
#include "settings/SafeFile.h"

namespace barwick {

namespace {

// At 1200 units an inch, the smallest narrow module of 0.0075 in spans 9 units.
constexpr int kPdfDpi = 1200;

QRectF DeviceRect(const QRectF& inches, const QPaintDevice& device) {
    const double x = device.logicalDpiX();
    const double y = device.logicalDpiY();
    return {inches.x() * x, inches.y() * y, inches.width() * x, inches.height() * y};
}

// The code's ink centred in the label.
void DrawCode(QPainter& painter, const QString& code, const QRectF& label) {
    // The tight box is measured from the baseline origin where drawText starts, so moving the
    // origin by the box's centre centres the ink itself, with side bearings left out.
    const QRectF ink = QFontMetricsF(painter.font(), painter.device()).tightBoundingRect(code);
    painter.drawText(label.center() - ink.center(), code);
}

}  // namespace

void SetSheetPaper(QPagedPaintDevice& device) {
    QPageLayout paper(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF());
    paper.setMode(QPageLayout::FullPageMode);
    device.setPageLayout(paper);
}

void DrawSheetPages(QPainter& painter, QPagedPaintDevice& device, const SheetLayout& layout) {
    QFont font(layout.family);
    font.setPointSize(layout.points);
    font.setHintingPreference(QFont::PreferNoHinting);
    painter.setFont(font);
    painter.setPen(Qt::black);
    int page = 0;
    for (int n = 0; n < layout.codes.size(); ++n) {
        // Pages only move forward: a code whose page is no higher than the current one adds none.
        for (; page < layout.PageOf(n); ++page) device.newPage();
        DrawCode(painter, layout.codes[n], DeviceRect(layout.LabelRect(n), device));
    }
}

void WriteSheetPdf(const QString& path, const SheetLayout& layout) {
    SafeFile file(path);
    {
        // The writer and painter end inside this block, so the PDF is complete in the file before
        // Commit; an Error from begin leaves without Commit.
        QPdfWriter writer(&file);
        writer.setResolution(kPdfDpi);
        writer.setTitle(QString("Label stock %1: %2 labels")
                            .arg(layout.stock.stockNumber)
                            .arg(layout.codes.size()));
        SetSheetPaper(writer);
        QPainter painter;
        if (!painter.begin(&writer)) throw Error(file.errorString());
        DrawSheetPages(painter, writer, layout);
        painter.end();
    }
    file.Commit();
}

}  // namespace barwick
