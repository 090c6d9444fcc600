/*
 * Reads Codabar symbols out of images with two independent decoders, zbar and ZXing, so tests can
 * compare what each one reads. An image is first flattened into packed 8-bit grey rows. A file is
 * rendered through its first vector reader, or else turned into grey PGM by convert. Each
 * decoder's texts are sorted, and Describe gives the one-line form the printers use.
 */
#include "tests/support/BarCodeReadings.h"

#include <zbar.h>

#include <ZXing/ReadBarcode.h>
#include <QProcess>
#include <vector>

#include "tests/support/VectorRendering.h"

namespace barwick::test {
namespace {

// Eight-bit grey rows without padding, the form both decoders take.
struct GreyPixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bytes;
};

// QImage pads each row to a multiple of four bytes, so rows are copied one at a time. A row 10
// pixels wide occupies 12 bytes, and only the first 10 are kept.
GreyPixels Grey(const QImage& image) {
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    GreyPixels pixels{grey.width(), grey.height(), {}};
    pixels.bytes.reserve(size_t(grey.width()) * grey.height());
    for (int y = 0; y < grey.height(); ++y)
        pixels.bytes.insert(pixels.bytes.end(), grey.constScanLine(y),
                            grey.constScanLine(y) + grey.width());
    return pixels;
}

QStringList ReadWithZbar(const GreyPixels& pixels) {
    zbar::ImageScanner scanner;
    // Every symbology is switched off first, then only Codabar is switched back on.
    scanner.set_config(zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    scanner.set_config(zbar::ZBAR_CODABAR, zbar::ZBAR_CFG_ENABLE, 1);
    zbar::Image image(pixels.width, pixels.height, "Y800", pixels.bytes.data(),
                      pixels.bytes.size());
    scanner.scan(image);
    QStringList texts;
    for (auto symbol = image.symbol_begin(); symbol != image.symbol_end(); ++symbol)
        texts << QString::fromStdString(symbol->get_data());
    return texts;
}

// One symbol at most: the multi-symbol search of zxing-cpp 1.4 can abort on a failed
// assertion when it merges rows, and no test shows more than one bar code at a time.
QStringList ReadWithZxing(const GreyPixels& pixels) {
    const ZXing::ImageView view(pixels.bytes.data(), pixels.width, pixels.height,
                                ZXing::ImageFormat::Lum);
    const auto hints = ZXing::DecodeHints()
                           .setFormats(ZXing::BarcodeFormat::Codabar)
                           .setReturnCodabarStartEnd(true);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid()) return {};
    return {QString::fromStdString(result.text())};
}

// A dash marks a decoder that read nothing, so empty readings still show in messages.
QString Listed(QStringList texts) {
    return texts.isEmpty() ? "-" : texts.join(' ');
}

}  // namespace

// The readings expected when both decoders read exactly text and nothing else.
Readings EachReads(const QString& text) {
    return {{text}, {text}};
}

Readings ReadCodabar(const QImage& image) {
    if (image.isNull()) return {};
    const GreyPixels pixels = Grey(image);
    Readings readings{ReadWithZbar(pixels), ReadWithZxing(pixels)};
    // Where in the picture a decoder found a symbol is no part of what it read.
    readings.zbar.sort();
    readings.zxing.sort();
    return readings;
}

Readings ReadCodabarFile(const QString& path) {
    const std::vector<VectorReader> readers = VectorReadersFor(path);
    if (!readers.empty()) return ReadCodabar(RenderVector(path, readers.front(), kVectorDpi));
    QProcess convert;
    // [0] takes the first frame. Transparency is flattened onto white, and 8-bit grey PGM goes to
    // standard output.
    convert.start("convert", {path + "[0]", "-background", "white", "-alpha", "remove",
                              "-colorspace", "gray", "-depth", "8", "pgm:-"});
    convert.closeWriteChannel();
    if (!convert.waitForFinished(-1) || convert.exitStatus() != QProcess::NormalExit ||
        convert.exitCode() != 0)
        return {};
    // Bytes that do not parse as PGM give a null image, which ReadCodabar turns into empty
    // readings.
    return ReadCodabar(QImage::fromData(convert.readAllStandardOutput(), "PGM"));
}

QString Describe(const Readings& readings) {
    return "zbar: " + Listed(readings.zbar) + " / zxing: " + Listed(readings.zxing);
}

void PrintTo(const Readings& readings, std::ostream* out) {
    *out << Describe(readings).toStdString();
}

// qstrdup returns a new[]-allocated copy, which the caller deletes under QTest's toString
// convention.
char* toString(const Readings& readings) {
    return qstrdup(Describe(readings).toUtf8().constData());
}

}  // namespace barwick::test
