#pragma once
// How a benchmark program ends: as the client's own exit does, the instances go while the loop,
// the binding registry and every static they touch on their way out are still alive. Left to the
// exit handlers, a singleton's timers and bindings would reach into registries gone before it
// (the program would crash at exit and lose what it printed to a pipe).
//
//   NAVAL_BENCHMARK_MAIN()          in place of BENCHMARK_MAIN()
//   benchsupport::endRun();         a program's own main, after its runs and prints
//
// A benchmark that fixes its count of iterations takes it through iterations(n), which is one in
// a smoke run (NAVAL_BENCH_SMOKE set, as scripts/bench-smoke does).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "rt/Singletons.h"

namespace benchsupport {

inline benchmark::IterationCount iterations(benchmark::IterationCount n) {
    return std::getenv("NAVAL_BENCH_SMOKE") ? 1 : n;
}

inline void endRun() {
    rt::Singletons::reset();
    benchmark::Shutdown();
}

}  // namespace benchsupport

#define NAVAL_BENCHMARK_MAIN()                                                \
    int main(int argc, char** argv) {                                         \
        benchmark::Initialize(&argc, argv);                                   \
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;     \
        benchmark::RunSpecifiedBenchmarks();                                  \
        benchsupport::endRun();                                               \
        return 0;                                                             \
    }
