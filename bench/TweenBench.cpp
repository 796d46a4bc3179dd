// Steps 2,000 concurrent tweens per frame (x, y and alpha of sprites, and DynObject values).
#include <benchmark/benchmark.h>

#include <vector>

#include "rt/DynObject.h"
#include "rt/EventLoop.h"
#include "rt/Singletons.h"
#include "rt/Sprite.h"
#include "rt/tween/TweenMax.h"
#include "BenchMain.h"

using namespace rt;
using namespace rt::tween;

namespace {

void BM_StepSpriteTweens(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Singletons::reset();
    // A manually driven loop: time moves when advance is called, so each benchmark iteration is
    // one frame however fast the machine is.
    EventLoop& loop = EventLoop::installManual();
    std::vector<Ref<Sprite>> sprites;
    sprites.reserve(n);
    for (int i = 0; i < n; ++i) {
        // Durations go from 1 to 7, so the tweens turn round on different frames rather than all
        // at once.
        sprites.push_back(make<Sprite>());
        // Endless, so every frame steps all of them.
        TweenMax::to(sprites.back(), 1 + i % 7, {{u"x", 500}, {u"y", 300}, {u"alpha", 0.2},
                                                 {u"yoyo", true}, {u"repeat", -1}});
    }
    // The length of one frame in milliseconds, 40 at a rate of 25 for example.
    const double frameMs = 1000.0 / loop.frameRate();
    for (auto _ : state) loop.advance(frameMs);
    // Counts each tween in each frame as an item, so the reported rate is tweens stepped per
    // second, not frames.
    state.SetItemsProcessed(state.iterations() * n);
    Singletons::reset();
}
BENCHMARK(BM_StepSpriteTweens)->Arg(2000);

void BM_StepDynObjectTweens(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Singletons::reset();
    EventLoop& loop = EventLoop::installManual();
    std::vector<Ref<DynObject>> objects;
    for (int i = 0; i < n; ++i) {
        objects.push_back(make<DynObject>());
        // One custom property with a linear ease and a single duration, in contrast to the three
        // display properties of the sprite benchmark.
        TweenMax::to(objects.back(), 2, {{u"value", 1000}, {u"ease", Linear::easeNone},
                                         {u"yoyo", true}, {u"repeat", -1}});
    }
    const double frameMs = 1000.0 / loop.frameRate();
    for (auto _ : state) loop.advance(frameMs);
    state.SetItemsProcessed(state.iterations() * n);
    Singletons::reset();
}
BENCHMARK(BM_StepDynObjectTweens)->Arg(2000);

// Making and completing tweens (the start, the overwrite check and the release).
void BM_CreateAndCompleteTweens(benchmark::State& state) {
    // The loop below does not advance the clock: the duration of 0 leaves the whole life of a
    // tween to the call that makes it. The sprites are made beforehand and reused, so their
    // construction is not timed.
    const int n = static_cast<int>(state.range(0));
    Singletons::reset();
    EventLoop::installManual();
    std::vector<Ref<Sprite>> sprites;
    for (int i = 0; i < n; ++i) sprites.push_back(make<Sprite>());
    for (auto _ : state)
        for (const Ref<Sprite>& s : sprites) TweenMax::to(s, 0, {{u"x", 1}, {u"autoAlpha", 1}});
    state.SetItemsProcessed(state.iterations() * n);
    Singletons::reset();
}
BENCHMARK(BM_CreateAndCompleteTweens)->Arg(2000);

}  // namespace

NAVAL_BENCHMARK_MAIN()
