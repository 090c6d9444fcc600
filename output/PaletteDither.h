#pragma once
// Maps rows of a picture to palette indices with Floyd-Steinberg error diffusion. Keeps only
// the error terms of the current and the next row.
#include <QRgb>
#include <vector>

namespace barwick {

class PaletteDither {
  public:
    PaletteDither(std::vector<QRgb> palette, int width);

    // Writes one palette index per pixel of row; rows must come top to bottom.
    void MapRow(const QRgb* row, uchar* indices);

  private:
    static constexpr int kCells = 1 << 18;  // 6 bits of each channel

    int Nearest(int red, int green, int blue);
    int NearestToCell(int cell) const;

    std::vector<QRgb> palette_;
    std::vector<qint16> cellIndex_;  // palette index per 6-bit cell, -1 until first needed
    int width_;
    // Sixteenths of the error still to add to each channel of each pixel, with one spare
    // pixel at either end so that the edges need no tests.
    std::vector<int> current_, next_;
};

}  // namespace barwick
