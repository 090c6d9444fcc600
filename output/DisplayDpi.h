#pragma once
// The display's logical resolution, which scales the export's drawing.

namespace barwick {

// A standard display's logical resolution.
constexpr double kStandardDisplayDpi = 96;

// The primary screen's logical dots per inch; a standard display's 96 when there is no screen
// at all (every monitor unplugged, say).
double DisplayLogicalDpi();

}  // namespace barwick
