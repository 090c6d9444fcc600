#pragma once
// The Adler-32 sum of zlib streams, the same as zlib's adler32() but several times faster
// over long runs: the sums of a chunk of bytes are formed in a way the compiler can do on
// many bytes at once.
#include <cstddef>
#include <cstdint>

namespace barwick {

// The sum of size bytes from data, continuing from sum (1 for none yet), as zlib's adler32().
std::uint32_t Adler32(std::uint32_t sum, const unsigned char* data, std::size_t size);

}  // namespace barwick
