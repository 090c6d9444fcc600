/*
 * Runs outside command-line decoders on written pictures and turns what they print into pixels
 * that can be compared. RunTool starts a program, closes its input and waits for it to end,
 * returning the exit code and both output streams. Both decoders produce packed red, green and
 * blue bytes that FromRgbBytes turns into an RGB32 picture. The ImageMagick path gets the size
 * from Identify's text, while the giflib path needs the caller to supply it. Compare measures the
 * channel differences averaged over square tiles.
 */
#include "tests/output/ExternalTool.h"

#include <QFile>
#include <QProcess>
#include <cmath>
#include <cstdlib>

namespace barwick::test {

ToolRun RunTool(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    process.closeWriteChannel();
    // With -1 there is no timeout. A program that cannot start or that crashes yields a default
    // ToolRun: code -1 and empty output.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit) return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

namespace {

// Red, green and blue bytes, row after row.
QImage FromRgbBytes(const QByteArray& bytes, QSize size) {
    // The byte count must match the size exactly, worked in qsizetype: 4 x 2 needs 24 bytes.
    // Otherwise, or for an empty size, a null picture is returned.
    if (size.isEmpty() || bytes.size() != qsizetype(size.width()) * size.height() * 3) return {};
    QImage image(size, QImage::Format_RGB32);
    const auto* rgb = reinterpret_cast<const uchar*>(bytes.constData());
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Each pixel takes three bytes, so rgb moves on by 3 with every x.
        for (int x = 0; x < size.width(); ++x, rgb += 3) row[x] = qRgb(rgb[0], rgb[1], rgb[2]);
    }
    return image;
}

}  // namespace

QImage DecodeWithImageMagick(const QString& path) {
    // "PNG 40x20" gives "40x20". If identify failed, both sides read as 0 and FromRgbBytes returns
    // null.
    const QString size = Identify(path).section(' ', 1);
    // "[0]" reads only the first frame. The options write raw 8-bit RGB bytes to standard output,
    // which run.out collects.
    const ToolRun run = RunTool("convert", {path + "[0]", "-depth", "8", "rgb:-"});
    if (run.code != 0) return {};
    return FromRgbBytes(run.out,
                        QSize(size.section('x', 0, 0).toInt(), size.section('x', 1).toInt()));
}

QImage DecodeWithGiflib(const QString& path, QSize size) {
    const QString raw = path + ".rgb";
    // The raw output has no header, which is why the caller passes the size.
    if (RunTool("gif2rgb", {"-1", "-o", raw, path}).code != 0) return {};
    QFile file(raw);
    return file.open(QIODevice::ReadOnly) ? FromRgbBytes(file.readAll(), size) : QImage();
}

QString Identify(const QString& path) {
    return QString::fromUtf8(RunTool("identify", {"-format", "%m %wx%h", path + "[0]"}).out);
}

// Only whole tiles are visited, so a strip narrower than block at the right or bottom edge is left
// out. The coordinates come from expected's size.
PixelDifference Compare(const QImage& expected, const QImage& actual, int block) {
    PixelDifference difference;
    double total = 0;
    int tiles = 0;
    for (int top = 0; top + block <= expected.height(); top += block) {
        for (int left = 0; left + block <= expected.width(); left += block, ++tiles) {
            // The signed differences are summed before taking the absolute value, so opposite
            // errors within a tile cancel out. For block 2, red differences of +4, -4, +2 and +2
            // give |4| / 4 = 1.
            int sums[3] = {};
            for (int y = top; y < top + block; ++y) {
                for (int x = left; x < left + block; ++x) {
                    const QRgb a = expected.pixel(x, y), b = actual.pixel(x, y);
                    sums[0] += qRed(a) - qRed(b);
                    sums[1] += qGreen(a) - qGreen(b);
                    sums[2] += qBlue(a) - qBlue(b);
                }
            }
            for (const int sum : sums) {
                const double d = std::abs(double(sum)) / (block * block);
                // largest keeps the rounded channel average of the worst tile, while total adds up
                // the unrounded values.
                difference.largest = std::max(difference.largest, int(std::lround(d)));
                total += d;
            }
        }
    }
    // This averages over every channel of every whole tile.
    difference.mean = total / (3.0 * tiles);
    return difference;
}

}  // namespace barwick::test
