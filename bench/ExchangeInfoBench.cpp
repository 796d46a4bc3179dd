// Building the exchange state (ExchangeInfoVO) from a reply of 200 specialties and 200 cargo
// lines, against decoding the same JSON text, in turns within one run. Both figures are printed
// (microseconds per round) with their ratio "build/decode"; the build should stay within 4 times
// the decode (the static commodity lookups and the by-name copies are the cost).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "ExchangeReply.h"
#include "game/common/CommonNew.h"
#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/exchange/ExchangeInfoVO.h"
#include "rt/Array.h"
#include "rt/JSON.h"
#include "rt/Singletons.h"

namespace {

using Clock = std::chrono::steady_clock;

const std::string& replyText() {
    static const std::string text = benchsupport::exchangeReplyText(200);
    return text;
}

void BM_BuildVsDecodeRatio(benchmark::State& state) {
    benchsupport::installExchangeCommodities(200);
    game::common::StaticData::getInstance()->commoditiesStaticData();  // built once, outside the rounds
    const std::string& text = replyText();
    const rt::Value reply = rt::JSON::parse(std::string_view(text));
    Clock::duration decodeTime{}, buildTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(rt::JSON::parse(std::string_view(text)));
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(game::vo::exchange::ExchangeInfoVO::getInstanceByObject(reply));
        const auto t2 = Clock::now();
        decodeTime += t1 - t0;
        buildTime += t2 - t1;
    }
    const double rounds = static_cast<double>(state.iterations());
    const double decodeUs = std::chrono::duration<double, std::micro>(decodeTime).count() / rounds;
    const double buildUs = std::chrono::duration<double, std::micro>(buildTime).count() / rounds;
    state.counters["decode_us"] = decodeUs;
    state.counters["build_us"] = buildUs;
    state.counters["build/decode"] = decodeUs > 0 ? buildUs / decodeUs : 0;
    rt::Singletons::reset();
}

}  // namespace

BENCHMARK(BM_BuildVsDecodeRatio)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
