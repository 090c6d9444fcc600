#include "output/Bytes.h"
#include "output/DeviceWrite.h"
#include "output/PictureWriters.h"

namespace barwick {

namespace {

constexpr quint32 kFileHeaderSize = 14;
constexpr quint32 kInfoHeaderSize = 40;

// Format_RGB32 lies in memory as blue, green, red, unused: exactly the bitmap's 32-bit pixel.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "rows are written as they lie in memory");

QByteArray Headers(const QImage& image) {
    const quint32 rowBytes = 4 * quint32(image.width());
    const quint32 pixelBytes = rowBytes * quint32(image.height());
    QByteArray bytes("BM");
    AppendLittleEndian<quint32>(bytes, kFileHeaderSize + kInfoHeaderSize + pixelBytes);
    AppendLittleEndian<quint32>(bytes, 0);  // two reserved words
    AppendLittleEndian<quint32>(bytes, kFileHeaderSize + kInfoHeaderSize);
    AppendLittleEndian<quint32>(bytes, kInfoHeaderSize);
    AppendLittleEndian<qint32>(bytes, image.width());
    AppendLittleEndian<qint32>(bytes, image.height());  // positive: rows run bottom-up
    AppendLittleEndian<quint16>(bytes, 1);              // planes
    AppendLittleEndian<quint16>(bytes, 32);             // bits per pixel
    AppendLittleEndian<quint32>(bytes, 0);              // uncompressed
    AppendLittleEndian<quint32>(bytes, pixelBytes);
    AppendLittleEndian<qint32>(bytes, 0);  // no physical resolution is recorded
    AppendLittleEndian<qint32>(bytes, 0);
    AppendLittleEndian<quint32>(bytes, 0);  // no colour table
    AppendLittleEndian<quint32>(bytes, 0);
    return bytes;
}

}  // namespace

void WriteBmp(const QImage& image, QIODevice& out) {
    WriteAll(out, Headers(image));
    const qint64 rowBytes = 4 * qint64{image.width()};
    for (int y = image.height() - 1; y >= 0; --y)
        WriteAll(out, {reinterpret_cast<const char*>(image.constScanLine(y)), rowBytes});
}

}  // namespace barwick
