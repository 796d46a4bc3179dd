// Decoding a few-MB server reply: JSON::parse into Value trees against RapidJSON's own DOM
// parse of the same bytes with the same reader flags. The "value/dom" counter of
// BM_DecodeRatio is how many times longer the Value decode takes.
#include <benchmark/benchmark.h>

#include <rapidjson/document.h>

#include <chrono>
#include <string>

#include "JsonReply.h"
#include "rt/JSON.h"

namespace {

constexpr unsigned kFlags = rapidjson::kParseCommentsFlag | rapidjson::kParseFullPrecisionFlag |
                            rapidjson::kParseValidateEncodingFlag;

void BM_DecodeIntoValue(benchmark::State& state) {
    const std::string& text = benchdata::jsonReply();
    for (auto _ : state) benchmark::DoNotOptimize(rt::JSON::parse(std::string_view(text)));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_RapidJsonDom(benchmark::State& state) {
    const std::string& text = benchdata::jsonReply();
    for (auto _ : state) {
        rapidjson::Document doc;
        doc.Parse<kFlags>(text.data(), text.size());
        benchmark::DoNotOptimize(doc.HasParseError());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_DecodeRatio(benchmark::State& state) {
    const std::string& text = benchdata::jsonReply();
    using Clock = std::chrono::steady_clock;
    Clock::duration valueTime{}, domTime{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        benchmark::DoNotOptimize(rt::JSON::parse(std::string_view(text)));
        auto t1 = Clock::now();
        {
            rapidjson::Document doc;
            doc.Parse<kFlags>(text.data(), text.size());
            benchmark::DoNotOptimize(doc.HasParseError());
        }
        auto t2 = Clock::now();
        valueTime += t1 - t0;
        domTime += t2 - t1;
    }
    state.counters["MB"] = static_cast<double>(text.size()) / (1 << 20);
    state.counters["value/dom"] = domTime.count() ? static_cast<double>(valueTime.count()) / domTime.count() : 0;
}

BENCHMARK(BM_DecodeIntoValue)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RapidJsonDom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeRatio)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
