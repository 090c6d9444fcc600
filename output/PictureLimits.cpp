#include "output/PictureLimits.h"

#include <QString>

#include "encoding/Error.h"

namespace barwick {

namespace {

// Text measurement works in 26.6 fixed point; staying far below its range keeps the width
// exact for any glyph up to several ems wide.
constexpr qint64 kMaxTextEms = qint64{1} << 23;

[[noreturn]] void TooLarge(const QString& what, const char* choose = "point size or resolution") {
    throw Error(QString("The picture would be too large to create (%1); choose a smaller %2")
                    .arg(what, choose));
}

[[noreturn]] void TooSmall(const QString& font) {
    throw Error(
        QString("The point size is too small to draw a picture (a font %1 high)").arg(font));
}

}  // namespace

void CheckFontPixelSize(qint64 pixels) {
    if (pixels < 1) TooSmall(QString("%1 pixels").arg(pixels));
    if (pixels > kMaxPictureSide) TooLarge(QString("a font %1 pixels high").arg(pixels));
}

void CheckTextExtent(qint64 pixels, qint64 length) {
    if (pixels * length > kMaxTextEms)
        TooLarge(QString("%1 characters in a font %2 pixels high").arg(length).arg(pixels));
}

void CheckPictureSize(qint64 width, qint64 height) {
    if (width < 1 || height < 1 || width > kMaxPictureSide || height > kMaxPictureSide ||
        width * height > kMaxPicturePixels)
        TooLarge(QString("%1 x %2 pixels").arg(width).arg(height));
}

void CheckVectorFontSize(double points) {
    if (!(points > 0)) TooSmall(QString("%1 points").arg(points, 0, 'g', 10));
}

// The size of a vector does not depend on the resolution.
void CheckVectorPictureSize(double width, double height) {
    if (!(width <= kMaxVectorSide && height <= kMaxVectorSide))
        TooLarge(QString("%1 x %2 points").arg(width, 0, 'g', 10).arg(height, 0, 'g', 10),
                 "point size");
}

}  // namespace barwick
