#include "output/ParallelDeflate.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "encoding/Error.h"
#include "output/Adler32.h"
#include "output/InOrder.h"

namespace barwick {

namespace {

constexpr std::size_t kWindowBytes = std::size_t{1} << MAX_WBITS;  // how far back a match reaches
constexpr int kMemoryLevel = 8;                                    // zlib's default
constexpr std::size_t kMoreOutput = 65536;

// Bytes left uninitialised until written: a band's buffers are large, and filling them first
// would cost as much as a good part of the filtering.
class Buffer {
  public:
    explicit Buffer(std::size_t size)
        : bytes_(std::make_unique_for_overwrite<unsigned char[]>(size)), size_(size) {}

    unsigned char* data() const { return bytes_.get(); }
    std::size_t size() const { return size_; }

    // Keeps the first kept bytes.
    void Resize(std::size_t size, std::size_t kept) {
        if (size > size_) {
            auto larger = std::make_unique_for_overwrite<unsigned char[]>(size);
            std::copy_n(bytes_.get(), kept, larger.get());
            bytes_ = std::move(larger);
        }
        size_ = size;
    }

  private:
    std::unique_ptr<unsigned char[]> bytes_;
    std::size_t size_;
};

class Deflater {
  public:
    // The first band carries the zlib header; the others are raw deflate data.
    Deflater(int level, bool first) : level_(level) {
        if (deflateInit2(&stream_, level, Z_DEFLATED, first ? MAX_WBITS : -MAX_WBITS, kMemoryLevel,
                         Z_DEFAULT_STRATEGY) != Z_OK)
            throw Error("Not enough memory to compress the picture");
    }
    ~Deflater() { deflateEnd(&stream_); }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    void Prime(const unsigned char* data, std::size_t size) {
        if (deflateSetDictionary(&stream_, data, uInt(size)) != Z_OK)
            throw Error("The picture could not be compressed");
    }

    // All of data, ended with a sync flush, or with the stream's end when finish is set.
    Buffer Deflate(const unsigned char* data, std::size_t size, bool finish) {
        Buffer out(deflateBound(&stream_, uLong(size)));
        stream_.next_in = const_cast<unsigned char*>(data);
        stream_.avail_in = uInt(size);
        stream_.next_out = out.data();
        stream_.avail_out = uInt(out.size());
        const int flush = finish ? Z_FINISH : Z_SYNC_FLUSH;
        for (;;) {
            const int result = deflate(&stream_, flush);
            if (result == Z_STREAM_ERROR) throw Error("The picture could not be compressed");
            if (finish ? result == Z_STREAM_END : stream_.avail_out > 0) break;
            const std::size_t used = out.size() - stream_.avail_out;
            out.Resize(out.size() + kMoreOutput, used);
            stream_.next_out = out.data() + used;
            stream_.avail_out = uInt(kMoreOutput);
        }
        out.Resize(out.size() - stream_.avail_out, out.size() - stream_.avail_out);
        return out;
    }

    // The Adler-32 sum of what the first band took in: only its stream keeps one.
    uLong FirstBandSum() const { return stream_.adler; }

    int Level() const { return level_; }

    // As made afresh, with the memory it has.
    void Reset() {
        if (deflateReset(&stream_) != Z_OK) throw Error("The picture could not be compressed");
    }

  private:
    int level_;
    z_stream stream_{};
};

// The compressor of each kind of band, kept by each thread from one band to the next: making
// it afresh would fault in and clear a quarter of a megabyte for every band, and pages that
// are new to the process cost more than the compression of a good part of a band.
Deflater& ThreadsDeflater(int level, bool first) {
    thread_local std::optional<Deflater> kept[2];
    std::optional<Deflater>& deflater = kept[first ? 1 : 0];
    if (deflater && deflater->Level() == level)
        deflater->Reset();
    else
        deflater.emplace(level, first);
    return *deflater;
}

// The rows a band is compressed from, kept by each thread for the same reason.
unsigned char* ThreadsRowBuffer(std::size_t size) {
    thread_local std::optional<Buffer> kept;
    if (!kept || kept->size() < size) kept.emplace(size);
    return kept->data();
}

struct Bands {
    int rowsEach;
    int count;
};

Bands CutIntoBands(const DeflateRows& rows) {
    const auto rowsEach = int(std::clamp<std::size_t>(
        kDeflateBandBytes / std::max<std::size_t>(rows.rowBytes, 1), 1, std::max(rows.rows, 1)));
    return {rowsEach, std::max(1, (rows.rows + rowsEach - 1) / rowsEach)};
}

struct DeflatedBand {
    Buffer bytes;
    uLong adler;
    std::size_t length;  // before compression
};

DeflatedBand DeflateBand(const DeflateRows& rows, Bands bands, int level, int band) {
    const int first = band * bands.rowsEach;
    const int end = std::min(rows.rows, first + bands.rowsEach);
    // The rows before the band that hold its dictionary, made again here.
    const auto windowRows = int((kWindowBytes + rows.rowBytes - 1) / rows.rowBytes);
    const int start = std::max(0, first - windowRows);
    unsigned char* const input = ThreadsRowBuffer(std::size_t(end - start) * rows.rowBytes);
    rows.fill(start, end - start, input);

    const unsigned char* own = input + std::size_t(first - start) * rows.rowBytes;
    const std::size_t length = std::size_t(end - first) * rows.rowBytes;
    Deflater& deflater = ThreadsDeflater(level, band == 0);
    const std::size_t before = std::min<std::size_t>(kWindowBytes, own - input);
    if (before > 0) deflater.Prime(own - before, before);
    Buffer deflated = deflater.Deflate(own, length, band == bands.count - 1);
    const uLong sum = band == 0 ? deflater.FirstBandSum() : Adler32(1, own, length);
    return {std::move(deflated), sum, length};
}

}  // namespace

void DeflateInBands(const DeflateRows& rows, int level, int workers, const DeflateSink& sink) {
    const Bands bands = CutIntoBands(rows);
    uLong adler = adler32(0, nullptr, 0);
    ForEachInOrder<DeflatedBand>(
        bands.count, workers, [&](int band) { return DeflateBand(rows, bands, level, band); },
        [&](int, const DeflatedBand& deflated) {
            sink(deflated.bytes.data(), deflated.bytes.size());
            adler = adler32_combine(adler, deflated.adler, z_off_t(deflated.length));
        });
    // A single band is a whole zlib stream already; joined bands end with the combined sum.
    if (bands.count > 1) {
        const std::array<unsigned char, 4> trailer = {
            static_cast<unsigned char>(adler >> 24), static_cast<unsigned char>(adler >> 16),
            static_cast<unsigned char>(adler >> 8), static_cast<unsigned char>(adler)};
        sink(trailer.data(), trailer.size());
    }
}

}  // namespace barwick
