#pragma once
// The same picture through established libraries, for comparison: libpng with our PNG
// settings and ImageMagick's GIF path. The encoders return the encoded size in bytes.
#include <Magick++.h>

#include <QImage>
#include <cstddef>

namespace barwick::bench {

std::size_t EncodeWithLibpng(const QImage& image);

// ImageMagick keeps its own copy of the pixels; making it is not part of the GIF writing.
Magick::Image ImportIntoMagick(const QImage& image);

// ImageMagick's own quantisation, dithering and LZW, with its defaults.
std::size_t EncodeWithMagickGif(Magick::Image& image);

}  // namespace barwick::bench
