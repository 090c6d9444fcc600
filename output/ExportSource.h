#pragma once
// What the export takes from the main window at the moment of Save As.
#include <QString>

namespace barwick {

struct ExportSource {
    QString barText;        // the bar code string field, as shown
    QString pointSizeText;  // the point size box's text, converted only when drawn
    bool sizeA = false;     // letter A halves the size and lifts the text
    QString family;         // the bar code font family for the current choices
};

}  // namespace barwick
