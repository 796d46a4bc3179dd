#pragma once
// The process's resident size and its peak, from /proc/self/status, and the peak's reset
// (/proc/self/clear_refs), for the benchmarks that print the memory a step takes:
//
//   const double peakMiB = benchsupport::peakOf([&] { ... the step ... });
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>

namespace benchsupport {

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"); 0 when not there.
inline std::uint64_t statusKb(const std::string& field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field + ":", 0) == 0) return std::stoull(line.substr(field.size() + 1));
    return 0;
}

inline void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The peak resident size since the last reset above a size taken before it, in MiB (0 below).
inline double peakAboveMiB(std::uint64_t beforeKb) {
    const std::uint64_t peak = statusKb("VmHWM");
    return peak > beforeKb ? static_cast<double>(peak - beforeKb) / 1024 : 0;
}

// The peak resident size while step runs above the size before it, in MiB.
template <class F>
double peakOf(F&& step) {
    const std::uint64_t before = statusKb("VmRSS");
    resetPeak();
    step();
    return peakAboveMiB(before);
}

}  // namespace benchsupport
