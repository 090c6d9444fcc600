/*
 * Draws every choice from the provider in a fixed order: width, height, then the palette when
 * exact, then the pixels row by row.
 */
#include "tests/fuzz/FuzzPicture.h"

#include <vector>

namespace barwick::fuzz {
namespace {

QRgb GridColour(FuzzedDataProvider& input) {
    // Clearing the low two bits and setting bit 1 puts each channel in the middle of its
    // four-value cell: 0x57 becomes 0x56.
    const auto channel = [&] { return (input.ConsumeIntegral<uint8_t>() & 0xfc) | 2; };
    return qRgb(channel(), channel(), channel());
}

}  // namespace

QImage FuzzPicture(FuzzedDataProvider& input, bool exactColours) {
    const int width = input.ConsumeIntegralInRange(1, 48);
    const int height = input.ConsumeIntegralInRange(1, 48);
    std::vector<QRgb> colours;
    if (exactColours) {
        colours.resize(input.ConsumeIntegralInRange<size_t>(1, 256));
        for (QRgb& colour : colours) colour = GridColour(input);
    }
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // RGB32 expects an opaque top byte, so the fuzzed word gets alpha 0xff; in exact mode
            // each pixel is a palette index.
            row[x] = exactColours
                         ? colours[input.ConsumeIntegralInRange<size_t>(0, colours.size() - 1)]
                         : 0xff000000 | input.ConsumeIntegral<uint32_t>();
        }
    }
    return image;
}

}  // namespace barwick::fuzz
