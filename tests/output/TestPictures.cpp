/*
 * Builds the fixed pictures the writer tests share: Paint fills a Format_RGB32 image row by row
 * from a colour function, and each picture records whether its colours fit a GIF palette exactly.
 * The noise comes from a generator with a fixed seed, so every call returns the same pixels.
 */
#include "tests/output/TestPictures.h"

#include <functional>
#include <random>

namespace barwick::test {

namespace {

QImage Paint(int width, int height, const std::function<QRgb(int, int)>& colourAt) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, colourAt(x, y));
    return image;
}

// 256 colours, no two in the same 6-bit cell, none on a cell boundary.
QRgb PaletteColour(int i) {
    // Red steps by 32 over i % 8, green by 32 over the next three bits of i, and blue by 64 over i
    // / 64. For example, i = 9 gives (35, 37, 7).
    return qRgb((i % 8) * 32 + 3, (i / 8 % 8) * 32 + 5, (i / 64) * 64 + 7);
}

}  // namespace

std::vector<TestPicture> TestPictures() {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> anyColour(0, 255);
    return {
        {"plain", Paint(5, 3, [](int, int) { return qRgb(255, 255, 255); }), true},
        {"stripes", Paint(97, 13, [](int x, int) { return x % 3 ? 0xff000000 : 0xffffffff; }),
         true},
        {"blocks",
         Paint(61, 37, [](int x, int y) { return PaletteColour((x / 4 + y / 3 * 16) % 200); }),
         true},
        {"noise", Paint(300, 300, [&](int, int) { return PaletteColour(anyColour(random)); }),
         true},
        {"gradient",
         Paint(300, 200,
               [](int x, int y) { return qRgb(x * 255 / 299, y * 255 / 199, (x + y) % 256); }),
         false},
    };
}

}  // namespace barwick::test
