#pragma once
// The console reporter that also keeps each benchmark's CPU time per iteration by name, so a
// benchmark program can print its ratios after the runs; ratioMain is the main of a program
// that holds one benchmark against another.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "BenchMain.h"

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

// Runs the program's benchmarks, then prints the figures of work and base in milliseconds under
// their lines and work / base against its bar ("ratio: 4.59 (bar 5)").
inline int ratioMain(int argc, char** argv, const char* work, const char* workLine, const char* base,
                     const char* baseLine, double bar) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (const auto figures = reporter.both(work, base)) {
        std::printf("%s: %.3f ms\n%s: %.3f ms\n", workLine, figures->first / 1000.0, baseLine,
                    figures->second / 1000.0);
        std::printf("ratio: %.2f (bar %g)\n", figures->first / figures->second, bar);
    }
    endRun();
    return 0;
}

}  // namespace benchsupport
