#pragma once
// Reading filled label sheets back: every label of every page of a PDF, cropped at the
// stock's geometry and read by both decoders.
#include <QString>
#include <vector>

#include "output/labels/LabelStock.h"
#include "tests/support/BarCodeReadings.h"

namespace barwick::test {

struct LabelContent {
    bool inked = false;  // any dark pixel inside the label
    Readings readings;
    bool operator==(const LabelContent&) const = default;
};

// Label after label, left to right and top to bottom, page after page, rendered at dpi.
std::vector<LabelContent> ReadSheetLabels(const QString& pdf, const LabelStock& stock, int dpi);

}  // namespace barwick::test
