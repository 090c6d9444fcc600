#include "tests/fonts/PrintGain.h"

#include <algorithm>
#include <cmath>

namespace barwick::test {
namespace {

// How much of a pixel is ink: 0 white, 1 black; nothing beyond the picture's edges.
double Ink(const uchar* row, int width, int x) {
    return x < 0 || x >= width ? 0.0 : 1.0 - row[x] / 255.0;
}

}  // namespace

QImage WithPrintGain(const QImage& image, double pixels) {
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    QImage result = grey;
    const double shift = std::abs(pixels);
    const int whole = int(std::floor(shift));
    const double part = shift - whole;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* row = grey.constScanLine(y);
        uchar* out = result.scanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            // The picture moved right by `shift`, laid over (gain) or under (loss) itself:
            // every bar's right edge moves by that much, its left edge stays.
            const double moved = (1 - part) * Ink(row, grey.width(), x - whole) +
                                 part * Ink(row, grey.width(), x - whole - 1);
            const double here = Ink(row, grey.width(), x);
            const double ink = pixels > 0 ? std::max(here, moved) : std::min(here, moved);
            out[x] = uchar(std::lround(255 * (1 - ink)));
        }
    }
    return result;
}

}  // namespace barwick::test
