// Hovering a miracle class picture of 12 regions: each pointer move asks the display tree for
// the target over the picture, whose regions hit-test through their shapes' coverage masks
// (rt::AlphaMaskSprite hit areas, each an irregular L), beside the same picture whose hit areas
// are plain rectangles of the same bounds (the display tree's own shape test). Both figures and
// their ratio are printed (bar 3).
#include <benchmark/benchmark.h>

#include <vector>

#include "rt/AlphaMask.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/EventLoop.h"
#include "rt/Graphics.h"
#include "rt/InputDriver.h"
#include "rt/MovieClip.h"
#include "rt/Stage.h"
#include "FigureReporter.h"

namespace {

constexpr int kRegions = 12;

// An L of 60 x 60 with arms 20 wide, at the region's place.
rt::Ref<rt::Sprite> ell(double x, double y) {
    auto s = rt::make<rt::Sprite>();
    s->graphicsRef().beginFill(0xFF0000);
    s->graphicsRef().drawRect(x, y, 60, 20);
    s->graphicsRef().drawRect(x, y, 20, 60);
    return s;
}

// The picture: its washed-out background and 12 regions in a 6 x 2 grid, each with its colour
// part (a bitmap masked by the hit shape), its glow, its marker and its hit area.
rt::Ref<rt::Sprite> picture(bool masks, const rt::Ref<rt::BitmapData>& art) {
    auto root = rt::make<rt::Sprite>();
    root->addChild(rt::make<rt::Bitmap>(art));
    for (int i = 0; i < kRegions; ++i) {
        const double x = 10 + (i % 6) * 72, y = 20 + (i / 6) * 100;
        auto region = rt::make<rt::MovieClip>();
        rt::Ref<rt::Sprite> hit;
        if (masks) {
            hit = rt::make<rt::AlphaMaskSprite>(rt::AlphaMask::ofShape(*ell(x, y), rt::Rectangle(x, y, 60, 60)));
        } else {
            hit = rt::make<rt::Sprite>();
            hit->graphicsRef().beginFill(0);
            hit->graphicsRef().drawRect(x, y, 60, 60);
        }
        hit->setVisible(false);
        region->addChild(hit);
        region->addChild(rt::make<rt::Sprite>());  // the glow
        auto colour = rt::make<rt::Bitmap>(art);
        colour->setMask(hit);
        region->addChild(colour);
        auto marker = rt::make<rt::Sprite>();
        marker->graphicsRef().beginFill(0xFFFF00);
        marker->graphicsRef().drawRect(x + 50, y, 10, 10);
        region->addChild(marker);
        region->setButtonMode(true);
        region->setMouseChildren(false);
        region->setHitArea(hit);
        root->addChild(region);
    }
    return root;
}

// The pointer's places: over every region's arms and its empty corner, and between regions.
std::vector<std::pair<double, double>> points() {
    std::vector<std::pair<double, double>> out;
    for (int i = 0; i < kRegions; ++i) {
        const double x = 10 + (i % 6) * 72, y = 20 + (i / 6) * 100;
        out.push_back({x + 5, y + 5});
        out.push_back({x + 50, y + 10});
        out.push_back({x + 45, y + 45});
        out.push_back({x + 66, y + 70});
    }
    return out;
}

void hover(benchmark::State& state, bool masks) {
    rt::EventLoop::installManual();
    auto stage = rt::Stage::getInstance();
    auto art = rt::make<rt::BitmapData>(450, 225, true, 0xFF2040C0);
    auto root = picture(masks, art);
    stage->addChild(root);
    const auto where = points();
    std::size_t hits = 0;
    for (auto _ : state) {
        for (const auto& [x, y] : where) hits += stage->input().hitTarget(x, y) != stage.get();
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * where.size()));
    stage->removeChild(root);
}

void HoverThroughMasks(benchmark::State& state) { hover(state, true); }
BENCHMARK(HoverThroughMasks)->Unit(benchmark::kMicrosecond);

void HoverThroughRectangles(benchmark::State& state) { hover(state, false); }
BENCHMARK(HoverThroughRectangles)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return benchsupport::ratioMain(argc, argv, "HoverThroughMasks",
                                   "48 pointer places over 12 regions, hit areas the shapes' masks",
                                   "HoverThroughRectangles", "the same over rectangle hit areas (display tree test)", 3);
}
