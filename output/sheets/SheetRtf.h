#pragma once
// The filled sheets as RTF: the stock's label template with the codes in its label cells, in
// the bar code font, the template's table once per sheet with a page break between.
#include <QByteArray>
#include <QString>

namespace barwick {

struct SheetLayout;

// Throws Error when the template does not lay out the stock's labels as its table.
QByteArray FillTemplate(const QByteArray& templateRtf, const SheetLayout& layout);

// The first name "lb167-sheet-N.rtf" (N from 1) that is not taken in the folder.
QString NewSheetFileName(const QString& folder, const SheetLayout& layout);

// Fills the stock's template from templateFolder and writes the result safely to target,
// which must not be a label template there (the stocks' or the user's own custom.rtf).
// Throws Error.
void WriteSheetRtf(const QString& templateFolder, const QString& target, const SheetLayout& layout);

}  // namespace barwick
