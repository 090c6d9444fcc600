#include "output/print/SampleLayout.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace barwick {

namespace {

constexpr int kReferencePoints = 12;  // the printer font the grid is measured in
constexpr int kFirstSampleRow = 13;

// Rounded a * b / c with a 64-bit product, halves away from zero.
int MulDiv(int a, int b, int c) {
    return int(std::llround(double(std::int64_t(a) * b) / c));
}

// N x 1.2 truncated, with 1.2 as the nearest double (just below 1.2) and the product kept
// exact: a multiple of 5 then gives one pixel less than 1.2 x N, as the page always had.
int LineHeight(int n) {
    constexpr long double kFactor = 1.2;  // the double, widened exactly
    static_assert(sizeof(long double) > sizeof(double), "the product needs extended precision");
    return int(std::trunc(static_cast<long double>(n) * kFactor));
}

int RowStep(SizeLetter letter) {
    switch (letter) {
        case SizeLetter::E:
            return 3;
        case SizeLetter::F:
            return 4;
        default:
            return 2;
    }
}

}  // namespace

int FontHeight(int points, int dpiY) {
    return std::abs(MulDiv(points, dpiY, 72));
}

SampleLayout LayOutSamplePage(int dpiX, int dpiY, SizeLetter letter) {
    SampleLayout layout;
    layout.n = FontHeight(kReferencePoints, dpiY);
    layout.u = std::abs(dpiX) / 10;
    layout.l = LineHeight(layout.n);
    int row = kFirstSampleRow;
    for (int k = 0; k < kSampleCount; ++k) {
        layout.sampleRows[std::size_t(k)] = row;
        row += k / 2 + RowStep(letter);
    }
    return layout;
}

}  // namespace barwick
