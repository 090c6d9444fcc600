#pragma once
// The process's peak resident memory above a starting point, from the kernel's own high-water
// mark: it counts every allocation, whether through malloc, new or mmap.
#include <cstddef>

namespace barwick::bench {

class PeakMemory {
  public:
    // Returns freed memory to the system and resets the high-water mark to what is in use now.
    PeakMemory();

    // Bytes by which the peak rose above the starting point.
    std::size_t Rise() const;

  private:
    std::size_t start_;
};

}  // namespace barwick::bench
