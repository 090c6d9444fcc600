#pragma once
// One row per size button: its caption, the two texts beside it, and the template it opens.
#include <array>

#include "output/labels/LabelStocks.h"

namespace barwick {

struct LabelRow {
    const char* caption;
    const char* perSheet;
    const char* stockNumber;
    const char* templateFile;
};

namespace detail {
// The stocks' rows, then the user's own template.
constexpr std::array<LabelRow, kLabelStocks.size() + 1> LabelRows() {
    std::array<LabelRow, kLabelStocks.size() + 1> rows{};
    for (std::size_t i = 0; i < kLabelStocks.size(); ++i) {
        const LabelStock& stock = kLabelStocks[i];
        rows[i] = {stock.caption, stock.perSheet, stock.stockNumber, stock.templateFile};
    }
    rows.back() = {"Custom", "User defined", "---", "custom.rtf"};
    return rows;
}
}  // namespace detail

inline constexpr std::array<LabelRow, kLabelStocks.size() + 1> kLabelTable = detail::LabelRows();

}  // namespace barwick
