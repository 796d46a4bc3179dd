#pragma once
// The console reporter that also keeps each benchmark's CPU time per iteration by name, so a
// benchmark program can print its ratios after the runs.
#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace benchsupport {

class FigureReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0) perRunUs[r.benchmark_name()] = r.GetAdjustedCPUTime();
    }
    std::map<std::string, double> perRunUs;

    // The figures of two benchmarks that ran, the second above 0 (so a ratio of them is sound).
    std::optional<std::pair<double, double>> both(const std::string& a, const std::string& b) const {
        const auto x = perRunUs.find(a), y = perRunUs.find(b);
        if (x == perRunUs.end() || y == perRunUs.end() || !(y->second > 0)) return std::nullopt;
        return std::pair{x->second, y->second};
    }
};

}  // namespace benchsupport
