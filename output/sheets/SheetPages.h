#pragma once
// The sheets drawn at the stock's geometry on a printer or into a PDF file.
#include <QString>

class QPagedPaintDevice;
class QPainter;

namespace barwick {

struct SheetLayout;

// US Letter, portrait, the whole paper drawable: the label geometry counts from its corner.
void SetSheetPaper(QPagedPaintDevice& device);

// Every page, with a painter already begun on the device.
void DrawSheetPages(QPainter& painter, QPagedPaintDevice& device, const SheetLayout& layout);

// The sheets as a PDF file, its fonts embedded, written safely: on failure the old file stays.
// Throws Error.
void WriteSheetPdf(const QString& path, const SheetLayout& layout);

}  // namespace barwick
