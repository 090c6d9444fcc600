// Rows compressed in bands on several threads: one zlib stream that inflates to the rows, the
// same bytes for any number of workers, and zlib's own stream when the rows fit in one band.
#include <gtest/gtest.h>
#include <zlib.h>

#include <optional>
#include <random>
#include <stdexcept>
#include <vector>

#include "output/Adler32.h"
#include "output/ParallelDeflate.h"

namespace barwick {
namespace {

using Bytes = std::vector<unsigned char>;

// Rows that repeat with a little noise, so that the compressor reaches back across the band
// boundaries: a wrong dictionary shows as wrong bytes after inflating.
Bytes MakeRows(int rows, std::size_t rowBytes) {
    std::mt19937 random(11);
    Bytes pattern(rowBytes);
    for (unsigned char& byte : pattern) byte = static_cast<unsigned char>(random() % 7);
    Bytes bytes;
    for (int row = 0; row < rows; ++row) {
        for (std::size_t i = 0; i < rowBytes; ++i)
            bytes.push_back(random() % 50 == 0 ? static_cast<unsigned char>(random()) : pattern[i]);
    }
    return bytes;
}

Bytes Deflate(const Bytes& data, int rows, std::size_t rowBytes, int workers) {
    const DeflateRows source{rows, rowBytes, [&](int first, int count, unsigned char* target) {
                                 std::copy_n(data.begin() + std::ptrdiff_t(first * rowBytes),
                                             count * rowBytes, target);
                             }};
    Bytes stream;
    DeflateInBands(source, 7, workers, [&](const unsigned char* piece, std::size_t size) {
        stream.insert(stream.end(), piece, piece + size);
    });
    return stream;
}

// Nothing when the stream is not a sound zlib stream.
std::optional<Bytes> Inflate(const Bytes& stream, std::size_t expected) {
    Bytes out(expected + 1);  // one byte more shows a stream that runs long
    uLongf size = uLongf(out.size());
    if (uncompress(out.data(), &size, stream.data(), uLong(stream.size())) != Z_OK)
        return std::nullopt;
    out.resize(size);
    return out;
}

struct BandCase {
    const char* name;
    int rows;
    std::size_t rowBytes;
};

class ParallelDeflateTest : public testing::TestWithParam<BandCase> {};

TEST_P(ParallelDeflateTest, BandsJoinIntoOneStreamThatIsTheSameForAnyNumberOfWorkers) {
    const BandCase c = GetParam();
    const Bytes data = MakeRows(c.rows, c.rowBytes);
    const Bytes one = Deflate(data, c.rows, c.rowBytes, 1);
    EXPECT_EQ(Inflate(one, data.size()), data);
    EXPECT_EQ(one[1] >> 6, 3);  // zlib's mark for levels 7 to 9
    for (const int workers : {2, 3}) EXPECT_EQ(Deflate(data, c.rows, c.rowBytes, workers), one);
}

INSTANTIATE_TEST_SUITE_P(
    RowShapes, ParallelDeflateTest,
    testing::Values(
        // A dictionary made of several rows, and a last band shorter than the others.
        BandCase{"ShortRows", 3000, 1001},
        // A dictionary from part of one row.
        BandCase{"LongRows", 40, 50000},
        // Rows longer than a band: one row a band.
        BandCase{"RowsLongerThanABand", 3, kDeflateBandBytes + 3}),
    [](const testing::TestParamInfo<BandCase>& info) { return std::string(info.param.name); });

TEST(ParallelDeflate, RowsThatFitInOneBandGiveZlibsOwnStream) {
    const Bytes data = MakeRows(100, 1000);
    Bytes expected(compressBound(uLong(data.size())));
    uLongf size = uLongf(expected.size());
    ASSERT_EQ(compress2(expected.data(), &size, data.data(), uLong(data.size()), 7), Z_OK);
    expected.resize(size);
    EXPECT_EQ(Deflate(data, 100, 1000, 2), expected);
}

TEST(ParallelDeflate, NoRowsGiveAnEmptyStream) {
    EXPECT_EQ(Inflate(Deflate({}, 0, 10, 2), 0), Bytes());
}

// A refused write (a full disk) ends the compression with that error on the calling thread,
// and the workers stop instead of waiting for their turn forever.
TEST(ParallelDeflate, AFailingSinkStopsTheWorkersAndReportsItsError) {
    const Bytes data = MakeRows(4000, 1000);
    const DeflateRows source{4000, 1000, [&](int first, int count, unsigned char* target) {
                                 std::copy_n(data.begin() + first * 1000, count * 1000, target);
                             }};
    int pieces = 0;
    EXPECT_THROW(DeflateInBands(source, 7, 2,
                                [&](const unsigned char*, std::size_t) {
                                    if (++pieces == 2) throw std::runtime_error("disk full");
                                }),
                 std::runtime_error);
    EXPECT_EQ(pieces, 2);
}

// The sum must be zlib's for any length: around the chunk and the run after which the sums
// are reduced, from any starting sum, and for bytes of 255, which make the sums largest.
TEST(Adler32Test, EqualsZlibsSumForEveryLengthAndStart) {
    std::mt19937 random(5);
    Bytes noise(70000);
    for (unsigned char& byte : noise) byte = static_cast<unsigned char>(random());
    const Bytes full(70000, 255);
    const std::size_t lengths[] = {0, 1, 15, 16, 17, 5551, 5552, 5553, 11104, 11121, 70000};
    const std::uint32_t starts[] = {1, 0xfff0fff0u, 0x12345678u};
    const Bytes* const sources[] = {&noise, &full};
    for (const Bytes* bytes : sources) {
        for (const std::size_t length : lengths) {
            for (const std::uint32_t start : starts) {
                SCOPED_TRACE(testing::Message() << length << " bytes from " << start);
                EXPECT_EQ(Adler32(start, bytes->data(), length),
                          adler32(start, bytes->data(), uInt(length)));
            }
        }
    }
}

}  // namespace
}  // namespace barwick
