// The anchor for the PNG writer: the time zlib takes to compress a PNG's filtered rows at
// level 7 as one stream on one core, the least a single-threaded writer of the same file
// could spend. The rows are taken from the file itself (its IDAT data, inflated), so they are
// exactly what the writer compressed. Prints wall and processor seconds of the compression.
//   single_stream_floor FILE.png
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

unsigned BigEndian32(const Bytes& bytes, std::size_t at) {
    return unsigned(bytes[at]) << 24 | unsigned(bytes[at + 1]) << 16 |
           unsigned(bytes[at + 2]) << 8 | unsigned(bytes[at + 3]);
}

// The zlib stream of the PNG: its IDAT chunks joined.
Bytes IdatData(const Bytes& file) {
    Bytes data;
    for (std::size_t at = 8; at + 12 <= file.size();) {
        const unsigned length = BigEndian32(file, at);
        if (std::equal(file.begin() + at + 4, file.begin() + at + 8, "IDAT"))
            data.insert(data.end(), file.begin() + at + 8, file.begin() + at + 8 + length);
        at += 12 + length;
    }
    return data;
}

Bytes Inflate(const Bytes& compressed) {
    Bytes out(std::size_t{1} << 20);
    z_stream stream{};
    inflateInit(&stream);
    stream.next_in = const_cast<unsigned char*>(compressed.data());
    stream.avail_in = uInt(compressed.size());
    int result = Z_OK;
    while (result == Z_OK) {
        if (stream.total_out == out.size()) out.resize(out.size() * 2);
        stream.next_out = out.data() + stream.total_out;
        stream.avail_out = uInt(out.size() - stream.total_out);
        result = inflate(&stream, Z_NO_FLUSH);
    }
    out.resize(stream.total_out);
    inflateEnd(&stream);
    return result == Z_STREAM_END ? out : Bytes();
}

double ProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: single_stream_floor FILE.png\n", stderr);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const Bytes rows = Inflate(IdatData(Bytes(std::istreambuf_iterator<char>(in), {})));
    if (rows.empty()) {
        std::fprintf(stderr, "single_stream_floor: cannot read the rows of %s\n", argv[1]);
        return 1;
    }
    Bytes out(compressBound(uLong(rows.size())));
    uLongf size = uLongf(out.size());
    const auto wallStart = std::chrono::steady_clock::now();
    const double processorStart = ProcessorSeconds();
    compress2(out.data(), &size, rows.data(), uLong(rows.size()), 7);
    const double processor = ProcessorSeconds() - processorStart;
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
    std::printf("%.4f %.4f\n", wall.count(), processor);
    return 0;
}
