#pragma once
// Where each code of a sheet goes and at what size: label after label, left to right and top
// to bottom, after the skipped labels of the first sheet, as many sheets (pages) as needed;
// each code centred in its label in one font and size for all.
#include <QRectF>
#include <QString>
#include <QStringList>

#include "output/labels/LabelStock.h"

namespace barwick {

// The narrowest bar that still scans once printed at 300 dpi, in inches. Measured on the print
// path with both decoders: every size letter of both types reads from about 0.0062 in (1.9
// pixels); a fifth more leaves room for print gain. The sheet tests read every letter at it.
inline constexpr double kSmallestNarrowModule = 0.0075;
// Clear space on each side of a code inside its label, in narrow modules.
inline constexpr int kQuietZoneModules = 10;

struct SheetFont {
    QString family;
    int points = 0;  // asked for; the layout may lower it
};

struct SheetLayout {
    LabelStock stock;
    int skip = 0;
    QStringList codes;
    QString family;
    int points = 0;  // the size used
    QString note;    // says so when the size was lowered to fit

    int pageCount() const;
    // The page (from 0) and the label's rectangle, in inches from the paper's top-left
    // corner, of the nth code.
    int PageOf(int n) const;
    QRectF LabelRect(int n) const;
};

// Throws Error when the codes do not fit the labels at any size that still scans, or when the
// size asked for is too small to scan.
SheetLayout LayOutSheet(const LabelStock& stock, int skip, const QStringList& codes,
                        const SheetFont& font);

// The smallest whole point size at which the family's narrow module still scans.
int SmallestScanningPoints(const QString& family);

// A stock by its number ("5161") or its template's name ("lb161.rtf" or "lb161").
const LabelStock* FindLabelStock(const QString& name);

}  // namespace barwick
