#include "bench/PeakMemory.h"

#include <malloc.h>

#include <fstream>
#include <string>

namespace barwick::bench {

namespace {

// A "VmRSS:  1234 kB" line of /proc/self/status, in bytes.
std::size_t StatusBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    const std::string prefix = field + ":";
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(prefix)) return std::stoul(line.substr(prefix.size())) * 1024;
    return 0;
}

}  // namespace

PeakMemory::PeakMemory() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";  // 5: reset the peak resident size
    start_ = StatusBytes("VmRSS");
}

std::size_t PeakMemory::Rise() const {
    const std::size_t peak = StatusBytes("VmHWM");
    return peak > start_ ? peak - start_ : 0;
}

}  // namespace barwick::bench
