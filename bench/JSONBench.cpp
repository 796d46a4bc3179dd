// Decoding a few-MB server reply: JSON::parse into Value trees against RapidJSON's own DOM
// parse of the same bytes with the same reader flags. The "value/dom" counter of
// BM_DecodeRatio is how many times longer the Value decode takes.
//
// BM_DecodePhases shows where the difference lies, both decoders on the same bytes, in turns:
//   scan        the whole reply through each reader with a handler that keeps nothing;
//   numbers     the reply's numbers alone, as one list;
//   texts       the reply's texts alone, as one list;
//   names       the reply's objects with every value a 0 (the names and their objects);
//   containers  the reply's nesting alone (every object a list of its values, each a 0);
//   destruction dropping the decoded reply.
// Each row: the milliseconds of both and their ratio (printed at the end).
#include <benchmark/benchmark.h>

#include <rapidjson/document.h>
#include <rapidjson/reader.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "JsonReply.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "rt/JSONReader.h"
#include "BenchMain.h"

namespace {

constexpr unsigned kFlags = rapidjson::kParseCommentsFlag | rapidjson::kParseFullPrecisionFlag |
                            rapidjson::kParseValidateEncodingFlag;

using Clock = std::chrono::steady_clock;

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

// ---- the phases ---------------------------------------------------------------------------

// A handler of the reader that keeps nothing.
struct NothingKept {
    bool Null() { return true; }
    bool Bool(bool) { return true; }
    bool Double(double d) {
        benchmark::DoNotOptimize(d);
        return true;
    }
    bool String(const char16_t*, std::size_t) { return true; }
    bool PlainString(const char*, std::size_t) { return true; }
    bool Key(const char16_t*, std::size_t) { return true; }
    template <class C>
    bool RecentKey(const C*, std::size_t) {
        return true;
    }
    bool StartObject() { return true; }
    bool EndObject() { return true; }
    bool StartArray() { return true; }
    bool EndArray() { return true; }
    const rt::String& error() const { return none; }
    rt::String none;
};

// The parts of a decoded reply written out as documents of their own.
struct Parts {
    std::string numbers = "[", texts = "[", names, containers;

    static void add(std::string& list, const std::string& item) {
        if (list.size() > 1) list += ',';
        list += item;
    }
    // The value with each scalar a 0: objects kept (for `names`) or made lists (for `containers`).
    static std::string shape(const rt::Value& v, bool keepNames) {
        if (auto o = v.as<rt::DynObject>()) {
            std::string s(1, keepNames ? '{' : '[');
            bool first = true;
            for (const auto& [key, value] : o->members()) {
                if (!first) s += ',';
                first = false;
                if (keepNames) s += rt::JSON::stringifyUtf8(rt::Value(key)) + ':';
                s += shape(value, keepNames);
            }
            return s + (keepNames ? '}' : ']');
        }
        if (auto a = v.as<rt::Array>()) {
            std::string s = "[";
            for (std::size_t i = 0; i < a->items().size(); ++i) s += (i ? "," : "") + shape(a->items()[i], keepNames);
            return s + ']';
        }
        return "0";
    }
    void collect(const rt::Value& v) {
        if (auto o = v.as<rt::DynObject>()) {
            for (const auto& [key, value] : o->members()) collect(value);
        } else if (auto a = v.as<rt::Array>()) {
            for (const rt::Value& item : a->items()) collect(item);
        } else if (v.isNumber()) {
            add(numbers, rt::JSON::stringifyUtf8(v));
        } else if (v.isString()) {
            add(texts, rt::JSON::stringifyUtf8(v));
        }
    }
    explicit Parts(const std::string& reply) {
        rt::Value root = rt::JSON::parse(std::string_view(reply));
        collect(root);
        numbers += ']';
        texts += ']';
        names = shape(root, true);
        containers = shape(root, false);
    }
};

struct PhaseRow {
    const char* name;
    double valueMs = 0, domMs = 0;
};
std::vector<PhaseRow> phaseRows;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void BM_DecodePhases(benchmark::State& state) {
    const std::string& reply = benchdata::jsonReply();
    static const Parts parts(reply);
    struct Doc {
        const char* name;
        const std::string* text;
    };
    const Doc docs[] = {{"numbers", &parts.numbers},
                        {"texts", &parts.texts},
                        {"names", &parts.names},
                        {"containers", &parts.containers}};
    std::vector<PhaseRow> rows = {{"scan"}, {"numbers"}, {"texts"}, {"names"}, {"containers"}, {"destruction"}, {"whole"}};
    for (auto _ : state) {
        // scan
        auto t0 = Clock::now();
        {
            NothingKept h;
            rt::readJSON(std::string_view(reply), h);
        }
        auto t1 = Clock::now();
        {
            rapidjson::Reader reader;
            rapidjson::BaseReaderHandler<> h;
            rapidjson::StringStream in(reply.c_str());
            benchmark::DoNotOptimize(reader.Parse<kFlags>(in, h).IsError());
        }
        auto t2 = Clock::now();
        rows[0].valueMs += ms(t1 - t0);
        rows[0].domMs += ms(t2 - t1);
        // the parts, each decoded whole
        for (std::size_t i = 0; i < 4; ++i) {
            const std::string& text = *docs[i].text;
            auto a = Clock::now();
            benchmark::DoNotOptimize(rt::JSON::parse(std::string_view(text)));
            auto b = Clock::now();
            {
                rapidjson::Document doc;
                doc.Parse<kFlags>(text.data(), text.size());
                benchmark::DoNotOptimize(doc.HasParseError());
            }
            auto c = Clock::now();
            rows[1 + i].valueMs += ms(b - a);
            rows[1 + i].domMs += ms(c - b);
        }
        // the whole reply, its destruction apart
        auto w0 = Clock::now();
        rt::Value root = rt::JSON::parse(std::string_view(reply));
        auto w1 = Clock::now();
        root = rt::Value();
        auto w2 = Clock::now();
        auto doc = std::make_unique<rapidjson::Document>();
        doc->Parse<kFlags>(reply.data(), reply.size());
        auto w3 = Clock::now();
        doc.reset();
        auto w4 = Clock::now();
        rows[5].valueMs += ms(w2 - w1);
        rows[5].domMs += ms(w4 - w3);
        rows[6].valueMs += ms(w2 - w0);
        rows[6].domMs += ms(w4 - w2);
    }
    const double n = static_cast<double>(state.iterations());
    for (PhaseRow& r : rows) {
        r.valueMs /= n;
        r.domMs /= n;
        state.counters[r.name] = r.domMs > 0 ? r.valueMs / r.domMs : 0;
    }
    phaseRows = rows;
}

BENCHMARK(BM_DecodeIntoValue)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RapidJsonDom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeRatio)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodePhases)->Unit(benchmark::kMillisecond)->MinTime(2);

void printPhases() {
    if (phaseRows.empty()) return;
    std::printf("\nDecode phases (ms per document; Value decode, RapidJSON DOM, ratio)\n");
    for (const PhaseRow& r : phaseRows)
        std::printf("  %-12s %8.3f %8.3f   %.2f\n", r.name, r.valueMs, r.domMs, r.domMs > 0 ? r.valueMs / r.domMs : 0);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    printPhases();
    benchsupport::endRun();
    return 0;
}
