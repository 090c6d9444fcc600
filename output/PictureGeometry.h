#pragma once
// Where the bar code goes in the picture and how large the picture is. Pure arithmetic on the
// measured text cell, so it can be checked against fixed figures.
#include <QPoint>
#include <QSize>
#include <QtGlobal>

#include "output/Resolution.h"

namespace barwick {

// The text cell as measured in the bar code font: W and H in pixels.
struct TextCell {
    int width;
    int height;
};

struct PictureLayout {
    QSize size;
    QPoint textOrigin;  // top-left corner of the text cell; y is negative when letter A cuts it
};

// Point size x f, halved by whole-number division for size letter A.
qint64 BarCodePoints(int pointSize, const ResolutionRow& row, bool sizeA);

// The font's character height in pixels: points x L / 72, rounded to the nearest whole number.
qint64 FontPixelSize(qint64 points, double logicalDpi);

// Letter A lifts the text by a quarter of its cell. Throws Error when the picture would be
// larger than PictureLimits allow.
PictureLayout LayoutPicture(const ResolutionRow& row, TextCell cell, bool sizeA);

}  // namespace barwick
