#pragma once
// Reads the Codabar symbols in a picture with two independent decoders, zbar and zxing-cpp,
// so that a bar code passes only if decoders of differing strictness both read it.
#include <QImage>
#include <QString>
#include <QStringList>
#include <ostream>

namespace barwick::test {

// One entry per symbol each decoder found, with the start and stop letters in upper case.
struct Readings {
    QStringList zbar;
    QStringList zxing;
    bool operator==(const Readings&) const = default;
};

// What a sound bar code of that text gives: one symbol, the same in both decoders.
Readings EachReads(const QString& text);

Readings ReadCodabar(const QImage& image);

// What vector pictures are rendered at before they are read.
constexpr int kVectorDpi = 300;

// The file's pixels as ImageMagick decodes them, read by both decoders; a file ImageMagick
// cannot read gives no readings. SVG, PDF and EPS files are rendered at kVectorDpi by the
// first of their VectorReadersFor().
Readings ReadCodabarFile(const QString& path);

// "zbar: ... / zxing: ...", "-" for a decoder that read nothing.
QString Describe(const Readings& readings);

// Failure messages of GoogleTest and Qt Test.
void PrintTo(const Readings& readings, std::ostream* out);
char* toString(const Readings& readings);

}  // namespace barwick::test
