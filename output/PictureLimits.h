#pragma once
// The largest picture the export makes. Every check runs before anything is allocated, so a
// huge point size gives a clear message instead of an attempt to take gigabytes.
#include <QtGlobal>

namespace barwick {

// JPEG cannot go beyond this on a side and GIF stores 16-bit sides, so every format fits.
constexpr qint64 kMaxPictureSide = 65500;
// 512 MiB of 32-bit pixels.
constexpr qint64 kMaxPicturePixels = qint64{1} << 27;

// Throws Error unless the font's character height lies between 1 and kMaxPictureSide.
void CheckFontPixelSize(qint64 pixels);

// Throws Error unless the text (length characters at pixels per em) can be measured safely.
void CheckTextExtent(qint64 pixels, qint64 length);

// Throws Error unless width x height is a picture the writers can hold and store.
void CheckPictureSize(qint64 width, qint64 height);

// The largest vector picture, in points: 200 inches a side, the largest page PDF readers show.
constexpr double kMaxVectorSide = 14400;

// Throws Error unless the font is more than 0 points high.
void CheckVectorFontSize(double points);

// Throws Error unless neither side in points is beyond kMaxVectorSide.
void CheckVectorPictureSize(double width, double height);

}  // namespace barwick
