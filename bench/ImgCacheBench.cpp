// The image cache with 1,000 cached 64 x 64 pictures: the memory they keep and the time to
// load them from local copies (whole pictures, and item pictures with their fragments), and
// the cost of answering a cached picture against the floor of any answer, making one
// rt::Event and calling one std::function with it (target: at most 2 times, the counter
// "cached/floor"). The memory is the heap's growth while the cache fills.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <malloc.h>
#include <string>
#include <vector>

#include "app/ReadFileManager.h"
#include "assets/SymbolRegistry.h"
#include "game/common/AppConfig.h"
#include "game/common/AppFileManager.h"
#include "game/utils/ImgCache.h"
#include "game/utils/Log.h"
#include "rt/BitmapData.h"
#include "rt/Event.h"
#include "rt/EventLoop.h"
#include "rt/Singletons.h"
#include "rt/XML.h"
#include "support/PngFile.h"
#include "support/TempDir.h"
#include "BenchMain.h"

namespace {

// Bytes in use on the heap now (glibc's own count: no allocation of this program is slowed).
std::size_t heapInUse() { return mallinfo2().uordblks; }

}  // namespace

namespace {

using Clock = std::chrono::steady_clock;
using game::common::AppConfig;
using game::utils::ImgCache;

constexpr int kImages = 1000;

const std::string& picture() {
    static const std::string bytes = [] {
        std::string rows;
        for (int y = 0; y < 64; ++y) {
            rows.push_back('\0');
            for (int x = 0; x < 64 * 4; ++x) rows.push_back(static_cast<char>(x * 7 + y));
        }
        return testsupport::encodePng(64, 64, rows);
    }();
    return bytes;
}

// 1,000 local copies, listed, in a storage folder of their own; a fresh run for each fill.
class Pictures {
public:
    explicit Pictures(bool items) {
        const std::string folder = items ? "assets/img/items/" : "assets/img/icon/";
        std::string list = "<v>";
        for (int i = 0; i < kImages; ++i) {
            urls_.push_back(rt::String::fromUtf8(folder + std::to_string(i) + ".png"));
            list += "<item url=\"" + urls_.back().toUtf8() + "\"/>";
            testsupport::writeFileBytes(dir_.path() / game::common::AppFileManager::storageName(urls_.back()).toUtf8(),
                                        picture());
        }
        list_ = list + "</v>";
    }

    void freshRun() const {
        rt::Singletons::reset();
        rt::EventLoop::installManual();
        AppConfig::localDir() = rt::String::fromUtf8(dir_.path().string() + "/");
        AppConfig::localVersion() = rt::XML::parse(rt::String::fromUtf8(list_));
        app::ReadFileManager::getInstance();
        game::utils::Log::setVerbose(false);
        assets::SymbolRegistry::install();
        assets::SymbolRegistry::getInstance()->defineLibrary(
            u"bench", u"bench.swf",
            R"({"format": "symbol-catalogue/1", "library": "bench", "root": null, "symbols": [
                {"name": "ui.icon.Shred50X50", "kind": "Sprite", "bounds": [0, 0, 50, 50]}]})");
    }

    // Asks for every picture and runs the loop until all are answered.
    void fill() const {
        int answered = 0;
        for (const auto& url : urls_)
            ImgCache::getInstance()->getImg(
                url, [&](rt::Event&, const rt::String&, const rt::Ref<rt::BitmapData>&) { ++answered; }, true);
        while (answered < kImages) rt::EventLoop::current().advance(1);
    }

    const std::vector<rt::String>& urls() const { return urls_; }

private:
    testsupport::TempDir dir_{"imgcache-bench"};
    std::vector<rt::String> urls_;
    std::string list_;
};

// Arg 0: whole pictures only; 1: item pictures, each with its fragment.
void BM_Fill1000(benchmark::State& state) {
    Pictures pictures(state.range(0) == 1);
    double kept = 0;
    for (auto _ : state) {
        state.PauseTiming();
        pictures.freshRun();
        const std::size_t before = heapInUse();
        state.ResumeTiming();
        pictures.fill();
        state.PauseTiming();
        kept = static_cast<double>(heapInUse() - before);
        state.ResumeTiming();
    }
    state.counters["kept_MiB_per_1000"] = kept / (1 << 20);
    state.counters["kept_bytes_per_image"] = kept / kImages;
    rt::Singletons::reset();
}

void answerFloor(const std::vector<rt::String>& urls, const ImgCache::GetFun& fun, const rt::Ref<rt::BitmapData>& bmp) {
    static const rt::String type(ImgCache::CACHE);
    for (const auto& url : urls) {
        auto event = rt::make<rt::Event>(type);
        fun(*event, url, bmp);
    }
}

void answerCached(const std::vector<rt::String>& urls, const ImgCache::GetFun& fun) {
    const auto& cache = ImgCache::getInstance();
    for (const auto& url : urls) cache->getImg(url, fun, true);
}

void BM_CachedAnswers1000(benchmark::State& state) {
    Pictures pictures(true);
    pictures.freshRun();
    pictures.fill();
    std::size_t sum = 0;
    const ImgCache::GetFun fun = [&](rt::Event&, const rt::String&, const rt::Ref<rt::BitmapData>& b) { sum += b != nullptr; };
    for (auto _ : state) answerCached(pictures.urls(), fun);
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * kImages);
    rt::Singletons::reset();
}

void BM_AnswerFloor1000(benchmark::State& state) {
    rt::Singletons::reset();
    rt::EventLoop::installManual();
    std::vector<rt::String> urls;
    for (int i = 0; i < kImages; ++i) urls.push_back(rt::String::fromUtf8("assets/img/items/" + std::to_string(i) + ".png"));
    auto bmp = rt::make<rt::BitmapData>(64, 64);
    std::size_t sum = 0;
    const ImgCache::GetFun fun = [&](rt::Event&, const rt::String&, const rt::Ref<rt::BitmapData>& b) { sum += b != nullptr; };
    for (auto _ : state) answerFloor(urls, fun, bmp);
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * kImages);
    rt::Singletons::reset();
}

void BM_CachedRatio(benchmark::State& state) {
    Pictures pictures(true);
    pictures.freshRun();
    pictures.fill();
    auto bmp = rt::make<rt::BitmapData>(64, 64);
    std::size_t sum = 0;
    const ImgCache::GetFun fun = [&](rt::Event&, const rt::String&, const rt::Ref<rt::BitmapData>& b) { sum += b != nullptr; };
    Clock::duration cached{}, floor{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        answerCached(pictures.urls(), fun);
        auto t1 = Clock::now();
        answerFloor(pictures.urls(), fun, bmp);
        auto t2 = Clock::now();
        cached += t1 - t0;
        floor += t2 - t1;
    }
    benchmark::DoNotOptimize(sum);
    state.counters["cached/floor"] = floor.count() ? static_cast<double>(cached.count()) / floor.count() : 0;
    rt::Singletons::reset();
}

BENCHMARK(BM_Fill1000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CachedAnswers1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnswerFloor1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CachedRatio)->Unit(benchmark::kMicrosecond);

}  // namespace

NAVAL_BENCHMARK_MAIN()
