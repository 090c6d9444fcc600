// The real thing end to end: the bar code drawn in the fonts built in this tree, written in
// each format at each resolution, read back by ImageMagick and scanned by zbar and zxing-cpp.
#include <gtest/gtest.h>
#include <QTemporaryDir>

#include "output/BarCodePicture.h"
#include "output/Export.h"
#include "tests/output/ExternalTool.h"
#include "tests/support/BarCodeReadings.h"
#include "tests/support/MagickFormat.h"
#include "tests/support/QtPrinting.h"

namespace barwick {
namespace {

const QString kBarCode = "A1234-5$6:7/8.9+0B";  // every symbol the fonts draw

struct ScanCase {
    PictureFormat format;
    int dpi;
    const char* family;
    bool sizeA;
};

class ScanTest : public testing::TestWithParam<ScanCase> {};

TEST_P(ScanTest, PictureOpensAndScans) {
    const ScanCase c = GetParam();
    const ExportSource source{kBarCode, "22", c.sizeA, c.family};
    const Resolution resolution = *ResolutionFromDpi(c.dpi);
    const QSize size = DrawBarCode(source, resolution, 96).size();
    QTemporaryDir dir;
    const QString path = dir.filePath("code" + Extension(c.format));

    const auto written = ExportBarCode(source, resolution, 96, [&]() {
        return std::optional<ExportTarget>({path, c.format});
    });
    ASSERT_TRUE(written);
    EXPECT_EQ(test::Identify(path), QString("%1 %2x%3")
                                        .arg(test::ImageMagickName(c.format))
                                        .arg(size.width())
                                        .arg(size.height()));
    EXPECT_EQ(test::ReadCodabarFile(path), test::EachReads(kBarCode));
}

std::vector<ScanCase> AllCases() {
    std::vector<ScanCase> cases;
    for (const PictureFormat format :
         {PictureFormat::Bmp, PictureFormat::Gif, PictureFormat::Jpg, PictureFormat::Png})
        for (const int dpi : {300, 600, 900, 1200})
            for (const char* family : {"Tarnwick d", "Tarnwick d HR"})
                cases.push_back({format, dpi, family, false});
    // Letter A lifts the text so far that the tops of the bars are cut off.
    cases.push_back({PictureFormat::Png, 300, "Tarnwick a", true});
    cases.push_back({PictureFormat::Gif, 1200, "Tarnwick a HR", true});
    return cases;
}

std::string CaseName(const testing::TestParamInfo<ScanCase>& info) {
    QString name = Extension(info.param.format).mid(1) + QString::number(info.param.dpi) + "_" +
                   QString(info.param.family).remove("Tarnwick ").remove(' ');
    return name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryFormatAndResolution, ScanTest, testing::ValuesIn(AllCases()),
                         CaseName);

}  // namespace
}  // namespace barwick
