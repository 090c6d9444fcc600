// The PNG writer on small pictures, read back through zlib: the chunks and their checksums
// are sound, and the rows, unfiltered, are the picture's pixels exactly.
#include <zlib.h>

#include <QBuffer>
#include <QtEndian>
#include <cstdlib>

#include "output/PictureWriters.h"
#include "tests/fuzz/FuzzPicture.h"

namespace {

// Aborting makes the fuzzer report the input as a crash.
[[noreturn]] void Fail() {
    std::abort();
}

// Lengths, checksums and the IHDR width and height are all big-endian 32-bit words; reading past
// the end fails instead.
quint32 BigEndianAt(const QByteArray& bytes, qsizetype at) {
    if (at + 4 > bytes.size()) Fail();
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

// The IDAT data of a file whose chunks are IHDR (for this size), IDAT... and IEND.
QByteArray CompressedRows(const QByteArray& png, const QImage& picture) {
    if (!png.startsWith("\x89PNG\r\n\x1a\n")) Fail();
    QByteArray idat;
    QList<QByteArray> types;
    // Each chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC over type and data,
    // so it takes 12 bytes more than its length.
    for (qsizetype at = 8; at < png.size();) {
        const quint32 length = BigEndianAt(png, at);
        // Checked before slicing, so a length that runs past the file fails rather than being cut
        // short.
        if (at + 12 + qsizetype(length) > png.size()) Fail();
        const QByteArray typeAndData = png.mid(at + 4, 4 + qsizetype(length));
        const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(typeAndData.constData()),
                                uInt(typeAndData.size()));
        if (BigEndianAt(png, at + 8 + length) != crc) Fail();
        const QByteArray type = typeAndData.first(4);
        if (type == "IDAT") idat += typeAndData.sliced(4);
        if (type == "IHDR" && (BigEndianAt(typeAndData, 4) != quint32(picture.width()) ||
                               BigEndianAt(typeAndData, 8) != quint32(picture.height())))
            Fail();
        // Repeats in a row are folded, so several consecutive IDAT chunks count once and the order
        // must be exactly IHDR, IDAT, IEND; any other chunk type fails.
        if (types.isEmpty() || types.last() != type) types.append(type);
        at += 12 + length;
    }
    if (types != QList<QByteArray>{"IHDR", "IDAT", "IEND"}) Fail();
    return idat;
}

QByteArray Inflated(const QByteArray& compressed, qsizetype expectedSize) {
    QByteArray rows(expectedSize + 1, '\0');  // one byte more shows a stream that runs long
    uLongf size = uLongf(rows.size());
    if (uncompress(reinterpret_cast<Bytef*>(rows.data()), &size,
                   reinterpret_cast<const Bytef*>(compressed.constData()),
                   uLong(compressed.size())) != Z_OK)
        Fail();
    // A short stream fails here as well as one that runs long.
    if (qsizetype(size) != expectedSize) Fail();
    return rows.first(expectedSize);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const QImage picture = barwick::fuzz::FuzzPicture(input, false);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    barwick::WritePng(picture, buffer);

    // Each row is a filter byte and then three 8-bit bytes per pixel, red, green and blue with no
    // alpha: width 5 gives 16 bytes.
    const qsizetype rowBytes = 1 + 3 * qsizetype(picture.width());
    const QByteArray rows = Inflated(CompressedRows(png, picture), rowBytes * picture.height());
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const uchar*>(rows.constData()) + y * rowBytes;
        if (row[0] != 1) Fail();  // the Sub filter
        // The Sub filter stores each byte as the difference from the same channel one pixel to the
        // left, zero before the first; adding back modulo 256 restores it, for example 200 then 10
        // is stored as 200 and 66, and 200 plus 66 wraps to 10.
        uchar left[3] = {0, 0, 0};
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            const int channels[3] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
            for (int c = 0; c < 3; ++c) {
                left[c] = uchar(left[c] + row[1 + 3 * x + c]);
                if (left[c] != channels[c]) Fail();
            }
        }
    }
    return 0;
}
