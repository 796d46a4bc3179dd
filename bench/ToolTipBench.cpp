// The tool-tip binding of a target (ToolTipUtil::getInstance on a bound target, as every view
// that sets a tip does) with 5,000 bound targets against one; the look-up takes constant time,
// so the counter "ratio" (the many against the one) stays at most 2.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "game/utils/ToolTipUtil.h"
#include "rt/Singletons.h"
#include "rt/Sprite.h"
#include "BenchMain.h"

namespace {

using Clock = std::chrono::steady_clock;
using game::utils::ToolTipUtil;

// Nanoseconds per look-up of one of `bound` bound targets (cycling through them).
double lookUpNs(std::size_t bound, std::size_t lookUps) {
    rt::Singletons::reset();
    std::vector<rt::Ref<rt::Sprite>> targets;
    for (std::size_t i = 0; i < bound; ++i) {
        targets.push_back(rt::make<rt::Sprite>());
        ToolTipUtil::getInstance(targets.back());
    }
    const auto start = Clock::now();
    for (std::size_t i = 0; i < lookUps; ++i) benchmark::DoNotOptimize(ToolTipUtil::getInstance(targets[i % bound]).get());
    const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count() / static_cast<double>(lookUps);
    targets.clear();
    rt::Singletons::reset();
    return ns;
}

void BM_ToolTipLookUp(benchmark::State& state) {
    const auto bound = static_cast<std::size_t>(state.range(0));
    rt::Singletons::reset();
    std::vector<rt::Ref<rt::Sprite>> targets;
    for (std::size_t i = 0; i < bound; ++i) {
        targets.push_back(rt::make<rt::Sprite>());
        ToolTipUtil::getInstance(targets.back());
    }
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(ToolTipUtil::getInstance(targets[i++ % bound]).get());
    state.SetItemsProcessed(state.iterations());
    targets.clear();
    rt::Singletons::reset();
}
BENCHMARK(BM_ToolTipLookUp)->Arg(1)->Arg(5000);

// Both figures in one run, and their ratio (the bound is 2).
void BM_ToolTipLookUpRatio(benchmark::State& state) {
    double one = 0, many = 0;
    for (auto _ : state) {
        one = lookUpNs(1, 200000);
        many = lookUpNs(5000, 200000);
    }
    state.counters["one_ns"] = one;
    state.counters["many_ns"] = many;
    state.counters["ratio"] = one > 0 ? many / one : 0;
}
BENCHMARK(BM_ToolTipLookUpRatio)->Iterations(benchsupport::iterations(3))->Unit(benchmark::kMillisecond);

}  // namespace

NAVAL_BENCHMARK_MAIN()
