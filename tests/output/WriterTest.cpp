// Every writer's output read back by independent decoders: ImageMagick (and giflib for GIF)
// for the pixels, pngcheck, djpeg and giftext for the files' structure.
#include <gtest/gtest.h>
#include <zlib.h>
#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include "output/PictureFile.h"
#include "output/PngWriter.h"
#include "tests/output/ExternalTool.h"
#include "tests/output/TestPictures.h"
#include "tests/support/MagickFormat.h"
#include "tests/support/QtPrinting.h"

namespace barwick {
namespace {

using test::Compare;
using test::PixelDifference;
using test::RunTool;
using test::TestPicture;

// Each test gets its own temporary directory for the files it writes, deleted with the fixture.
class WriterTest : public testing::Test {
  protected:
    QString Write(const QImage& image, PictureFormat format, const QString& name) {
        const QString path = dir_.filePath(name + Extension(format));
        WritePicture(image, format, path);
        return path;
    }

    // An unreadable file reads as an empty array.
    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
};

// The caller must leave four bytes at at. For example, the bytes 00 00 00 0D read as 13, an IHDR
// chunk's length.
quint32 BigEndian32(const QByteArray& bytes, qsizetype at) {
    const auto* b = reinterpret_cast<const uchar*>(bytes.constData() + at);
    return quint32(b[0]) << 24 | b[1] << 16 | b[2] << 8 | b[3];
}

// Reads size bytes from the last one down, so the last byte ends up most significant. For example,
// 36 00 00 00 with size 4 reads as 54.
quint32 LittleEndian(const QByteArray& bytes, qsizetype at, int size) {
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | uchar(bytes[at + i]);
    return value;
}

// ImageMagick must identify each file as its format at the picture's size and decode it with every
// pixel equal.
TEST_F(WriterTest, BmpAndPngKeepEveryPixel) {
    for (const TestPicture& picture : test::TestPictures()) {
        for (const PictureFormat format : {PictureFormat::Bmp, PictureFormat::Png}) {
            const QString name = test::ImageMagickName(format);
            SCOPED_TRACE((picture.name + " " + name).toStdString());
            const QString path = Write(picture.image, format, picture.name);
            EXPECT_EQ(test::Identify(path), QString("%1 %2x%3")
                                                .arg(name)
                                                .arg(picture.image.width())
                                                .arg(picture.image.height()));
            const QImage decoded = test::DecodeWithImageMagick(path);
            ASSERT_EQ(decoded.size(), picture.image.size());
            EXPECT_EQ(Compare(picture.image, decoded).largest, 0);
        }
    }
}

// giftext must find exactly one image and a normal end. Pictures that fit the palette must come
// back exact from both ImageMagick and giflib; the gradient only has to be close on average.
TEST_F(WriterTest, GifKeepsPicturesThatFitThePaletteAndDithersTheRest) {
    for (const TestPicture& picture : test::TestPictures()) {
        SCOPED_TRACE(picture.name.toStdString());
        const QString path = Write(picture.image, PictureFormat::Gif, picture.name);
        const test::ToolRun giftext = RunTool("giftext", {path});
        EXPECT_EQ(giftext.code, 0);
        EXPECT_EQ(giftext.out.count("Image #"), 1);
        EXPECT_TRUE(giftext.out.contains("GIF file terminated normally"));
        const QImage decoded = test::DecodeWithImageMagick(path);
        ASSERT_EQ(decoded.size(), picture.image.size());
        if (picture.fitsPalette) {
            EXPECT_EQ(Compare(picture.image, decoded).largest, 0);
            const QImage byGiflib = test::DecodeWithGiflib(path, picture.image.size());
            ASSERT_EQ(byGiflib.size(), picture.image.size());
            EXPECT_EQ(Compare(picture.image, byGiflib).largest, 0);
        } else {
            // Dithering spreads each pixel's error over its neighbours, so small areas keep
            // their colour even where single pixels cannot.
            EXPECT_LT(Compare(picture.image, decoded, 4).mean, 1.5);
        }
    }
}

TEST_F(WriterTest, PngHoldsOnlyHeaderDataAndEndWithSubFilteredRowsAtLevel7) {
    const TestPicture noise = test::TestPictures()[3];  // random enough to need several IDATs
    const QString path = Write(noise.image, PictureFormat::Png, "noise");
    EXPECT_EQ(RunTool("pngcheck", {path}).code, 0);

    const QByteArray file = Read(path);
    ASSERT_TRUE(file.startsWith("\x89PNG\r\n\x1a\n"));
    QStringList chunks;
    QByteArray compressed;
    // Each chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, hence the 12 added
    // to length. The loop stops once a chunk with empty data no longer fits.
    for (qsizetype at = 8; at + 12 <= file.size();) {
        const quint32 length = BigEndian32(file, at);
        const QByteArray type = file.mid(at + 4, 4);
        chunks << QString::fromLatin1(type);
        if (type == "IHDR") {
            // IHDR data starts at at + 8 with four bytes each of width and height. Bit depth,
            // colour type, compression, filter and interlace follow at offsets 16 to 20.
            EXPECT_EQ(uchar(file[at + 16]), 8);  // bit depth
            EXPECT_EQ(uchar(file[at + 17]), 2);  // RGB
            EXPECT_EQ(uchar(file[at + 20]), 0);  // not interlaced
        }
        if (type == "IDAT") {
            EXPECT_LE(length, 65535u);
            // The IDAT contents, joined in order, form the single zlib stream.
            compressed += file.mid(at + 8, length);
        }
        at += 12 + length;
    }
    EXPECT_GT(chunks.count("IDAT"), 1);
    chunks.removeAll("IDAT");
    EXPECT_EQ(chunks, QStringList({"IHDR", "IEND"}));
    EXPECT_EQ(uchar(compressed[1]) >> 6, 3);  // zlib's flag for levels 7 to 9

    const int width = noise.image.width(), height = noise.image.height();
    // Each row is one filter byte plus three bytes per pixel: 300 × 901 = 270300 bytes for the
    // noise picture, which decompression must fill exactly.
    QByteArray rows(qsizetype(height) * (1 + 3 * width), '\0');
    uLongf size = uLongf(rows.size());
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(rows.data()), &size,
                         reinterpret_cast<const Bytef*>(compressed.constData()),
                         uLong(compressed.size())),
              Z_OK);
    ASSERT_EQ(size, uLongf(rows.size()));
    // Filter type 1 is PNG's Sub filter, and every row must use it.
    for (int y = 0; y < height; ++y) ASSERT_EQ(rows[y * (1 + 3 * width)], 1) << "row " << y;
}

// A picture of several megabytes is compressed in bands on every core; the file keeps every
// rule of a small one and is the same for one worker and for two.
TEST_F(WriterTest, LargePngIsTheSameFileOnOneAndTwoWorkersAndKeepsEveryPixel) {
    const TestPicture noise = test::TestPictures()[3];
    // The left 1200 columns tile the 300 × 300 noise four times across, and the rest is white.
    QImage large(1500, 800, QImage::Format_RGB32);  // 3.6 MB of rows: several bands
    for (int y = 0; y < large.height(); ++y)
        for (int x = 0; x < large.width(); ++x)
            large.setPixel(x, y, x < 1200 ? noise.image.pixel(x % 300, y % 300) : 0xffffffff);
    QByteArray files[2];
    for (const int workers : {1, 2}) {
        // With 1 worker the PNG goes into files[0], and with 2 workers into files[1].
        QBuffer buffer(&files[workers - 1]);
        buffer.open(QIODevice::WriteOnly);
        WritePng(large, buffer, workers);
    }
    // The bands must join into identical bytes whatever the worker count.
    EXPECT_EQ(files[0], files[1]);

    const QString path = dir_.filePath("large.png");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(files[1]) == files[1].size());
    file.close();
    EXPECT_EQ(RunTool("pngcheck", {path}).code, 0);
    const QImage decoded = test::DecodeWithImageMagick(path);
    ASSERT_EQ(decoded.size(), large.size());
    EXPECT_EQ(Compare(large, decoded).largest, 0);
}

TEST_F(WriterTest, BmpHasTheWindowsHeadersAnd32BitRows) {
    const TestPicture stripes = test::TestPictures()[1];
    const QByteArray file = Read(Write(stripes.image, PictureFormat::Bmp, "stripes"));
    const int width = stripes.image.width(), height = stripes.image.height();
    EXPECT_TRUE(file.startsWith("BM"));
    // The offsets follow the 14-byte file header and 40-byte information header: the file size is
    // at 2 and the pixel offset at 10, then width, height, bit count and compression.
    EXPECT_EQ(LittleEndian(file, 2, 4), quint32(file.size()));
    EXPECT_EQ(LittleEndian(file, 10, 4), 54u);  // pixels right after the headers
    EXPECT_EQ(LittleEndian(file, 14, 4), 40u);  // information header size
    EXPECT_EQ(LittleEndian(file, 18, 4), quint32(width));
    EXPECT_EQ(LittleEndian(file, 22, 4), quint32(height));
    EXPECT_EQ(LittleEndian(file, 28, 2), 32u);  // bits per pixel
    EXPECT_EQ(LittleEndian(file, 30, 4), 0u);   // uncompressed
    // 32-bit rows need no padding, so the 97 × 13 stripes take 54 + 4 × 1261 = 5098 bytes.
    EXPECT_EQ(file.size(), 54 + 4 * width * height);
}

TEST_F(WriterTest, JpegIsBaselineColourJfifAtQuality90) {
    const TestPicture gradient = test::TestPictures()[4];
    const QString path = Write(gradient.image, PictureFormat::Jpg, "gradient");
    const test::ToolRun djpeg = RunTool("djpeg", {"-pnm", path});
    ASSERT_EQ(djpeg.code, 0) << djpeg.err.toStdString();
    // djpeg's PPM header shows three colour channels at the full 300 × 200.
    EXPECT_TRUE(djpeg.out.startsWith("P6\n300 200\n255\n"));  // colour, full size
    EXPECT_EQ(RunTool("identify", {"-format", "%Q %[jpeg:colorspace]", path}).out, "90 2");

    const QByteArray file = Read(path);
    // The file opens with SOI then APP0; the JFIF identifier starts at byte 6, and the units and
    // densities at byte 13.
    EXPECT_TRUE(file.startsWith("\xff\xd8\xff\xe0"));
    EXPECT_EQ(file.mid(6, 5), QByteArray("JFIF", 5));
    EXPECT_EQ(file.mid(13, 5), QByteArray("\x00\x00\x01\x00\x01", 5));  // no unit, 1 to 1
    EXPECT_TRUE(file.contains("\xff\xc0"));                             // baseline frame
    EXPECT_FALSE(file.contains("\xff\xc2"));                            // never progressive

    const QImage decoded = test::DecodeWithImageMagick(path);
    ASSERT_EQ(decoded.size(), gradient.image.size());
    // JPEG is lossy, so only the mean difference is bounded.
    EXPECT_LT(Compare(gradient.image, decoded).mean, 2.0);
}

}  // namespace
}  // namespace barwick
