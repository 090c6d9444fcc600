#pragma once
// The program's version text, shown after a "V" in the About window.
namespace barwick {

inline constexpr char kVersionText[] = "6.0";

}  // namespace barwick
