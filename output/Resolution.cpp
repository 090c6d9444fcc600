/*
 * Gives each export resolution its row of scale, margin and gaps, and turns a dpi number back into
 * a resolution.
 */
#include "output/Resolution.h"

namespace barwick {

// Scale, margin and both top gaps are the 300 dpi figures times scale / 4, e.g. 600 dpi margin 40
// × 8 / 4 = 80; the bottom gaps at 900 and 1200 run larger.
ResolutionRow RowFor(Resolution resolution) {
    switch (resolution) {
        case Resolution::Dpi1200:
            return {16, 160, 40, 20, 60};
        case Resolution::Dpi900:
            // The bottom gap here is deliberately 40, not 30: pictures made before keep their
            // size.
            return {12, 120, 30, 15, 40};
        case Resolution::Dpi600:
            return {8, 80, 20, 10, 20};
        case Resolution::Dpi300:
            break;
    }
    // Dpi300 breaks out to this shared return, which also serves any value outside the four
    // enumerators.
    return {4, 40, 10, 5, 10};
}

std::optional<Resolution> ResolutionFromDpi(int dpi) {
    switch (dpi) {
        case 300:
            return Resolution::Dpi300;
        case 600:
            return Resolution::Dpi600;
        case 900:
            return Resolution::Dpi900;
        case 1200:
            return Resolution::Dpi1200;
        default:
            return std::nullopt;
    }
}

}  // namespace barwick
