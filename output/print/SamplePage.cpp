/*
 * Builds the sample page as a list of placed texts on a grid worked out from the resolution, then
 * draws that list with a painter. SamplePageTexts takes the resolution as plain numbers, so the
 * layout can be computed without any device. DrawSamplePage feeds it the painter device's logical
 * DPI and draws the texts in list order.
 */
#include "output/print/SamplePage.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

#include "output/print/SampleLayout.h"
#include "shell/Maker.h"

namespace barwick {

namespace {

constexpr int kTextColumn = 5;     // half an inch
constexpr int kSampleColumn = 15;  // an inch and a half

}  // namespace

std::vector<PlacedText> SamplePageTexts(const SamplePageContent& content, int dpiX, int dpiY) {
    const SampleLayout layout = LayOutSamplePage(dpiX, dpiY, content.letter);
    const auto arial = [&](int points, int row, const QString& text) {
        return PlacedText{"Arial", points, layout.At(kTextColumn, row), text};
    };
    std::vector<PlacedText> texts = {
        arial(24, 2, kMakerName),
        arial(14, 4, kMakerPostalAddress),
        arial(12, 5, kMakerTelephoneAndFax),
        arial(12, 6, kMakerWebAddress),
        arial(12, 11, "Codabar data: " + content.data),
    };
    // Each sample takes its row from the layout and yields two texts: a 10-point Arial caption in
    // the text column, and the sample in the bar code family at SamplePoints(k) in the sample
    // column.
    for (int k = 0; k < kSampleCount; ++k) {
        const int points = SamplePoints(k);
        const int row = layout.sampleRows[std::size_t(k)];
        texts.push_back(arial(10, row, QString::asprintf("%d points:", points)));
        texts.push_back(
            {content.barCodeFamily, points, layout.At(kSampleColumn, row), content.sample});
    }
    return texts;
}

void DrawSamplePage(QPainter& painter, const SamplePageContent& content) {
    const QPaintDevice& device = *painter.device();
    for (const PlacedText& placed :
         SamplePageTexts(content, device.logicalDpiX(), device.logicalDpiY())) {
        QFont font(placed.family);
        font.setPointSize(placed.points);
        painter.setFont(font);
        // Texts are placed by their top-left corner, but drawText takes a baseline point, so the
        // current font's ascent is added to move the text down to its corner.
        painter.drawText(placed.topLeft + QPoint(0, painter.fontMetrics().ascent()), placed.text);
    }
}

}  // namespace barwick
