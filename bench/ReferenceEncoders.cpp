/*
 * Encodes the picture with libpng and ImageMagick and only counts the output: libpng writes
 * through a callback that adds up bytes, and ImageMagick writes into an in-memory blob whose
 * length is taken.
 */
#include "bench/ReferenceEncoders.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>

namespace barwick::bench {

namespace {

// Nothing is kept; each chunk libpng hands over only adds its size to the counter behind the io
// pointer.
void CountBytes(png_structp png, png_bytep, png_size_t size) {
    *static_cast<std::size_t*>(png_get_io_ptr(png)) += size;
}

void NoFlush(png_structp) {}

}  // namespace

// libpng takes the rows as they lie in memory (blue, green, red, unused) and drops the filler
// itself, so neither side pays for a conversion the other skips.
std::size_t EncodeWithLibpng(const QImage& image) {
    std::size_t bytes = 0;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng jumps back here on any error, and the function then reports 0 bytes.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return 0;
    }
    png_set_write_fn(png, &bytes, CountBytes, NoFlush);
    png_set_IHDR(png, info, png_uint_32(image.width()), png_uint_32(image.height()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_compression_level(png, 7);
    png_set_compression_strategy(png, Z_DEFAULT_STRATEGY);  // as our writer
    png_set_compression_buffer_size(png, 65535);
    png_write_info(png, info);
    // Set after the header, these tell libpng the input rows are four bytes per pixel in memory
    // order, while the file stays 8-bit RGB.
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int y = 0; y < image.height(); ++y)
        png_write_row(png, const_cast<png_bytep>(image.constScanLine(y)));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

Magick::Image ImportIntoMagick(const QImage& image) {
    // In ImageMagick's map "P" is a pad byte, so the unused fourth byte is skipped.
    return Magick::Image(size_t(image.width()), size_t(image.height()), "BGRP", Magick::CharPixel,
                         image.constBits());
}

std::size_t EncodeWithMagickGif(Magick::Image& image) {
    Magick::Blob blob;
    image.magick("GIF");
    image.write(&blob);
    return blob.length();
}

}  // namespace barwick::bench
