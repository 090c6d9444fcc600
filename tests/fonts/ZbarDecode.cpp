/*
 * Saves the picture as a PNG in a temporary directory and runs zbarimg on it with only Codabar
 * enabled, returning its raw output split into one string per symbol; a failed save or run is
 * recorded without stopping the test.
 */
#include "tests/fonts/ZbarDecode.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

namespace barwick::test {

QStringList DecodeCodabar(const QImage& image) {
    const QTemporaryDir dir;
    const QString path = dir.filePath("symbol.png");
    EXPECT_TRUE(image.save(path));
    QProcess zbar;
    zbar.start("zbarimg", {"--quiet", "--raw", "--nodbus", "-Sdisable", "-Scodabar.enable", path});
    EXPECT_TRUE(zbar.waitForFinished(-1)) << zbar.errorString().toStdString();
    return QString::fromUtf8(zbar.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

}  // namespace barwick::test
