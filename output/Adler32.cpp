#include "output/Adler32.h"

#include <algorithm>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace barwick {

namespace {

constexpr std::uint32_t kModulus = 65521;
// The most bytes after which the running sums still fit 32 bits before they are reduced.
constexpr std::size_t kMaxRun = 5552;
constexpr std::size_t kChunk = 16;

struct Sums {
    std::uint32_t first;
    std::uint32_t second;
};

void AddBytes(const unsigned char* data, std::size_t size, Sums& sums) {
    for (std::size_t i = 0; i < size; ++i) {
        sums.first += data[i];
        sums.second += sums.first;
    }
}

#ifdef __SSE2__
std::uint64_t LaneTotal(__m128i lanes) {
    alignas(16) std::uint32_t parts[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(parts), lanes);
    return std::uint64_t(parts[0]) + parts[1] + parts[2] + parts[3];
}

// Whole chunks of 16 bytes at once. Over a chunk the second sum gains the first sum 16 times
// and each byte as many times as bytes remain from it to the chunk's end (16 down to 1).
void AddChunks(const unsigned char* data, std::size_t chunks, Sums& sums) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i lowWeights = _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9);
    const __m128i highWeights = _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1);
    __m128i bytes = zero;     // the bytes so far, in two 64-bit lanes
    __m128i earlier = zero;   // the bytes before each chunk, added up over the chunks
    __m128i weighted = zero;  // each chunk's weighted bytes, in four 32-bit lanes
    for (std::size_t chunk = 0; chunk < chunks; ++chunk, data += kChunk) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data));
        earlier = _mm_add_epi32(earlier, bytes);
        bytes = _mm_add_epi32(bytes, _mm_sad_epu8(block, zero));
        weighted = _mm_add_epi32(
            weighted, _mm_add_epi32(_mm_madd_epi16(_mm_unpacklo_epi8(block, zero), lowWeights),
                                    _mm_madd_epi16(_mm_unpackhi_epi8(block, zero), highWeights)));
    }
    const std::uint64_t second = std::uint64_t(sums.second) +
                                 std::uint64_t(kChunk) * chunks * sums.first +
                                 kChunk * LaneTotal(earlier) + LaneTotal(weighted);
    sums.first = std::uint32_t(sums.first + LaneTotal(bytes));
    sums.second = std::uint32_t(second % kModulus);
}
#else
void AddChunks(const unsigned char* data, std::size_t chunks, Sums& sums) {
    AddBytes(data, chunks * kChunk, sums);
}
#endif

}  // namespace

std::uint32_t Adler32(std::uint32_t sum, const unsigned char* data, std::size_t size) {
    Sums sums{sum & 0xffff, sum >> 16};
    while (size > 0) {
        const std::size_t run = std::min(size, kMaxRun);
        AddChunks(data, run / kChunk, sums);
        AddBytes(data + run - run % kChunk, run % kChunk, sums);
        sums.first %= kModulus;
        sums.second %= kModulus;
        data += run;
        size -= run;
    }
    return sums.second << 16 | sums.first;
}

}  // namespace barwick
