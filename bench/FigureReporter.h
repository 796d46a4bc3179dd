#pragma once
// The console reporter that also keeps each benchmark's CPU time per iteration by name, so a
// benchmark program can print its ratios after the runs.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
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
};

}  // namespace benchsupport
