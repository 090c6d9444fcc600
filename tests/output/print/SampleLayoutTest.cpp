// The sample page's grid at the resolutions printers have, for every size letter, and the
// texts placed on it: the figures the printed page has always had.
#include <gtest/gtest.h>

#include <tuple>

#include "output/print/SampleLayout.h"
#include "output/print/SamplePage.h"
#include "shell/Maker.h"
#include "tests/support/QtPrinting.h"

namespace barwick {

// gtest looks this overload up by argument-dependent lookup, so a mismatch in the PlacedText
// vectors below prints family, size, position and text instead of raw bytes.
void PrintTo(const PlacedText& text, std::ostream* out) {
    *out << text.family.toStdString() << ' ' << text.points << "pt at (" << text.topLeft.x() << ", "
         << text.topLeft.y() << ") \"" << text.text.toStdString() << '"';
}

namespace {

using Rows = std::array<int, kSampleCount>;

// Expected layout.n, layout.u and layout.l when dpi is used for both axes; in the values below n
// is dpi / 6 and u is dpi / 10.
struct Grid {
    int dpi, n, u, l;
};
struct Spacing {
    SizeLetter letter;
    Rows rows;
};

// Expected sampleRows per size letter; A to D share one set, while E and F spread their six
// samples further down the page.
constexpr Rows kRowsAtoD = {13, 15, 17, 20, 23, 27};
constexpr Rows kRowsE = {13, 16, 19, 23, 27, 32};
constexpr Rows kRowsF = {13, 17, 21, 26, 31, 37};

// Combine crosses the three resolutions with the six letters, giving 18 cases.
class SampleGridTest : public testing::TestWithParam<std::tuple<Grid, Spacing>> {};

TEST_P(SampleGridTest, GridAndSampleRows) {
    const auto& [grid, spacing] = GetParam();
    const SampleLayout layout = LayOutSamplePage(grid.dpi, grid.dpi, spacing.letter);
    EXPECT_EQ(layout.n, grid.n);
    EXPECT_EQ(layout.u, grid.u);
    EXPECT_EQ(layout.l, grid.l);
    // The whole array is compared, so the order and every one of the six rows count.
    EXPECT_EQ(layout.sampleRows, spacing.rows);
}

// A multiple of 5 for N gives one pixel less than 1.2 x N.
INSTANTIATE_TEST_SUITE_P(
    PrinterResolutions, SampleGridTest,
    testing::Combine(
        testing::Values(Grid{300, 50, 30, 59}, Grid{600, 100, 60, 119}, Grid{1200, 200, 120, 239}),
        testing::Values(Spacing{SizeLetter::A, kRowsAtoD}, Spacing{SizeLetter::B, kRowsAtoD},
                        Spacing{SizeLetter::C, kRowsAtoD}, Spacing{SizeLetter::D, kRowsAtoD},
                        Spacing{SizeLetter::E, kRowsE}, Spacing{SizeLetter::F, kRowsF})));

// Horizontal and vertical resolutions are given apart, because n and l follow dpiY while u follows
// dpiX.
struct OddResolution {
    int dpiX, dpiY, n, u, l;
};

class OddResolutionTest : public testing::TestWithParam<OddResolution> {};

TEST_P(OddResolutionTest, RoundsLikeThePrinterDriver) {
    const OddResolution& c = GetParam();
    // Letter D is fixed because only the grid figures are checked here, not the sample rows.
    const SampleLayout layout = LayOutSamplePage(c.dpiX, c.dpiY, SizeLetter::D);
    // The three values are compared as one tuple, so a failure prints all of them together.
    EXPECT_EQ(std::tuple(layout.n, layout.u, layout.l), std::tuple(c.n, c.u, c.l));
}

INSTANTIATE_TEST_SUITE_P(
    Resolutions, OddResolutionTest,
    testing::Values(OddResolution{96, 96, 16, 9, 19},       // 19.2 truncated
                    OddResolution{75, 75, 13, 7, 15},       // 12.5 rounds up, 15.6 truncated
                    OddResolution{300, 600, 100, 30, 119},  // rows follow the vertical resolution
                    OddResolution{600, 300, 50, 60, 59},    // columns the horizontal one
                    OddResolution{305, 305, 51, 30, 61}));  // not a multiple of 5: 61.2

TEST(SamplePageTexts, HeaderDataLineAndSamplesInOrderAt300Dpi) {
    // Each expected position is a grid cell: x is column × 30 and y is row × 59 at 300 dpi. For
    // example, the 16-point sample sits at column 15, row 13, which is (450, 767), and the data
    // line at row 11 is y 649.
    const SamplePageContent content{"a12 edited", "A1234B  ", "Tarnwick f HR", SizeLetter::F};
    const QString bars = "Tarnwick f HR";
    const std::vector<PlacedText> expected = {
        {"Arial", 24, {150, 118}, kMakerName},
        {"Arial", 14, {150, 236}, kMakerPostalAddress},
        {"Arial", 12, {150, 295}, kMakerTelephoneAndFax},
        {"Arial", 12, {150, 354}, kMakerWebAddress},
        {"Arial", 12, {150, 649}, "Codabar data: a12 edited"},
        {"Arial", 10, {150, 767}, "16 points:"},
        {bars, 16, {450, 767}, "A1234B  "},
        {"Arial", 10, {150, 1003}, "20 points:"},
        {bars, 20, {450, 1003}, "A1234B  "},
        {"Arial", 10, {150, 1239}, "24 points:"},
        {bars, 24, {450, 1239}, "A1234B  "},
        {"Arial", 10, {150, 1534}, "28 points:"},
        {bars, 28, {450, 1534}, "A1234B  "},
        {"Arial", 10, {150, 1829}, "32 points:"},
        {bars, 32, {450, 1829}, "A1234B  "},
        {"Arial", 10, {150, 2183}, "36 points:"},
        {bars, 36, {450, 2183}, "A1234B  "},
    };
    // The vector is compared in order, so the header must come first, then the data line, then the
    // samples from smallest to largest.
    EXPECT_EQ(SamplePageTexts(content, 300, 300), expected);
}

}  // namespace
}  // namespace barwick
