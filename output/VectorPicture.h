#pragma once
// The bar code as vectors: exact bars from the fonts' own pattern and geometry tables, without
// the fonts' bar-width reduction, and the human-readable line as outlines. Its size, margins
// and gaps are those of the bitmap export, measured in points.
#include <QPainterPath>
#include <QRectF>
#include <QSizeF>
#include <vector>

#include "output/ExportSource.h"

namespace barwick {

// Lengths in points, y down from the picture's top-left corner. Black on a white background
// that fills the whole size.
struct VectorPicture {
    QSizeF size;
    std::vector<QRectF> bars;
    QPainterPath text;  // empty for bars only
};

// The same picture at any resolution: the point size alone sets its size. Throws Error for a
// point size that is not a whole number, a picture too small or too large, a family that is
// not one of the bar code fonts and a character without a bar pattern.
VectorPicture DrawVectorBarCode(const ExportSource& source);

}  // namespace barwick
