/*
 * Maps rows of pixels to palette indices with Floyd–Steinberg error diffusion, from left to right.
 * Lookups go by cells of six bits per channel, and each cell caches the index nearest its centre,
 * so the palette is searched at most once per cell.
 */
#include "output/PaletteDither.h"

#include <algorithm>
#include <limits>

namespace barwick {

namespace {

// Keeps each channel's top six bits: red 200, green 100 and blue 3 give 50, 25 and 0, and so index
// 50<<12 | 25<<6 = 206400.
int Cell(int red, int green, int blue) {
    return (red >> 2) << 12 | (green >> 2) << 6 | blue >> 2;
}

int Distance(QRgb colour, int red, int green, int blue) {
    const int dr = qRed(colour) - red, dg = qGreen(colour) - green, db = qBlue(colour) - blue;
    return dr * dr + dg * dg + db * db;
}

}  // namespace

PaletteDither::PaletteDither(std::vector<QRgb> palette, int width)
    : palette_(std::move(palette)),
      cellIndex_(kCells, -1),
      width_(width),
      current_(3 * (size_t(width) + 2)),
      next_(3 * (size_t(width) + 2)) {
    // The octree's leaves are disjoint cubes of cells, so each cell holds at most one palette
    // colour; a colour in the palette then always maps to itself without error.
    for (size_t i = 0; i < palette_.size(); ++i) {
        const QRgb c = palette_[i];
        cellIndex_[Cell(qRed(c), qGreen(c), qBlue(c))] = qint16(i);
    }
}

int PaletteDither::NearestToCell(int cell) const {
    // Measures from the cell's centre, so component 50 becomes 50<<2|2 = 202, within the values
    // 200 to 203 it covers.
    const int red = (cell >> 12) << 2 | 2, green = ((cell >> 6) & 63) << 2 | 2,
              blue = (cell & 63) << 2 | 2;
    int best = 0, bestDistance = std::numeric_limits<int>::max();
    for (size_t i = 0; i < palette_.size(); ++i) {
        const int distance = Distance(palette_[i], red, green, blue);
        if (distance < bestDistance) {
            best = int(i);
            bestDistance = distance;
        }
    }
    return best;
}

int PaletteDither::Nearest(int red, int green, int blue) {
    const int cell = Cell(red, green, blue);
    qint16& index = cellIndex_[cell];
    // An entry of -1 marks a cell not yet searched; the index found is kept for every later pixel
    // in that cell.
    if (index < 0) index = qint16(NearestToCell(cell));
    return index;
}

void PaletteDither::MapRow(const QRgb* row, uchar* indices) {
    std::fill(next_.begin(), next_.end(), 0);
    for (int x = 0; x < width_; ++x) {
        // Each error row has one padding pixel at either end, so the x-1 and x+1 writes for edge
        // pixels stay inside it.
        int* here = &current_[3 * (size_t(x) + 1)];
        int* below = &next_[3 * (size_t(x) + 1)];
        // Errors are stored sixteen times over; adding 8 before the shift rounds them.
        const int wanted[3] = {std::clamp(qRed(row[x]) + ((here[0] + 8) >> 4), 0, 255),
                               std::clamp(qGreen(row[x]) + ((here[1] + 8) >> 4), 0, 255),
                               std::clamp(qBlue(row[x]) + ((here[2] + 8) >> 4), 0, 255)};
        const int index = Nearest(wanted[0], wanted[1], wanted[2]);
        indices[x] = uchar(index);
        const QRgb chosen = palette_[index];
        const int got[3] = {qRed(chosen), qGreen(chosen), qBlue(chosen)};
        for (int c = 0; c < 3; ++c) {
            const int error = wanted[c] - got[c];
            here[3 + c] += 7 * error;
            below[c - 3] += 3 * error;
            below[c] += 5 * error;
            below[c + 3] += error;
        }
    }
    // The row below becomes the next call's incoming errors, so rows must be passed from top to
    // bottom.
    current_.swap(next_);
}

}  // namespace barwick
