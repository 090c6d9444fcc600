// The export's arithmetic with the text cell's measurements fixed: resolution table, font
// sizes, picture size and text origin, the size limits and the target-name rule.
#include <gtest/gtest.h>

#include "encoding/Error.h"
#include "output/PictureFormat.h"
#include "output/PictureGeometry.h"
#include "output/PictureLimits.h"
#include "tests/support/QtPrinting.h"

namespace barwick {
namespace {

// The table follows the scale, which is dpi / 75, and the margin, which is ten times the scale.
// The top gap is 2.5 times the scale, and the top gap for letter A is half of that. The bottom gap
// does not follow the scale in a straight line.
TEST(GeometryTest, ResolutionTable) {
    struct Case {
        int dpi;
        ResolutionRow row;
    };
    const Case cases[] = {{300, {4, 40, 10, 5, 10}},
                          {600, {8, 80, 20, 10, 20}},
                          {900, {12, 120, 30, 15, 40}},
                          {1200, {16, 160, 40, 20, 60}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        const ResolutionRow row = RowFor(*ResolutionFromDpi(c.dpi));
        EXPECT_EQ(row.scale, c.row.scale);
        EXPECT_EQ(row.margin, c.row.margin);
        EXPECT_EQ(row.topGap, c.row.topGap);
        EXPECT_EQ(row.topGapA, c.row.topGapA);
        EXPECT_EQ(row.bottomGap, c.row.bottomGap);
    }
    // A dpi outside the table gives an empty optional; the dereference above relies on each listed
    // dpi being present.
    EXPECT_FALSE(ResolutionFromDpi(72));
}

TEST(GeometryTest, FontSizeScalesThePointSizeAndHalvesItForLetterA) {
    const ResolutionRow dpi600 = RowFor(Resolution::Dpi600);
    // 22 points at scale 8 gives 176, and letter A halves that to 88.
    EXPECT_EQ(BarCodePoints(22, dpi600, false), 176);
    EXPECT_EQ(BarCodePoints(22, dpi600, true), 88);
    EXPECT_EQ(FontPixelSize(176, 96), 235);  // 234.67
    EXPECT_EQ(FontPixelSize(88, 96), 117);   // 117.33
    // Point size times display dpi over 72, rounded to the nearest whole pixel, so 146.67 becomes
    // 147 rather than 146.
    EXPECT_EQ(FontPixelSize(88, 120), 147);  // 146.67
    // No overflow on the way to the limit check, whatever whole number was typed.
    EXPECT_EQ(BarCodePoints(2147483647, RowFor(Resolution::Dpi1200), false), 34359738352);
}

TEST(GeometryTest, PictureSizeAndTextOrigin) {
    struct Case {
        Resolution resolution;
        bool sizeA;
        TextCell cell;
        QSize size;
        QPoint origin;
    };
    // The width is W plus three margins, and the text starts one margin in. The normal height is
    // top gap + H + bottom gap. With letter A the text starts at the A top gap minus H / 4, using
    // integer division, and the height is that origin + H + bottom gap. At 600 dpi: 10 - 25 = -15
    // and -15 + 100 + 20 = 105.
    const Case cases[] = {
        {Resolution::Dpi600, false, {1000, 100}, {1240, 140}, {80, 20}},
        {Resolution::Dpi600, true, {1000, 100}, {1240, 105}, {80, -15}},  // lift 25
        {Resolution::Dpi300, false, {500, 40}, {620, 60}, {40, 10}},
        {Resolution::Dpi300, true, {500, 40}, {620, 45}, {40, -5}},        // 5 + H + 10 - H/4
        {Resolution::Dpi300, true, {500, 23}, {620, 33}, {40, 0}},         // tallest cell not cut
        {Resolution::Dpi900, false, {1000, 100}, {1360, 170}, {120, 30}},  // bottom gap 40
        {Resolution::Dpi900, true, {1000, 100}, {1360, 130}, {120, -10}},
        {Resolution::Dpi1200, false, {1000, 101}, {1480, 201}, {160, 40}},
        {Resolution::Dpi1200, true, {1000, 101}, {1480, 156}, {160, -5}},  // 101 / 4 = 25
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << int(c.resolution) << " A " << c.sizeA);
        const PictureLayout layout = LayoutPicture(RowFor(c.resolution), c.cell, c.sizeA);
        EXPECT_EQ(layout.size, c.size);
        EXPECT_EQ(layout.textOrigin, c.origin);
    }
}

// Each side may be at most 65500 pixels, and the product is capped too. 65500 x 2049 (134,209,500
// pixels) passes, while 65500 x 2050 (134,275,000) fails.
TEST(GeometryTest, PicturesBeyondTheLimitsAreRefusedWithTheirSize) {
    const ResolutionRow dpi1200 = RowFor(Resolution::Dpi1200);      // W + 480 by H + 100
    EXPECT_NO_THROW(LayoutPicture(dpi1200, {65020, 1949}, false));  // 65500 x 2049
    EXPECT_NO_THROW(LayoutPicture(dpi1200, {1000, 65400}, false));  // 1480 x 65500
    const struct {
        TextCell cell;
        const char* size;
    } refused[] = {
        {{65021, 100}, "65501 x 200 pixels"},    // too wide
        {{1000, 65401}, "1480 x 65501 pixels"},  // too high
        {{65020, 1950}, "65500 x 2050 pixels"},  // too many pixels in all
    };
    for (const auto& c : refused) {
        try {
            LayoutPicture(dpi1200, c.cell, false);
            // Reaching this line means the layout was accepted.
            ADD_FAILURE() << "accepted " << c.size;
        } catch (const Error& e) {
            // The message must name the computed size, not the cell size.
            EXPECT_TRUE(e.message().contains(c.size)) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains("too large")) << e.message().toStdString();
        }
    }
}

// The valid range is 1 to kMaxPictureSide inclusive, and zero and negative sizes are refused.
TEST(GeometryTest, FontSizesOutsideTheLimitsAreRefused) {
    EXPECT_NO_THROW(CheckFontPixelSize(1));
    EXPECT_NO_THROW(CheckFontPixelSize(kMaxPictureSide));
    EXPECT_THROW(CheckFontPixelSize(kMaxPictureSide + 1), Error);
    EXPECT_THROW(CheckFontPixelSize(0), Error);
    EXPECT_THROW(CheckFontPixelSize(-235), Error);
}

TEST(GeometryTest, TargetNameFollowsTheFilterNotTheTypedExtension) {
    struct Case {
        const char* typed;
        int filterIndex;
        const char* target;
    };
    // Indices 1 to 7 are BMP, GIF, JPG, PNG, SVG, PDF and EPS.
    const Case cases[] = {
        {"label", 2, "label.gif"},
        {"my.label", 2, "my.gif"},
        {"label.png", 2, "label.gif"},
        {"label.gif", 1, "label.bmp"},
        {"label", 3, "label.jpg"},
        {"label", 4, "label.png"},
        {"label", 5, "label.svg"},
        {"label.png", 6, "label.pdf"},
        {"my.label", 7, "my.eps"},
        {"label", 0, "label.png"},  // any index but 1 to 3 and 5 to 7 is PNG
        {"label", 8, "label.png"},
        {"label", 9, "label.png"},
        {"archive.tar.gz", 3, "archive.tar.jpg"},
        {"name.", 1, "name.bmp"},
        {"/home/u/my.pictures/label", 2, "/home/u/my.pictures/label.gif"},
        {"/home/u/my.pictures/my.label", 4, "/home/u/my.pictures/my.png"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TargetName(c.typed, FormatForFilterIndex(c.filterIndex)), c.target)
            << c.typed << " with filter " << c.filterIndex;
}

// The test is case-insensitive and only the last extension counts: "a.png.eps" is EPS. Near names
// such as jpeg, svgz and tiff give nothing, as does a bare "png" without a dot.
TEST(GeometryTest, FormatFromFileNameNamesOnlyTheKnownExtensions) {
    EXPECT_EQ(FormatFromFileName("a.bmp"), PictureFormat::Bmp);
    EXPECT_EQ(FormatFromFileName("/x/a.GIF"), PictureFormat::Gif);
    EXPECT_EQ(FormatFromFileName("a.b.jpg"), PictureFormat::Jpg);
    EXPECT_EQ(FormatFromFileName("a.Png"), PictureFormat::Png);
    EXPECT_EQ(FormatFromFileName("a.svg"), PictureFormat::Svg);
    EXPECT_EQ(FormatFromFileName("a.PDF"), PictureFormat::Pdf);
    EXPECT_EQ(FormatFromFileName("a.png.eps"), PictureFormat::Eps);
    EXPECT_EQ(FormatFromFileName("a.svgz"), std::nullopt);
    EXPECT_EQ(FormatFromFileName("a.ps"), std::nullopt);
    EXPECT_EQ(FormatFromFileName("a.jpeg"), std::nullopt);
    EXPECT_EQ(FormatFromFileName("png"), std::nullopt);
    EXPECT_EQ(FormatFromFileName("a.tiff"), std::nullopt);
}

// The bitmaps keep their places 1 to 4 in the save dialog; the vectors follow them.
TEST(GeometryTest, SaveFiltersListTheBitmapsThenTheVectors) {
    EXPECT_EQ(SaveFilters(),
              QStringList({"Windows BMP file (*.bmp)", "Windows GIF file (*.gif)",
                           "Windows JPG file (*.jpg)", "Windows PNG file (*.png)",
                           "SVG file (*.svg)", "PDF file (*.pdf)", "EPS file (*.eps)"}));
    // Filter index N names the format of list entry N - 1, and only indices 5 to 7 are vectors.
    for (int index = 1; index <= 7; ++index) {
        const PictureFormat format = FormatForFilterIndex(index);
        EXPECT_TRUE(SaveFilters()[index - 1].endsWith("(*" + Extension(format) + ")")) << index;
        EXPECT_EQ(IsVector(format), index >= 5) << index;
    }
}

TEST(GeometryTest, VectorsBeyondTheLimitsAreRefusedWithTheirSize) {
    // Any positive point size passes, even a fraction.
    EXPECT_NO_THROW(CheckVectorFontSize(0.5));
    // kMaxVectorSide on both sides is still accepted, while 14400.25 is refused.
    EXPECT_NO_THROW(CheckVectorPictureSize(kMaxVectorSide, kMaxVectorSide));
    EXPECT_THROW(CheckVectorFontSize(0), Error);
    EXPECT_THROW(CheckVectorFontSize(-3), Error);
    const struct {
        double width, height;
        const char* size;
    } refused[] = {
        {14400.25, 10, "(14400.25 x 10 points); choose a smaller point size"},
        {10, 20000, "(10 x 20000 points)"},
    };
    for (const auto& c : refused) {
        try {
            CheckVectorPictureSize(c.width, c.height);
            ADD_FAILURE() << "accepted " << c.size;
        } catch (const Error& e) {
            EXPECT_TRUE(e.message().startsWith("The picture would be too large to create"))
                << e.message().toStdString();
            // The size appears in points with its fraction kept. The width case also carries the
            // advice to choose a smaller point size.
            EXPECT_TRUE(e.message().contains(c.size)) << e.message().toStdString();
        }
    }
}

}  // namespace
}  // namespace barwick
