// The display list at game scale: 5,000 display objects.
#include <benchmark/benchmark.h>

#include <vector>

#include "rt/EventLoop.h"
#include "rt/InputDriver.h"
#include "rt/Singletons.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "BenchMain.h"

using namespace rt;

namespace {

// 50 panels of 99 sprites each (plus the panels: 5,000 objects), panels placed in a grid.
struct Scene {
    Ref<Stage> stage;
    // Holds each panel followed by its 99 children, so indices 0, 100, 200 and so on are panels;
    // the root sprite that holds the panels is not in it.
    std::vector<Ref<Sprite>> sprites;

    Scene() {
        // The reset comes first so that each benchmark builds its tree on a new stage and a
        // manually advanced loop, with nothing left from the run before.
        Singletons::reset();
        EventLoop::installManual();
        stage = Stage::getInstance();
        auto main = make<Sprite>();
        stage->addChild(main);
        for (int p = 0; p < 50; ++p) {
            auto panel = make<Sprite>();
            panel->setX((p % 10) * 120.0);
            panel->setY((p / 10) * 150.0);
            main->addChild(panel);
            sprites.push_back(panel);
            for (int i = 0; i < 99; ++i) {
                auto s = make<Sprite>();
                s->graphicsRef().beginFill(0x336699);
                s->graphicsRef().drawRect(0, 0, 10, 10);
                s->setX((i % 10) * 11.0);
                s->setY((i / 10) * 11.0 + 20);
                // Children 0, 7, ... 98 are turned, 15 in a panel, so hit tests and bounds also
                // meet rotated objects.
                if (i % 7 == 0) s->setRotation(15);
                panel->addChild(s);
                sprites.push_back(s);
            }
        }
    }
    ~Scene() { Singletons::reset(); }
};

void BM_FrameStep(benchmark::State& state) {
    Scene scene;
    // A fifth of the objects animate on ENTER_FRAME.
    for (std::size_t i = 0; i < scene.sprites.size(); i += 5) {
        Sprite* s = scene.sprites[i].get();
        // The listener captures a plain pointer, since a counted reference held by the sprite's
        // own listener would form a cycle; the scene's list keeps the sprite alive.
        s->addEventListener(Event::ENTER_FRAME, [s](Event&) { s->setX(s->x() + 0.5); });
    }
    EventLoop& loop = EventLoop::current();
    const double frameMs = 1000.0 / loop.frameRate();
    for (auto _ : state) loop.advance(frameMs);
    // Counts objects, not frames: one iteration adds 5,000 items.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(scene.sprites.size()));
}
BENCHMARK(BM_FrameStep);

void BM_HitTestFullTree(benchmark::State& state) {
    Scene scene;
    InputDriver& in = scene.stage->input();
    // A point beyond every panel: the whole tree is searched.
    for (auto _ : state) benchmark::DoNotOptimize(in.hitTarget(5000, 5000));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(scene.sprites.size()));
}
BENCHMARK(BM_HitTestFullTree);

void BM_SynthesizedMove(benchmark::State& state) {
    Scene scene;
    InputDriver& in = scene.stage->input();
    double x = 0;
    for (auto _ : state) {
        in.move(x, 40);
        // The pointer sweeps x from 0 to 1101 in steps of 3, then restarts; y 40 crosses the
        // second row of squares (31 to 41) in the top panels.
        x = x >= 1100 ? 0 : x + 3;
    }
}
BENCHMARK(BM_SynthesizedMove);

void BM_ContainerWidth(benchmark::State& state) {
    Scene scene;
    // The root sprite is the stage's first child, so its width spans all 50 panels.
    DisplayObject& main = *scene.stage->getChildAt(0);
    for (auto _ : state) benchmark::DoNotOptimize(main.width());
}
BENCHMARK(BM_ContainerWidth);

}  // namespace

NAVAL_BENCHMARK_MAIN()
