#pragma once
// The four export resolutions and the scale and gaps each one draws with.
#include <optional>

namespace barwick {

enum class Resolution { Dpi300, Dpi600, Dpi900, Dpi1200 };

struct ResolutionRow {
    int scale;      // f: the point size is multiplied by it
    int margin;     // m: left margin; the right margin is twice as wide
    int topGap;     // t for size letters B to F
    int topGapA;    // t for size letter A
    int bottomGap;  // b
};

ResolutionRow RowFor(Resolution resolution);

// 300, 600, 900 or 1200; anything else has no row.
std::optional<Resolution> ResolutionFromDpi(int dpi);

}  // namespace barwick
