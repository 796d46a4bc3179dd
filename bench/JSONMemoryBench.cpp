// The memory a decode takes: the peak of bytes allocated while JSON::parse builds the Value tree
// of the benchmark reply, per byte of JSON text; and what a small decoded document holds while it
// is kept, against its text's size. Every allocation of this program goes through a
// counting allocator, which is why this stands apart from the timing benchmarks.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "JsonReply.h"
#include "rt/JSON.h"
#include "rt/String.h"
#include "BenchMain.h"

namespace alloc {

// The bytes live now and their peak since the last reset; each block keeps its size in front.
std::atomic<std::size_t> live{0}, peak{0};
constexpr std::size_t kHeader = alignof(std::max_align_t);

void added(std::size_t n) {
    const std::size_t now = live.fetch_add(n) + n;
    for (std::size_t seen = peak.load(); now > seen && !peak.compare_exchange_weak(seen, now);) {
    }
}

void* take(std::size_t n) {
    void* p = std::malloc(n + kHeader);
    if (!p) throw std::bad_alloc();
    *static_cast<std::size_t*>(p) = n;
    added(n);
    return static_cast<char*>(p) + kHeader;
}

void give(void* p) noexcept {
    if (!p) return;
    char* block = static_cast<char*>(p) - kHeader;
    live.fetch_sub(*reinterpret_cast<std::size_t*>(block));
    std::free(block);
}

// An aligned block counts its own size: it lies inside a larger one, whose start and its own size
// are kept just before it.
void* takeAligned(std::size_t n, std::size_t align) {
    void* raw = std::malloc(n + align + 2 * sizeof(void*));
    if (!raw) throw std::bad_alloc();
    const auto at = (reinterpret_cast<std::uintptr_t>(raw) + 2 * sizeof(void*) + align - 1) & ~(std::uintptr_t(align) - 1);
    reinterpret_cast<void**>(at)[-1] = raw;
    reinterpret_cast<std::size_t*>(at)[-2] = n;
    added(n);
    return reinterpret_cast<void*>(at);
}

void giveAligned(void* p) noexcept {
    if (!p) return;
    live.fetch_sub(static_cast<std::size_t*>(p)[-2]);
    std::free(static_cast<void**>(p)[-1]);
}

}  // namespace alloc

void* operator new(std::size_t n) { return alloc::take(n); }
void* operator new[](std::size_t n) { return alloc::take(n); }
void operator delete(void* p) noexcept { alloc::give(p); }
void operator delete[](void* p) noexcept { alloc::give(p); }
void operator delete(void* p, std::size_t) noexcept { alloc::give(p); }
void operator delete[](void* p, std::size_t) noexcept { alloc::give(p); }
void* operator new(std::size_t n, std::align_val_t a) { return alloc::takeAligned(n, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t n, std::align_val_t a) { return alloc::takeAligned(n, static_cast<std::size_t>(a)); }
void operator delete(void* p, std::align_val_t) noexcept { alloc::giveAligned(p); }
void operator delete[](void* p, std::align_val_t) noexcept { alloc::giveAligned(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { alloc::giveAligned(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { alloc::giveAligned(p); }

namespace {

// Each decode runs on a thread of its own: its reserve of document blocks starts empty (see
// rt/JSONArena.cpp), so every block it takes is counted here.
void BM_DecodePeakMemory(benchmark::State& state) {
    const std::string& text = benchdata::jsonReply();
    double peakPerByte = 0, treePerByte = 0;
    for (auto _ : state) {
        std::thread([&] {
            const std::size_t before = alloc::live.load();
            alloc::peak.store(before);
            {
                rt::Value v = rt::JSON::parse(std::string_view(text));
                benchmark::DoNotOptimize(v);
                treePerByte = static_cast<double>(alloc::live.load() - before) / static_cast<double>(text.size());
            }
            peakPerByte = static_cast<double>(alloc::peak.load() - before) / static_cast<double>(text.size());
        }).join();
    }
    state.counters["MB"] = static_cast<double>(text.size()) / (1 << 20);
    state.counters["peak/text"] = peakPerByte;
    // What the finished tree keeps, per byte of text.
    state.counters["tree/text"] = treePerByte;
}

BENCHMARK(BM_DecodePeakMemory)->Unit(benchmark::kMillisecond);

// Small documents decoded and kept (as a record keeps its copy of a reply's part): the bytes
// each kept document holds, against the bytes of its text as UTF-16.
void BM_KeptSmallDocuments(benchmark::State& state) {
    const rt::String text(u"{\"battle\":{\"left\":\"Captain Nemo\",\"right\":\"Kraken\"}}");
    constexpr int kKept = 10000;
    double perDocument = 0;
    for (auto _ : state) {
        std::vector<rt::Value> kept;
        kept.reserve(kKept);
        const std::size_t before = alloc::live.load();
        for (int i = 0; i < kKept; ++i) kept.push_back(rt::JSON::parse(text));
        perDocument = static_cast<double>(alloc::live.load() - before) / kKept;
    }
    state.counters["text_bytes"] = static_cast<double>(text.length() * sizeof(char16_t));
    state.counters["kept_bytes"] = perDocument;
}

BENCHMARK(BM_KeptSmallDocuments)->Unit(benchmark::kMillisecond);

}  // namespace

NAVAL_BENCHMARK_MAIN()
