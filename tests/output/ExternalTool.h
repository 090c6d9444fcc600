#pragma once
// Running the independent programs that read our pictures back (ImageMagick, pngcheck, djpeg,
// giftext) and the raw pixels they decode.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

namespace barwick::test {

struct ToolRun {
    int code = -1;
    QByteArray out;
    QByteArray err;
};

ToolRun RunTool(const QString& program, const QStringList& args);

// The file's pixels as ImageMagick decodes them, as a Format_RGB32 picture (null on failure).
QImage DecodeWithImageMagick(const QString& path);

// The pixels of a GIF as giflib's gif2rgb decodes them; size is the picture's size.
QImage DecodeWithGiflib(const QString& path, QSize size);

// "<format> <width>x<height>" as ImageMagick's identify reports it.
QString Identify(const QString& path);

// How far two pictures of the same size differ: the largest and the mean difference of any
// channel, taken over the averages of block x block tiles (single pixels by default).
struct PixelDifference {
    int largest = 0;
    double mean = 0;
};
PixelDifference Compare(const QImage& expected, const QImage& actual, int block = 1);

}  // namespace barwick::test
