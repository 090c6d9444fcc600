#pragma once
// One label stock: a US Letter sheet of equal labels in columns and rows. Figures in inches.
// The table of stocks (LabelStocks.h) is generated from templates/label_stocks.tsv.

namespace barwick {

struct LabelStock {
    const char* stockNumber;
    const char* templateFile;
    const char* caption;   // the label window's text for it
    const char* perSheet;  // columns x rows, as the label window shows it
    double width;
    double height;
    int columns;
    int rows;
    double left;  // the first label's top-left corner
    double top;
    double across;  // from one label to the next in a row
    double down;    // from one row to the next

    constexpr int labelsPerSheet() const { return columns * rows; }
};

// %1 the template's file name, %2 the data folder.
inline constexpr const char* kStockTemplateMissing =
    "The label template %1 is missing from the folder\n%2\nPlease re-install this product.";

}  // namespace barwick
