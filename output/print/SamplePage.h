#pragma once
// The sample page: a header with the maker's lines, the data line, and the bar code at six
// point sizes, each text placed by its top-left corner on the grid of SampleLayout.
#include <QPoint>
#include <QString>
#include <vector>

#include "encoding/FontFamily.h"

class QPainter;

namespace barwick {

// What the page shows, as the main window holds it when the user asks for the page.
struct SamplePageContent {
    QString data;                       // the data field's text, for the data line
    QString sample;                     // the sample view's text, set in the bar code font
    QString barCodeFamily;              // of the ticked font type and size letter
    SizeLetter letter = SizeLetter::D;  // sets the spacing of the samples
};

struct PlacedText {
    QString family;
    int points = 0;
    QPoint topLeft;  // in device pixels from the top-left corner of the printable area
    QString text;

    bool operator==(const PlacedText&) const = default;
};

// The page's texts in drawing order, at the given device resolution.
std::vector<PlacedText> SamplePageTexts(const SamplePageContent& content, int dpiX, int dpiY);

// Draws the page with a painter already begun on the printer's device.
void DrawSamplePage(QPainter& painter, const SamplePageContent& content);

}  // namespace barwick
