#include <QByteArray>
#include <bit>
#include <vector>

#include "output/Bytes.h"
#include "output/DeviceWrite.h"
#include "output/LzwEncoder.h"
#include "output/OctreeQuantiser.h"
#include "output/PaletteDither.h"
#include "output/PictureWriters.h"

namespace barwick {

namespace {

const QRgb* Row(const QImage& image, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
}

// One pass over the whole picture, a run of equal pixels at a time.
std::vector<QRgb> QuantisedPalette(const QImage& image) {
    OctreeQuantiser octree;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = Row(image, y);
        int start = 0;
        for (int x = 1; x <= image.width(); ++x) {
            if (x < image.width() && row[x] == row[start]) continue;
            octree.Add(row[start], quint64(x - start));
            start = x;
        }
    }
    return octree.Palette();
}

// Bits per index: 1 to 8, so that the colour table holds 2^bits entries.
int TableBits(size_t colours) {
    return std::max(1, int(std::bit_width(colours - 1)));
}

QByteArray Headers(const QImage& image, const std::vector<QRgb>& palette, int bits) {
    QByteArray bytes("GIF89a");
    AppendLittleEndian<quint16>(bytes, quint16(image.width()));
    AppendLittleEndian<quint16>(bytes, quint16(image.height()));
    // Global colour table present, 8 bits of colour resolution, unsorted, its size.
    bytes.append(char(0x80 | 0x70 | (bits - 1)));
    bytes.append(2, '\0');  // background colour index, no aspect ratio
    for (int i = 0; i < 1 << bits; ++i) {
        const QRgb colour = size_t(i) < palette.size() ? palette[i] : 0;
        bytes.append(char(qRed(colour)));
        bytes.append(char(qGreen(colour)));
        bytes.append(char(qBlue(colour)));
    }
    bytes.append(',');  // the image, at the origin, without a local table or interlacing
    AppendLittleEndian<quint32>(bytes, 0);
    AppendLittleEndian<quint16>(bytes, quint16(image.width()));
    AppendLittleEndian<quint16>(bytes, quint16(image.height()));
    bytes.append('\0');
    return bytes;
}

}  // namespace

void WriteGif(const QImage& image, QIODevice& out) {
    std::vector<QRgb> palette = QuantisedPalette(image);
    const int bits = TableBits(palette.size());
    WriteAll(out, Headers(image, palette, bits));
    PaletteDither dither(std::move(palette), image.width());
    LzwEncoder lzw(std::max(2, bits), out);
    std::vector<uchar> indices(size_t(image.width()));
    for (int y = 0; y < image.height(); ++y) {
        dither.MapRow(Row(image, y), indices.data());
        lzw.Add(indices.data(), image.width());
    }
    lzw.Finish();
    WriteAll(out, ";");  // trailer
}

}  // namespace barwick
