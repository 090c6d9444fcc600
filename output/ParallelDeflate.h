#pragma once
// One zlib stream from rows compressed in bands on several threads, the way parallel gzip
// tools do it: each band is deflated on its own, primed with the last 32 KiB before it as
// dictionary and ended with a sync flush, so that the bands join into one valid stream; the
// Adler-32 values of the bands are combined for its end. The bands are cut by size alone, so
// the stream is the same byte for byte whatever the number of workers, and rows that fit in
// one band give exactly zlib's own single stream.
#include <cstddef>
#include <functional>

namespace barwick {

// The uncompressed bytes in one band, rounded down to whole rows (at least one row).
constexpr std::size_t kDeflateBandBytes = std::size_t{1} << 20;

// Rows of rowBytes (at least 1) each; fill(first, count, target) writes count rows from row
// first on to target, one after the other. It is called from several threads at once, for
// any rows and more than once for some.
struct DeflateRows {
    int rows;
    std::size_t rowBytes;
    std::function<void(int first, int count, unsigned char* target)> fill;
};

// Receives the stream in order, piece by piece, on the calling thread.
using DeflateSink = std::function<void(const unsigned char* data, std::size_t size)>;

// Throws Error when zlib refuses, or what fill or sink throw.
void DeflateInBands(const DeflateRows& rows, int level, int workers, const DeflateSink& sink);

}  // namespace barwick
