// The drawn bar code in the fonts built in this tree: the picture's size follows the measured
// text cell, the margins and gaps stay white, and bad point sizes are refused.
#include <gtest/gtest.h>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include "encoding/Error.h"
#include "encoding/FontFamily.h"
#include "output/BarCodePicture.h"
#include "output/RepeatedRows.h"
#include "tests/support/QtPrinting.h"

namespace barwick {
namespace {

// The logical resolution passed to every DrawBarCode call here; the pixelSize column below is
// worked out with the same 96 / 72, so the expected sizes match only while the two agree.
constexpr double kLogicalDpi = 96;

// The braces fill ExportSource's members in their declared order, so the arguments must keep the
// order text, point size text, size-A flag, family.
ExportSource Source(const QString& text, const QString& points, bool sizeA, const QString& family) {
    return {text, points, sizeA, family};
}

// Both loops run from the first to the last row and column inclusive. QRect::right() is left() +
// width() - 1, so a rect of width w covers exactly w columns. An area of zero width or height
// checks nothing and returns true.
bool WhiteArea(const QImage& image, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
    return true;
}

TEST(DrawingTest, PictureFramesTheMeasuredTextCellWithWhiteMarginsAndGaps) {
    struct Case {
        Resolution resolution;
        bool sizeA;
        const char* family;
        int pixelSize;  // 22 points x f (halved for A) x 96 / 72, rounded
        // The white strip widths, in pixels. In the table they grow in step with the resolution: a
        // margin of 40 at 300 dpi, 80 at 600, 120 at 900 and 160 at 1200.
        int margin, topGap, bottomGap;
    };
    const Case cases[] = {
        {Resolution::Dpi300, false, "Tarnwick d", 117, 40, 10, 10},
        {Resolution::Dpi300, true, "Tarnwick a HR", 59, 40, 5, 10},
        {Resolution::Dpi600, false, "Tarnwick d HR", 235, 80, 20, 20},
        {Resolution::Dpi900, false, "Tarnwick f", 352, 120, 30, 40},
        {Resolution::Dpi1200, true, "Tarnwick a", 235, 160, 20, 60},
    };
    const QString text = "A1234-5$6:7/8.9+0B";
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.family << " at " << c.pixelSize << " pixels");
        QFont font(c.family);
        font.setPixelSize(c.pixelSize);
        const QFontMetrics metrics(font);
        const int width = metrics.horizontalAdvance(text);
        // The text cell is measured the way the picture is expected to size itself: the advance of
        // the whole text by ascent plus descent.
        const int height = metrics.ascent() + metrics.descent();
        // A size-A picture is shorter by a quarter of the cell height, using integer division. For
        // example, a height of 50 gives a lift of 12.
        const int lift = c.sizeA ? height / 4 : 0;

        const QImage image =
            DrawBarCode(Source(text, "22", c.sizeA, c.family), c.resolution, kLogicalDpi);
        // The layout is a margin, the text cell, then two margins, so the width is width + 3 *
        // margin. With Dpi300 and a margin of 40, that is width + 120.
        ASSERT_EQ(image.size(),
                  QSize(width + 3 * c.margin, c.topGap + height + c.bottomGap - lift));
        EXPECT_EQ(image.format(), QImage::Format_RGB32);
        // This is the left margin, columns 0 to margin - 1, over the full height.
        EXPECT_TRUE(WhiteArea(image, {0, 0, c.margin, image.height()}));
        // The right strip starts just past the text and is 2 * margin wide. It ends exactly at the
        // last column, because the image width is width + 3 * margin.
        EXPECT_TRUE(WhiteArea(image, {c.margin + width, 0, 2 * c.margin, image.height()}));
        EXPECT_TRUE(
            WhiteArea(image, {0, image.height() - c.bottomGap, image.width(), c.bottomGap}));
        // The text cell must hold at least one pixel that is not white, so an all-white picture of
        // the right size still fails.
        EXPECT_FALSE(WhiteArea(image, {c.margin, 0, width, image.height()}));
        // The top gap is checked only without size A, where the picture is not lifted by a quarter
        // of the cell.
        if (!c.sizeA) {
            EXPECT_TRUE(WhiteArea(image, {0, 0, image.width(), c.topGap}));
        }
    }
}

// Copying the rows that repeat must never change a pixel: every family, from small glyphs to
// the largest of a 1200-dpi picture, with origins that put the glyphs' ends at odd places.
TEST(DrawingTest, TextDrawnWithRepeatedRowsCopiedMatchesThePainterPixelForPixel) {
    const QString text = "A1234-5$6:7/8.9+0B";
    const int pixelSizes[] = {13, 59, 117, 236, 701};
    const QPoint origins[] = {{40, 0}, {3, 17}};  // the baseline's start, below the ascent
    for (const FontType type : {FontType::Standard, FontType::HumanReadable}) {
        for (const SizeLetter letter : {SizeLetter::A, SizeLetter::B, SizeLetter::C, SizeLetter::D,
                                        SizeLetter::E, SizeLetter::F}) {
            for (const int pixelSize : pixelSizes) {
                QFont font(BarCodeFontName(type, letter));
                font.setPixelSize(pixelSize);
                // This is set on the font itself, so the reference painter and DrawTextOnWhite
                // both draw with the same antialiasing strategy.
                font.setStyleStrategy(QFont::NoSubpixelAntialias);
                const QFontMetrics metrics(font);
                for (const QPoint shift : origins) {
                    SCOPED_TRACE(testing::Message()
                                 << font.family().toStdString() << " at " << pixelSize
                                 << " pixels, shifted " << shift.x() << "," << shift.y());
                    // The baseline sits one ascent below the shift, so the glyph tops begin at
                    // shift.y().
                    const QPoint origin = shift + QPoint(0, metrics.ascent());
                    // The extra 80 columns leave room for the 40-pixel x origin and some space
                    // past the text. The height allows the shift above and below plus 3 spare
                    // rows; for the shift (3,17) it is metrics.height() + 37.
                    QImage expected(metrics.horizontalAdvance(text) + 80,
                                    metrics.height() + 2 * shift.y() + 3, QImage::Format_RGB32);
                    expected.fill(Qt::white);
                    QImage drawn(expected.size(), QImage::Format_RGB32);
                    // The reference is white and this image starts red, so any pixel that
                    // DrawTextOnWhite leaves untouched shows up as a difference.
                    drawn.fill(Qt::red);  // the drawing makes it white first
                    {
                        // The painter lives in its own block so that it ends, and finishes drawing
                        // into the image, before the images are compared.
                        QPainter painter(&expected);
                        painter.setFont(font);
                        painter.setPen(Qt::black);
                        painter.setBackground(Qt::white);
                        // Opaque mode with a white background paints the text's background cell
                        // white as well as the glyphs black. This reference drawing is what the
                        // copied rows must reproduce.
                        painter.setBackgroundMode(Qt::OpaqueMode);
                        painter.drawText(origin, text);
                    }
                    DrawTextOnWhite(drawn, font, origin, text);
                    // QImage's == compares size, format and every pixel. ASSERT stops this test at
                    // the first font, size and shift that differ.
                    ASSERT_EQ(drawn, expected);
                }
            }
        }
    }
}

TEST(DrawingTest, LeadingBlanksAndControlCharactersAreNotDrawn) {
    // Whitespace and control characters are dropped only at the front; the two trailing spaces are
    // kept.
    EXPECT_EQ(DrawnText(" \t\r\n  A1234B  "), "A1234B  ");
    const QImage plain =
        DrawBarCode(Source("A1234B", "22", false, "Tarnwick d"), Resolution::Dpi300, kLogicalDpi);
    const QImage padded = DrawBarCode(Source("  \tA1234B", "22", false, "Tarnwick d"),
                                      Resolution::Dpi300, kLogicalDpi);
    // The dropped leading characters leave no trace in the picture, so the two images compare
    // equal pixel for pixel.
    EXPECT_EQ(padded, plain);
}

TEST(DrawingTest, BadPointSizesAreRefusedWithAClearMessage) {
    struct Case {
        const char* pointSize;
        Resolution resolution;
        // Text, empty, fractional, oversized, zero and negative sizes are each expected to throw,
        // each with its own message.
        const char* message;  // the whole message, or a part of it
    };
    const Case cases[] = {
        {"abc", Resolution::Dpi600, "''abc'' is not a valid integer value"},
        {"", Resolution::Dpi600, "'''' is not a valid integer value"},
        {"22.5", Resolution::Dpi600, "''22.5'' is not a valid integer value"},
        {"99999", Resolution::Dpi1200, "too large to create (a font 2133312 pixels high)"},
        {"2147483647", Resolution::Dpi1200, "too large to create"},
        {"0", Resolution::Dpi600, "too small"},
        {"-22", Resolution::Dpi300, "too small"},
    };
    for (const Case& c : cases) {
        try {
            DrawBarCode(Source("A1234B", c.pointSize, false, "Tarnwick d"), c.resolution,
                        kLogicalDpi);
            // This is reached only when DrawBarCode returned normally. Only Error is caught, so
            // any other exception ends the test as a failure.
            ADD_FAILURE() << "drew with point size " << c.pointSize;
        } catch (const Error& e) {
            EXPECT_TRUE(e.message().contains(c.message)) << e.message().toStdString();
        }
    }
}

TEST(DrawingTest, VeryLongTextIsRefusedBeforeItIsDrawn) {
    // The text is 20002 characters long and is drawn at 50 points and 1200 dpi. The test requires
    // only that an Error is thrown.
    const QString text = "A" + QString(20000, '1') + "B";
    EXPECT_THROW(
        DrawBarCode(Source(text, "50", false, "Tarnwick d"), Resolution::Dpi1200, kLogicalDpi),
        Error);
}

}  // namespace
}  // namespace barwick
