#pragma once
// One row per size button: its caption, the two texts beside it, and the template it opens.
#include <array>

namespace barwick {

struct LabelRow {
    const char* caption;
    const char* perSheet;
    const char* stockNumber;
    const char* templateFile;
};

inline constexpr std::array<LabelRow, 9> kLabelTable = {{
    {"1.75 x 0.50", "80", "5167", "lb167.rtf"},
    {"1.75 x 1.25", "32", "6570", "lb570.rtf"},
    {"2.625 x 1.00", "30", "5160", "lb060.rtf"},
    {"4.00 x 1.00", "20", "5161", "lb161.rtf"},
    {"4.00 x 1.33", "14", "5162", "lb162.rtf"},
    {"4.00 x 1.50", "12", "5197", "lb197.rtf"},
    {"4.00 x 2.00", "10", "5163", "lb163.rtf"},
    {"4.00 x 3.33", "6", "5164", "lb164.rtf"},
    {"Custom", "User defined", "---", "custom.rtf"},
}};

}  // namespace barwick
