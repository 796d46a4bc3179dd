// A reply's "result" block of 20 changes and 10 tips handed to the reward feedback while an entry
// is starting (so the call flattens the block and queues its entries), beside building the
// block's ResultVO alone in the same run. Counters: "queue_us" and "block_us" per reply, "ratio"
// the first over the second (the goal: at most 3).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "game/net/ResultManager.h"
#include "game/vo/common/ResultVO.h"
#include "rt/JSON.h"
#include "rt/Singletons.h"
#include "support/UiFixture.h"
#include "BenchMain.h"

namespace {

const char* const kKinds[] = {"GOLD", "COINS", "MILITARY", "SUPPLY", "SAILOR", "CHEST", "MAP", "STUFF", "BLESSING", "SCORE"};

std::string replyText() {
    std::string changes, tips;
    for (int i = 0; i < 20; ++i)
        changes += std::string(i ? "," : "") + R"({"type": ")" + kKinds[i % 10] + R"(", "amount": )" +
                   std::to_string(10 + i) + R"(, "is_add": )" + (i % 3 ? "true" : "false") + R"(, "id": )" +
                   std::to_string(1000 + i) + R"(, "title": "<font color='#ffc600'>Reward</font> +)" +
                   std::to_string(10 + i) + "\"}";
    for (int i = 0; i < 10; ++i) tips += std::string(i ? "," : "") + "\"1@@Tip number " + std::to_string(i) + "\"";
    return R"({"changes": [)" + changes + R"(], "tips": [)" + tips + "]}";
}

class Client : public UiFixture {
public:
    Client() { SetUp(); }
    ~Client() override { TearDown(); }
    // A fresh manager busy with one entry: what it is handed next is only flattened and queued.
    void busyManager() {
        rt::Singletons::drop<game::net::ResultManager>();
        game::net::ResultManager::getInstance()->addSingleData(rt::Value(u"starting"));
    }

private:
    void TestBody() override {}
};

void BM_ResultQueue(benchmark::State& state) {
    Client client;
    const rt::String text = rt::String::fromUtf8(replyText());
    using Clock = std::chrono::steady_clock;
    double queueNs = 0;
    double blockNs = 0;
    int sinceFresh = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The block is consumed by its parse: each side gets its own copy.
        const rt::Value forQueue = rt::JSON::parse(text);
        const rt::Value forBlock = rt::JSON::parse(text);
        if (sinceFresh++ % 64 == 0) client.busyManager();  // keeps the queue short
        state.ResumeTiming();
        const auto a = Clock::now();
        game::net::ResultManager::getInstance()->addResultData(forQueue, u"role/coins_purchase");
        const auto b = Clock::now();
        benchmark::DoNotOptimize(game::vo::common::ResultVO::getInstanceByObject(forBlock));
        const auto c = Clock::now();
        queueNs += std::chrono::duration<double, std::nano>(b - a).count();
        blockNs += std::chrono::duration<double, std::nano>(c - b).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["queue_us"] = queueNs / n / 1000;
    state.counters["block_us"] = blockNs / n / 1000;
    state.counters["ratio"] = blockNs > 0 ? queueNs / blockNs : 0;
}
BENCHMARK(BM_ResultQueue)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The registry (and the manager's strips) goes before the static state they use.
    rt::Singletons::reset();
    benchsupport::endRun();
    return 0;
}
