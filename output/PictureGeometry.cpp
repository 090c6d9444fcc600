/*
 * Turns a resolution row, a point size and the measured text cell into the picture's size and the
 * text's place in it, in 64-bit arithmetic so that the size check sees the true figures before
 * they narrow to int.
 */
#include "output/PictureGeometry.h"

#include <cmath>

#include "output/PictureLimits.h"

namespace barwick {

// Point size 11 at scale 3 gives 33 points, or 16 for size A.
qint64 BarCodePoints(int pointSize, const ResolutionRow& row, bool sizeA) {
    const qint64 points = qint64{pointSize} * row.scale;
    return sizeA ? points / 2 : points;
}

qint64 FontPixelSize(qint64 points, double logicalDpi) {
    return std::llround(static_cast<double>(points) * logicalDpi / 72.0);
}

PictureLayout LayoutPicture(const ResolutionRow& row, TextCell cell, bool sizeA) {
    // A cell 40 pixels high is lifted by 10, which also takes 10 off the height.
    const int lift = sizeA ? cell.height / 4 : 0;
    const int topGap = sizeA ? row.topGapA : row.topGap;
    const qint64 width = qint64{cell.width} + 3 * qint64{row.margin};
    const qint64 height = qint64{topGap} + cell.height + row.bottomGap - lift;
    CheckPictureSize(width, height);
    return {QSize(static_cast<int>(width), static_cast<int>(height)),
            QPoint(row.margin, topGap - lift)};
}

}  // namespace barwick
