// Rendering a 40-frame clip through the frame cacher, its frame steps driven back to back, against
// a plain loop doing the same per-frame work (gotoAndStop, a new BitmapData, draw).
#include <benchmark/benchmark.h>

#include <vector>

#include "rt/BitmapData.h"
#include "rt/EventLoop.h"
#include "rt/Graphics.h"
#include "rt/Matrix.h"
#include "rt/MovieClip.h"
#include "rt/Singletons.h"
#include "rt/kit/MovieClipCacher.h"
#include "BenchMain.h"

using namespace rt;

namespace {

constexpr int kFrames = 40;

// The rectangle fills exactly the 120 x 80 area that the plain loop gives its bitmaps.
Ref<MovieClip> clip() {
    Timeline t;
    t.totalFrames = kFrames;
    auto c = make<MovieClip>(t);
    c->graphicsRef().beginFill(0x336699);
    c->graphicsRef().drawRect(0, 0, 120, 80);
    return c;
}

// The manual loop must be installed before its frame rate is read. Each pass advances it by one
// frame's length, 40 ms at a rate of 25, until the cacher reports completion. A new cacher per
// iteration means that no finished result is reused.
void BM_CacherRendersClip(benchmark::State& state) {
    Singletons::reset();
    EventLoop::installManual();
    auto source = clip();
    double frameMs = 1000.0 / EventLoop::current().frameRate();
    for (auto _ : state) {
        auto cacher = make<kit::MovieClipCacher>(source);
        while (!cacher->complete()) EventLoop::current().advance(frameMs);
        benchmark::DoNotOptimize(cacher->result().data());
    }
    Singletons::reset();
}
BENCHMARK(BM_CacherRendersClip);

// Frames count from 1, hence the inclusive bound. The matrix is the identity, so the clip is drawn
// unscaled and unshifted. All 40 bitmaps stay alive until the iteration ends, 384,000 pixels in
// total, and releasing them falls within the timed loop.
void BM_PlainLoopRendersClip(benchmark::State& state) {
    Singletons::reset();
    EventLoop::installManual();
    auto source = clip();
    for (auto _ : state) {
        std::vector<Ref<BitmapData>> frames;
        frames.reserve(kFrames);
        for (int f = 1; f <= kFrames; ++f) {
            source->gotoAndStop(f);
            auto bitmap = make<BitmapData>(120, 80, true, 0);
            Matrix offset(1, 0, 0, 1, 0, 0);
            bitmap->draw(*source, &offset);
            frames.push_back(std::move(bitmap));
        }
        benchmark::DoNotOptimize(frames.data());
    }
    Singletons::reset();
}
BENCHMARK(BM_PlainLoopRendersClip);

}  // namespace

NAVAL_BENCHMARK_MAIN()
