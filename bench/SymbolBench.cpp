// Asset symbols: creating a 20-child symbol by name against building the same tree by hand
// (target: at most 1.5 times as long), and parsing and defining a 2,000-symbol catalogue
// against rt::JSON decoding the same bytes (target: at most 2 times). The ratio benchmarks
// report the factor in their "symbol/hand" and "define/decode" counters.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "assets/SymbolRegistry.h"
#include "assets/Symbols.h"
#include "rt/EventLoop.h"
#include "rt/JSON.h"
#include "rt/MovieClip.h"
#include "rt/Singletons.h"
#include "rt/TextField.h"
#include "BenchMain.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string document(const std::string& symbols) {
    // symbols must be the text of a whole JSON array, as it is pasted in without quotes.
    return R"({"format": "symbol-catalogue/1", "library": "bench", "root": null, "symbols": )" + symbols + "}";
}

// One clip of 20 named children (movie clips and text fields), 30 frames, two stop scripts.
const std::string& twentyChildren() {
    static const std::string text = [] {
        std::string children;
        // Even children are movie clips and odd ones text fields, named c0 to c19. byHand() makes
        // the same tree, so a change here needs the same change there, or the ratio compares
        // different work.
        for (int i = 0; i < 20; ++i)
            children += std::string(i ? ", " : "") + R"({"name": "c)" + std::to_string(i) + R"(", "type": ")" +
                        (i % 2 ? "TextField" : "MovieClip") + R"("})";
        return document(R"([{"name": "bench.Panel", "kind": "MovieClip", "frames": 30, "scripts": {"1": "stop", "30": "stop"},
                             "children": [)" + children + "]}]");
    }();
    return text;
}

// 2,000 symbols of every kind, with children, scripts and labels.
const std::string& twoThousand() {
    static const std::string text = [] {
        std::string s = "[";
        for (int i = 0; i < 2000; ++i) {
            const std::string n = std::to_string(i);
            if (i) s += ",\n";
            // Gives 500 symbols of each kind; the number in the name keeps the names apart. In the
            // clips, frame 40 jumps back to the label on frame 10.
            switch (i % 4) {
                case 0:
                    s += R"({"name": "bench.clip)" + n + R"(", "kind": "MovieClip", "frames": 40, "labels": {"loop": 10},
                           "scripts": {"1": "stop", "40": {"gotoAndPlay": "loop"}},
                           "children": [{"name": "bar", "type": "MovieClip"}, {"name": "txt", "type": "TextField"}]})";
                    break;
                case 1: s += R"({"name": "bench.sprite)" + n + R"(", "kind": "Sprite", "children": [{"name": "bg", "type": "Shape"}]})"; break;
                case 2: s += R"({"name": "bench.btn)" + n + R"(", "kind": "SimpleButton", "bounds": [0, 0, 80, 24]})"; break;
                default: s += R"({"name": "bench.bmp)" + n + R"(", "kind": "BitmapData", "size": [64, 64]})"; break;
            }
        }
        return document(s + "]");
    }();
    return text;
}

struct Fresh {
    // The order matters: the reset clears what an earlier benchmark left, then the manual loop and
    // the registry are installed. Make a Fresh before calling defineLibrary().
    Fresh() {
        rt::Singletons::reset();
        rt::EventLoop::installManual();
        assets::SymbolRegistry::install();
    }
};

rt::Ref<rt::MovieClip> byHand() {
    rt::Timeline t;
    t.totalFrames = 30;
    for (int i = 0; i < 20; ++i) {
        const bool text = i % 2;
        // A child is given as a function that makes it, not as a finished object. text is captured
        // by value because the function outlives this pass of the loop.
        t.children.push_back(rt::TimelineChild{rt::String::fromUtf8("c" + std::to_string(i)), [text]() -> rt::Ref<rt::DisplayObject> {
                                                   if (text) return rt::make<rt::TextField>();
                                                   return rt::make<rt::MovieClip>();
                                               }});
    }
    auto clip = rt::make<rt::MovieClip>(std::move(t));
    // Frame scripts count from 0 here and from 1 in the catalogue, so 0 and 29 are its frames 1
    // and 30. The scripts hold a raw pointer because the clip owns them; a Ref to itself would
    // keep the clip from being freed.
    clip->addFrameScript(0, [c = clip.get()] { c->stop(); }, 29, [c = clip.get()] { c->stop(); });
    return clip;
}

void BM_CreateSymbolByName(benchmark::State& state) {
    Fresh fresh;
    // Defined once before the loop, so the timing holds only the lookup by name and the building
    // of the tree.
    assets::SymbolRegistry::getInstance()->defineLibrary(u"bench", u"bench.swf", twentyChildren());
    for (auto _ : state) benchmark::DoNotOptimize(assets::Symbols::create<rt::MovieClip>(u"bench.Panel"));
}

void BM_BuildTreeByHand(benchmark::State& state) {
    Fresh fresh;
    for (auto _ : state) benchmark::DoNotOptimize(byHand());
}

void BM_CreateRatio(benchmark::State& state) {
    Fresh fresh;
    assets::SymbolRegistry::getInstance()->defineLibrary(u"bench", u"bench.swf", twentyChildren());
    Clock::duration symbol{}, hand{};
    for (auto _ : state) {
        // Both ways run in turn in the same iteration, so changes in machine speed touch both. A
        // temporary tree is destroyed at the end of its statement, so each span covers making and
        // freeing one tree.
        auto t0 = Clock::now();
        benchmark::DoNotOptimize(assets::Symbols::create<rt::MovieClip>(u"bench.Panel"));
        auto t1 = Clock::now();
        benchmark::DoNotOptimize(byHand());
        auto t2 = Clock::now();
        symbol += t1 - t0;
        hand += t2 - t1;
    }
    // The count is converted to double before dividing: 300 ticks against 200 give 1.5, the limit
    // of the target. A zero divisor gives 0.
    state.counters["symbol/hand"] = hand.count() ? static_cast<double>(symbol.count()) / hand.count() : 0;
}

void BM_DefineCatalogue(benchmark::State& state) {
    const std::string& text = twoThousand();
    for (auto _ : state) {
        // A fresh registry is made for each run while the timer is paused, so the 2,000 names are
        // new to it every time.
        state.PauseTiming();
        Fresh fresh;
        state.ResumeTiming();
        benchmark::DoNotOptimize(assets::SymbolRegistry::getInstance()->defineLibrary(u"bench", u"bench.swf", text));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// The reading and checking alone, without defining.
void BM_ParseCatalogue(benchmark::State& state) {
    const std::string& text = twoThousand();
    // Needs no Fresh, as parse() is called without the registry. The gap to BM_DefineCatalogue is
    // the share of the defining.
    for (auto _ : state) benchmark::DoNotOptimize(assets::SymbolCatalogue::parse(text, u"bench"));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_DecodeCatalogueJson(benchmark::State& state) {
    const std::string& text = twoThousand();
    // The same bytes through the plain decoder, as the measure for the two benchmarks above.
    for (auto _ : state) benchmark::DoNotOptimize(rt::JSON::parse(std::string_view(text)));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_DefineRatio(benchmark::State& state) {
    const std::string& text = twoThousand();
    Clock::duration define{}, decode{};
    for (auto _ : state) {
        state.PauseTiming();
        Fresh fresh;
        state.ResumeTiming();
        // The ratio rests on these clock readings, not on the benchmark's own timer. t0 is taken
        // after Fresh is made, so the resetting is in neither sum.
        auto t0 = Clock::now();
        benchmark::DoNotOptimize(assets::SymbolRegistry::getInstance()->defineLibrary(u"bench", u"bench.swf", text));
        auto t1 = Clock::now();
        benchmark::DoNotOptimize(rt::JSON::parse(std::string_view(text)));
        auto t2 = Clock::now();
        define += t1 - t0;
        decode += t2 - t1;
    }
    // 30 ms of defining against 15 ms of decoding would give 2, the limit of the target.
    state.counters["define/decode"] = decode.count() ? static_cast<double>(define.count()) / decode.count() : 0;
}

BENCHMARK(BM_CreateSymbolByName)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildTreeByHand)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreateRatio)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DefineCatalogue)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseCatalogue)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeCatalogueJson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DefineRatio)->Unit(benchmark::kMillisecond);

}  // namespace

NAVAL_BENCHMARK_MAIN()
