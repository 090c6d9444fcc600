#pragma once
// The four picture encoders. Each takes a Format_RGB32 picture and streams it to out row by
// row: none keeps a second full copy of the picture. Each stops at the first write the device
// refuses and throws Error with the device's errorString().
#include <QIODevice>
#include <QImage>

namespace barwick {

// Windows bitmap: "BM" header, 40-byte information header, uncompressed, 32 bits per pixel.
void WriteBmp(const QImage& image, QIODevice& out);

// One image, octree palette of at most 256 colours, Floyd-Steinberg dithering, LZW.
void WriteGif(const QImage& image, QIODevice& out);

// Colour type 2 at 8 bits, Sub filter on every row, zlib level 7, IHDR, IDAT and IEND only.
void WritePng(const QImage& image, QIODevice& out);

// Baseline colour JFIF through libjpeg, its defaults at quality 90. Throws Error when libjpeg
// refuses.
void WriteJpeg(const QImage& image, QIODevice& out);

}  // namespace barwick
