// Every bar code font rendered through fontconfig and Qt at the sizes the picture export
// draws, as drawn and with the ink spread or thinned as on paper, then read back by zbar and
// zxing-cpp; and where the ink lies in the text cell.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <cmath>
#include <string>
#include <tuple>

#include "tests/fonts/PrintGain.h"
#include "tests/fonts/RenderedText.h"
#include "tests/support/BarCodeReadings.h"

namespace barwick::test {
namespace {

struct FontCase {
    const char* family;
    bool letterA;
    bool humanReadable;
};

const FontCase kFonts[] = {
    {"Tarnwick a", true, false},    {"Tarnwick a HR", true, true},  {"Tarnwick b", false, false},
    {"Tarnwick b HR", false, true}, {"Tarnwick c", false, false},   {"Tarnwick c HR", false, true},
    {"Tarnwick d", false, false},   {"Tarnwick d HR", false, true}, {"Tarnwick e", false, false},
    {"Tarnwick e HR", false, true}, {"Tarnwick f", false, false},   {"Tarnwick f HR", false, true},
};
const FontCase kLetterAFonts[] = {kFonts[0], kFonts[1]};

// A point size and resolution factor of the export; 18 points at 300 dpi is the smallest.
struct ExportSize {
    const char* name;
    int points;
    int factor;
};

const ExportSize kSizes[] = {
    {"Smallest18pt300dpi", 18, 4},
    {"Default22pt600dpi", 22, 8},
    {"Large50pt900dpi", 50, 12},
};

// The export's pixel size on a 96-dpi display, letter A at half the points.
int ExportPixelSize(const ExportSize& size, const FontCase& font) {
    const int points = size.points * size.factor / (font.letterA ? 2 : 1);
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

struct Data {
    const char* name;
    const char* text;
};

// Together these use all 24 characters, each start/stop letter in both cases. ":/.+" have
// three wide bars and no wide space, the characters that fail first when bars spread.
const Data kData[] = {
    {"AllCharacters", "A0123456789-$:/.+B"},
    {"ThreeWideBarRuns", "d::..//++a"},
    {"StartStopCD", "C0$D"},
    {"LowerCaseAB", "a1.b"},
    {"LowerCaseCD", "c2+d"},
};

QString Family(const FontCase& font) {
    return QString::fromLatin1(font.family);
}

std::string CaseName(const FontCase& font) {
    return QString(font.family).remove("Tarnwick ").replace(' ', '_').toStdString();
}

// What the decoders report: the data with its start and stop letters in upper case.
QString Decoded(const QString& data) {
    return data.front().toUpper() + data.mid(1, data.size() - 2) + data.back().toUpper();
}

// Ink spread on paper, as a fraction of the narrow module added to every bar's width.
struct PrintGain {
    const char* name;
    double modules;
};

const PrintGain kGains[] = {{"AsDrawn", 0}, {"InkSpread", 0.15}, {"InkThinned", -0.15}};

// The space is ten narrow modules wide.
double NarrowModulePixels(const QFont& font) {
    return QFontMetricsF(font).horizontalAdvance(' ') / 10;
}

using ScanParam = std::tuple<FontCase, ExportSize, Data, PrintGain>;
class FontScanTest : public testing::TestWithParam<ScanParam> {};

TEST_P(FontScanTest, BothDecodersReadTheData) {
    const auto& [fontCase, size, data, gain] = GetParam();
    const QFont font = InstalledFont(Family(fontCase), ExportPixelSize(size, fontCase));
    // The font's own space is the quiet zone on either side.
    const QImage image = RenderText(font, QStringLiteral(" %1 ").arg(data.text));
    const double spread = gain.modules * NarrowModulePixels(font);
    EXPECT_EQ(ReadCodabar(WithPrintGain(image, spread)), EachReads(Decoded(data.text)));
}

std::string ScanName(const testing::TestParamInfo<ScanParam>& info) {
    const auto& [font, size, data, gain] = info.param;
    return CaseName(font) + "_" + size.name + "_" + data.name + "_" + gain.name;
}

INSTANTIATE_TEST_SUITE_P(AllFonts, FontScanTest,
                         testing::Combine(testing::ValuesIn(kFonts), testing::ValuesIn(kSizes),
                                          testing::ValuesIn(kData), testing::ValuesIn(kGains)),
                         ScanName);

using LayoutParam = std::tuple<FontCase, ExportSize>;
class FontLayoutTest : public testing::TestWithParam<LayoutParam> {
  protected:
    QFont Font() const {
        const auto& [fontCase, size] = GetParam();
        return InstalledFont(Family(fontCase), ExportPixelSize(size, fontCase));
    }
};

std::string LayoutName(const testing::TestParamInfo<LayoutParam>& info) {
    return CaseName(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
}

const QString kAllCharacters = QString::fromLatin1(kData[0].text);

// Bars only, or bars over text with a white band between; a reader of the picture
// must never find text inside the bars.
TEST_P(FontLayoutTest, TextHasItsOwnBandUnderTheBars) {
    const bool humanReadable = std::get<0>(GetParam()).humanReadable;
    const std::vector<RowRun> runs = InkRowRuns(RenderText(Font(), kAllCharacters));
    ASSERT_EQ(runs.size(), humanReadable ? 2u : 1u);
    if (humanReadable) {
        EXPECT_GT(runs[1].first, runs[0].last + 1) << "no white band";
        EXPECT_GT(runs[0].height(), runs[1].height()) << "bars above, shorter text below";
    }
}

INSTANTIATE_TEST_SUITE_P(AllFonts, FontLayoutTest,
                         testing::Combine(testing::ValuesIn(kFonts), testing::ValuesIn(kSizes)),
                         LayoutName);

// The export lifts letter-A pictures by a quarter of the text cell, cutting those rows off.
class LetterAFontTest : public FontLayoutTest {};

TEST_P(LetterAFontTest, TopQuarterOfTheCellIsEmpty) {
    const QFont font = Font();
    const QFontMetrics metrics(font);
    const int lift = (metrics.ascent() + metrics.descent()) / 4;
    const std::vector<RowRun> runs = InkRowRuns(RenderText(font, kAllCharacters));
    ASSERT_FALSE(runs.empty());
    EXPECT_GE(runs.front().first, lift);
}

INSTANTIATE_TEST_SUITE_P(LetterA, LetterAFontTest,
                         testing::Combine(testing::ValuesIn(kLetterAFonts),
                                          testing::ValuesIn(kSizes)),
                         LayoutName);

}  // namespace
}  // namespace barwick::test
