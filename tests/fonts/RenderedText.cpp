/*
 * Draws text into a white RGB32 image exactly as wide as the text's advance and as tall as ascent
 * plus descent, with the baseline at the ascent, and finds the bands of rows that hold ink.
 * InstalledFont records a missing or substituted family with EXPECT rather than stopping, so the
 * test still gets a font and goes on. InkRowRuns scans the rows top to bottom and joins
 * neighbouring inked rows into one run.
 */
#include "tests/fonts/RenderedText.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

namespace barwick::test {
namespace {

// Pixels are read as QRgb, so the image must be 32-bit, as RenderText makes it; any pixel whose
// grey is below 255, anti-aliased edges included, counts as ink.
bool RowHasInk(const QImage& image, int y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
        if (qGray(row[x]) != 255) return true;
    return false;
}

}  // namespace

QFont InstalledFont(const QString& family, int pixelSize) {
    EXPECT_TRUE(QFontDatabase::families().contains(family)) << family.toStdString();
    QFont font(family);
    font.setPixelSize(pixelSize);
    EXPECT_EQ(QFontInfo(font).family(), family) << "fontconfig substituted another family";
    return font;
}

QImage RenderText(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(text), metrics.ascent() + metrics.descent(),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(0, metrics.ascent(), text);
    return image;
}

std::vector<RowRun> InkRowRuns(const QImage& image) {
    std::vector<RowRun> runs;
    for (int y = 0; y < image.height(); ++y) {
        if (!RowHasInk(image, y)) continue;
        // A row extends the last run only when it directly follows it, so a blank row starts a new
        // run: ink on rows 2 to 5 and on row 8 gives {2,5} and {8,8}.
        if (!runs.empty() && runs.back().last == y - 1)
            runs.back().last = y;
        else
            runs.push_back({y, y});
    }
    return runs;
}

}  // namespace barwick::test
