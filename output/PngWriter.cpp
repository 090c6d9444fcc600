#include <zlib.h>

#include <QByteArray>
#include <algorithm>
#include <cstring>
#include <vector>

#include "output/Bytes.h"
#include "output/DeviceWrite.h"
#include "output/InOrder.h"
#include "output/ParallelDeflate.h"
#include "output/PictureWriters.h"
#include "output/PngWriter.h"

namespace barwick {

namespace {

constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
constexpr int kCompressionLevel = 7;
constexpr std::size_t kMaxIdatBytes = 65535;
constexpr char kSubFilter = 1;

void WriteChunk(QIODevice& out, const char* type, const char* data, qsizetype size) {
    QByteArray head;
    AppendBigEndian<quint32>(head, quint32(size));
    head.append(type, 4);
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
    if (size > 0) crc = crc32(crc, reinterpret_cast<const Bytef*>(data), uInt(size));
    QByteArray tail;
    AppendBigEndian<quint32>(tail, quint32(crc));
    WriteAll(out, head);
    WriteAll(out, {data, size});
    WriteAll(out, tail);
}

QByteArray Header(const QImage& image) {
    QByteArray bytes;
    AppendBigEndian<quint32>(bytes, quint32(image.width()));
    AppendBigEndian<quint32>(bytes, quint32(image.height()));
    bytes.append(char(8));  // bit depth
    bytes.append(char(2));  // colour type: RGB
    bytes.append(3, '\0');  // deflate, adaptive filtering, no interlace
    return bytes;
}

// Red, green and blue of each pixel minus those of the pixel to its left, after the filter
// type byte. The four bytes of a pixel are subtracted at once without borrows between them,
// then stored as red, green, blue and one byte more, which the next pixel overwrites.
void SubFilterRow(const QRgb* pixels, int width, uchar* target) {
    *target++ = kSubFilter;
    constexpr quint32 kHigh = 0x80808080u;
    const auto redGreenBlue = [](QRgb pixel, QRgb left) {
        const quint32 difference = ((pixel | kHigh) - (left & ~kHigh)) ^ ((pixel ^ ~left) & kHigh);
        return qToLittleEndian(qbswap(difference) >> 8);  // red first
    };
    QRgb left = 0;
    for (int x = 0; x + 1 < width; ++x) {
        const quint32 stored = redGreenBlue(pixels[x], left);
        std::memcpy(target, &stored, 4);
        target += 3;
        left = pixels[x];
    }
    if (width > 0) {
        const quint32 last = redGreenBlue(pixels[width - 1], left);
        std::memcpy(target, &last, 3);
    }
}

// Filters count rows from row first on. A row like the one above it filters to the same bytes,
// and a bar code's rows mostly are.
void SubFilterRows(const QImage& image, int first, int count, uchar* target) {
    const std::size_t rowBytes = 1 + 3 * std::size_t(image.width());
    const std::size_t pixelBytes = 4 * std::size_t(image.width());
    for (int y = first; y < first + count; ++y, target += rowBytes) {
        const uchar* const pixels = image.constScanLine(y);
        if (y > first && std::memcmp(pixels, image.constScanLine(y - 1), pixelBytes) == 0)
            std::memcpy(target, target - rowBytes, rowBytes);
        else
            SubFilterRow(reinterpret_cast<const QRgb*>(pixels), image.width(), target);
    }
}

// Cuts the compressed stream into IDAT chunks of the largest size, the last one shorter.
class IdatChunks {
  public:
    explicit IdatChunks(QIODevice& out) : out_(out) { buffer_.reserve(kMaxIdatBytes); }

    void Add(const uchar* data, std::size_t size) {
        while (size > 0) {
            const std::size_t take = std::min(size, kMaxIdatBytes - buffer_.size());
            buffer_.insert(buffer_.end(), data, data + take);
            data += take;
            size -= take;
            if (buffer_.size() == kMaxIdatBytes) Emit();
        }
    }

    void Finish() {
        if (!buffer_.empty()) Emit();
    }

  private:
    void Emit() {
        WriteChunk(out_, "IDAT", reinterpret_cast<const char*>(buffer_.data()),
                   qsizetype(buffer_.size()));
        buffer_.clear();
    }

    QIODevice& out_;
    std::vector<uchar> buffer_;
};

}  // namespace

void WritePng(const QImage& image, QIODevice& out, int workers) {
    WriteAll(out, {kSignature, sizeof kSignature - 1});
    const QByteArray header = Header(image);
    WriteChunk(out, "IHDR", header.constData(), header.size());
    IdatChunks idat(out);
    const DeflateRows rows{image.height(), 1 + 3 * std::size_t(image.width()),
                           [&image](int first, int count, uchar* target) {
                               SubFilterRows(image, first, count, target);
                           }};
    DeflateInBands(rows, kCompressionLevel, workers,
                   [&idat](const uchar* data, std::size_t size) { idat.Add(data, size); });
    idat.Finish();
    WriteChunk(out, "IEND", nullptr, 0);
}

void WritePng(const QImage& image, QIODevice& out) {
    WritePng(image, out, EveryCore());
}

}  // namespace barwick
