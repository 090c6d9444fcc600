#pragma once
// The picture of the bar code: the trimmed bar code string drawn black on white in the bar
// code font, scaled to the resolution, with the margins and gaps of that resolution.
#include <QImage>

#include "output/ExportSource.h"
#include "output/Resolution.h"

namespace barwick {

// The drawn text: the bar code string without its leading blanks and control characters.
QString DrawnText(const QString& barText);

// logicalDpi is L, the display's logical resolution (96 on a standard display). Throws Error
// for a point size that is not a whole number and for a picture too large to create; both are
// found before anything large is allocated.
QImage DrawBarCode(const ExportSource& source, Resolution resolution, double logicalDpi);

}  // namespace barwick
