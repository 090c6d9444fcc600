// Writing picture files: existing files are replaced, files that cannot be created are named
// with the system's reason, and a failed write never leaves a half-written file.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "encoding/Error.h"
#include "output/PictureFile.h"
#include "tests/output/ExternalTool.h"
#include "tests/support/QtPrinting.h"

namespace barwick {
namespace {

QImage White(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString ErrorOf(const QImage& image, PictureFormat format, const QString& target) {
    try {
        WritePicture(image, format, target);
    } catch (const Error& e) {
        return e.message();
    }
    return {};
}

TEST(PictureFileTest, AnExistingFileIsReplacedSilently) {
    QTemporaryDir dir;
    const QString path = dir.filePath("label.png");
    WritePicture(White(30, 10), PictureFormat::Png, path);
    WritePicture(White(40, 20), PictureFormat::Png, path);
    EXPECT_EQ(test::Identify(path), "PNG 40x20");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"label.png"});
}

TEST(PictureFileTest, AFileThatCannotBeCreatedIsNamedInFullWithTheReason) {
    QTemporaryDir dir;
    QFile blocker(dir.filePath("plain-file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Permission bits do not stop root, so the folders themselves are missing or not folders.
    const struct {
        QString target;
        QString reason;
    } cases[] = {
        {dir.filePath("missing/label.gif"), "No such file or directory"},
        {dir.filePath("plain-file/label.gif"), "Not a directory"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorOf(White(30, 10), PictureFormat::Gif, c.target),
                  QString("Cannot create file \"%1\". %2").arg(c.target, c.reason));
        EXPECT_FALSE(QFile::exists(c.target));
    }
}

TEST(PictureFileTest, AFailedWriteKeepsThePreviousFileAndLeavesNothingBehind) {
    QTemporaryDir dir;
    const QString path = dir.filePath("label.jpg");
    WritePicture(White(30, 10), PictureFormat::Jpg, path);
    const QByteArray before = Contents(path);
    // libjpeg refuses sides beyond 65500 pixels once it has started on the file.
    const QString message = ErrorOf(White(65501, 1), PictureFormat::Jpg, path);
    EXPECT_TRUE(message.startsWith("The JPEG picture could not be made")) << message.toStdString();
    EXPECT_EQ(Contents(path), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"label.jpg"});
}

TEST(PictureFileTest, ARelativeTargetIsReportedWithItsFullPath) {
    const QString message = ErrorOf(White(3, 3), PictureFormat::Bmp, "no-such-folder/x.bmp");
    EXPECT_EQ(message, QString("Cannot create file \"%1/no-such-folder/x.bmp\". No such file or "
                               "directory")
                           .arg(QDir::currentPath()));
}

}  // namespace
}  // namespace barwick
