// With no screen at all (every monitor unplugged) the export draws for a standard display of
// 96 dpi rather than failing. Qt's offscreen platform is configured here with no screens.
#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include "output/BarCodePicture.h"
#include "output/DisplayDpi.h"
#include "output/Export.h"
#include "tests/support/BarCodeReadings.h"

namespace barwick {
namespace {

TEST(NoScreenTest, ExportDrawsForAStandardDisplay) {
    ASSERT_EQ(QGuiApplication::primaryScreen(), nullptr);
    QTemporaryDir dir;
    const QString path = dir.filePath("code.png");
    const ExportSource source{"A1234B", "22", false, "Tarnwick d"};
    ExportBarCode(source, Resolution::Dpi600, DisplayLogicalDpi(), [&] {
        return ExportTarget{path, PictureFormat::Png};
    });
    EXPECT_EQ(QImage(path).size(), DrawBarCode(source, Resolution::Dpi600, 96).size());
    EXPECT_EQ(test::ReadCodabarFile(path), test::EachReads("A1234B"));
}

}  // namespace
}  // namespace barwick

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" NO_SCREENS_CONFIG);
    const QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
