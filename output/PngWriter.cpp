#include <zlib.h>

#include <QByteArray>
#include <vector>

#include "encoding/Error.h"
#include "output/Bytes.h"
#include "output/DeviceWrite.h"
#include "output/PictureWriters.h"

namespace barwick {

namespace {

constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
constexpr int kCompressionLevel = 7;
constexpr qsizetype kMaxIdatBytes = 65535;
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
// type byte.
void SubFilterRow(const QRgb* pixels, int width, std::vector<uchar>& row) {
    uchar* target = row.data();
    *target++ = kSubFilter;
    QRgb left = 0;
    for (int x = 0; x < width; ++x) {
        const QRgb pixel = pixels[x];
        *target++ = uchar(qRed(pixel) - qRed(left));
        *target++ = uchar(qGreen(pixel) - qGreen(left));
        *target++ = uchar(qBlue(pixel) - qBlue(left));
        left = pixel;
    }
}

// Deflates the filtered rows as they come and sends each full buffer out as one IDAT chunk.
class IdatStream {
  public:
    explicit IdatStream(QIODevice& out) : out_(out), buffer_(kMaxIdatBytes) {
        if (deflateInit(&stream_, kCompressionLevel) != Z_OK)
            throw Error("Not enough memory to compress the picture");
        Reset();
    }
    ~IdatStream() { deflateEnd(&stream_); }
    IdatStream(const IdatStream&) = delete;
    IdatStream& operator=(const IdatStream&) = delete;

    void Add(std::vector<uchar>& row) {
        stream_.next_in = row.data();
        stream_.avail_in = uInt(row.size());
        while (stream_.avail_in > 0) Deflate(Z_NO_FLUSH);
    }

    void Finish() {
        int result = Z_OK;
        while (result == Z_OK) result = Deflate(Z_FINISH);
        Emit();
    }

  private:
    int Deflate(int flush) {
        const int result = deflate(&stream_, flush);
        if (result == Z_STREAM_ERROR) throw Error("The picture could not be compressed");
        if (stream_.avail_out == 0) Emit();
        return result;
    }

    void Emit() {
        const qsizetype used = kMaxIdatBytes - stream_.avail_out;
        if (used > 0) WriteChunk(out_, "IDAT", reinterpret_cast<const char*>(buffer_.data()), used);
        Reset();
    }

    void Reset() {
        stream_.next_out = buffer_.data();
        stream_.avail_out = uInt(buffer_.size());
    }

    QIODevice& out_;
    std::vector<Bytef> buffer_;
    z_stream stream_{};
};

}  // namespace

void WritePng(const QImage& image, QIODevice& out) {
    WriteAll(out, {kSignature, sizeof kSignature - 1});
    const QByteArray header = Header(image);
    WriteChunk(out, "IHDR", header.constData(), header.size());
    IdatStream idat(out);
    std::vector<uchar> row(1 + 3 * size_t(image.width()));
    for (int y = 0; y < image.height(); ++y) {
        SubFilterRow(reinterpret_cast<const QRgb*>(image.constScanLine(y)), image.width(), row);
        idat.Add(row);
    }
    idat.Finish();
    WriteChunk(out, "IEND", nullptr, 0);
}

}  // namespace barwick
