#pragma once
// Where the sample page puts its texts, in printer device pixels: a grid of rows of the line
// height L and columns of a tenth of an inch, derived from the printer's resolution so that
// the page has the same size on paper at any resolution.
#include <QPoint>
#include <array>

#include "encoding/FontFamily.h"

namespace barwick {

inline constexpr int kSampleCount = 6;

struct SampleLayout {
    int n = 0;  // height of a 12-point font
    int u = 0;  // column unit, a tenth of an inch
    int l = 0;  // line height
    std::array<int, kSampleCount> sampleRows{};

    // The top-left corner of a text at column (in units of U) and row.
    QPoint At(int column, int row) const { return {column * u, row * l}; }
};

// The height of a font of the given points at a vertical resolution, rounded to the nearest
// pixel as the printer reports it.
int FontHeight(int points, int dpiY);

SampleLayout LayOutSamplePage(int dpiX, int dpiY, SizeLetter letter);

// Point size of sample k, 16 to 36 in steps of 4.
constexpr int SamplePoints(int k) {
    return 16 + 4 * k;
}

}  // namespace barwick
