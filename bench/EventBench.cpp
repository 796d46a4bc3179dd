// Dispatch and loop costs: one event to 1,000 listeners (anonymous ones, and member functions
// of 1,000 shared owners), the frame broadcast to 1,000 dispatchers, 10,000 timers falling due
// in one advance of the manual clock, and 1,000 to 100,000 listeners on one dispatcher added and
// taken away again (member functions of shared owners removed one by one, in one priority or in
// three taken in turns; anonymous ones through a Connections cleared): the time per listener
// stays the same whatever their number (the complexity row says N).
#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "rt/Connections.h"
#include "rt/Event.h"
#include "rt/EventDispatcher.h"
#include "rt/EventLoop.h"
#include "rt/Timing.h"
#include "BenchMain.h"

namespace {

// The listeners are added before the timed loop, so a round measures making one event and
// dispatching it. Each closure adds its own i, which makes one dispatch raise sum by 0 + 1 + … +
// 999 = 499,500.
void BM_DispatchTo1000Listeners(benchmark::State& state) {
    rt::EventDispatcher d;
    long sum = 0;
    for (int i = 0; i < 1000; ++i)
        d.addEventListener(rt::Event::CHANGE, [&sum, i](rt::Event&) { sum += i; });
    for (auto _ : state) {
        d.dispatchEvent(rt::make<rt::Event>(rt::Event::CHANGE));
        benchmark::DoNotOptimize(sum);
    }
    // Counting 1,000 items per dispatch turns the reported rate into listeners per second,
    // comparable with the other cases here.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_DispatchTo1000Listeners);

struct Owner : rt::Object {
    long sum = 0;
    void onChange(rt::Event&) { ++sum; }
};

void BM_DispatchTo1000OwnerListeners(benchmark::State& state) {
    rt::EventDispatcher d;
    // The vector holds a reference to each owner for the whole run, because on() is handed only
    // the bare pointer from get().
    std::vector<rt::Ref<Owner>> owners;
    for (int i = 0; i < 1000; ++i) {
        owners.push_back(rt::make<Owner>());
        d.on(rt::Event::CHANGE, owners.back().get(), &Owner::onChange);
    }
    for (auto _ : state) {
        d.dispatchEvent(rt::make<rt::Event>(rt::Event::CHANGE));
        benchmark::DoNotOptimize(owners.front()->sum);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_DispatchTo1000OwnerListeners);

void BM_EnterFrameTo1000Dispatchers(benchmark::State& state) {
    rt::EventLoop& loop = rt::EventLoop::installManual();
    // Held through pointers, so growth of the vector moves the pointers and each dispatcher keeps
    // its address.
    std::vector<std::unique_ptr<rt::EventDispatcher>> objects;
    long frames = 0;
    for (int i = 0; i < 1000; ++i) {
        objects.push_back(std::make_unique<rt::EventDispatcher>());
        objects.back()->addEventListener(rt::Event::ENTER_FRAME, [&frames](rt::Event&) { ++frames; });
    }
    for (auto _ : state) {
        loop.advance(50);  // one frame at 20 fps
        benchmark::DoNotOptimize(frames);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    // Takes the dispatchers down while frames, which their listeners capture by reference, still
    // exists; frames is declared later and would otherwise go first.
    objects.clear();
}
BENCHMARK(BM_EnterFrameTo1000Dispatchers);

void BM_10000TimersDueInOneAdvance(benchmark::State& state) {
    long fired = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each round installs the manual loop anew and arms its timers with the timing paused, so
        // only the advance is measured.
        rt::EventLoop& loop = rt::EventLoop::installManual();
        // 7919 shares no factor with 1000, so the delays run 0, 919, 838, 757, … and each value
        // from 0 to 999 comes up exactly ten times, out of order. The largest product, 9999 * 7919
        // = 79,182,081, fits an int.
        for (int i = 0; i < 10000; ++i) rt::setTimeout([&fired] { ++fired; }, (i * 7919) % 1000);
        state.ResumeTiming();
        // The longest delay is 999 ms, so this single step reaches all 10,000 timers.
        loop.advance(1000);
        benchmark::DoNotOptimize(fired);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_10000TimersDueInOneAdvance);

// The first argument is the number of listeners; the second, when not 0, spreads them over
// priorities 0, 1 and 2. The owners are made once, outside the timed loop.
void BM_AddAndRemoveListeners(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    const bool priorities = state.range(1) != 0;
    std::vector<rt::Ref<Owner>> owners;
    for (std::size_t i = 0; i < n; ++i) owners.push_back(rt::make<Owner>());
    for (auto _ : state) {
        // A new dispatcher per round starts without listeners; its construction and destruction
        // are part of the measured time.
        rt::EventDispatcher d;
        for (std::size_t i = 0; i < n; ++i)
            d.on(rt::Event::CHANGE, owners[i].get(), &Owner::onChange, false, priorities ? int(i % 3) : 0);
        d.dispatchEvent(rt::make<rt::Event>(rt::Event::CHANGE));
        // Removal follows the order of adding, so with three priorities successive calls go to
        // priority 0, 1, 2, 0 and so on.
        for (const auto& o : owners) d.off(rt::Event::CHANGE, o.get(), &Owner::onChange);
        benchmark::DoNotOptimize(d.hasEventListener(rt::Event::CHANGE));
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// Complexity(oN) fits the three sizes to a linear cost, using the n given to SetComplexityN.
BENCHMARK(BM_AddAndRemoveListeners)
    ->ArgsProduct({{1000, 10000, 100000}, {0}})
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
// The run with priorities is registered separately and without a fit, so its times stay out of the
// linear fit above.
BENCHMARK(BM_AddAndRemoveListeners)->ArgsProduct({{1000, 10000, 100000}, {1}})->Unit(benchmark::kMillisecond);

void BM_ConnectionsAddAndClear(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    long sum = 0;
    for (auto _ : state) {
        rt::EventDispatcher d;
        // Declared after d, so it is destroyed before the dispatcher its listeners were added to.
        rt::Connections listeners;
        for (std::size_t i = 0; i < n; ++i) listeners.add(d, rt::Event::CHANGE, [&sum](rt::Event&) { ++sum; });
        d.dispatchEvent(rt::make<rt::Event>(rt::Event::CHANGE));
        listeners.clear();
        benchmark::DoNotOptimize(sum);
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// The multiplier of 10 gives the sizes 1000, 10000 and 100000.
BENCHMARK(BM_ConnectionsAddAndClear)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

NAVAL_BENCHMARK_MAIN()
