#pragma once
// Ink spread on paper, simulated on a rendered bar code: black on white, bars upright.
#include <QImage>

namespace barwick::test {

// Each bar made wider by `pixels` (narrower when negative), the spaces between as much
// narrower (wider); a fraction of a pixel shades the edge pixel as anti-aliasing would.
QImage WithPrintGain(const QImage& image, double pixels);

}  // namespace barwick::test
