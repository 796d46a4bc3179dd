// Building the exchange state (ExchangeInfoVO) from a reply of 200 specialties and 200 cargo
// lines, against decoding the same JSON text, in turns within one run. Both figures are printed
// (microseconds per round) with their ratio "build/decode"; the build should stay within 4 times
// the decode (the static commodity lookups and the by-name copies are the cost).
//
// A reply of 1,000, 10,000 and 100,000 specialties and cargo lines on the shown trading tab (the
// bundled exchange layout): the text decoded, the exchange state built and set, which redraws the
// tab, and one frame. Printed per size: the time and the peak resident size above the size before.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "ExchangeReply.h"
#include "HudClient.h"
#include "PeakMemory.h"
#include "game/model/MainModelLocator.h"
#include "game/module/exchange/ExchangeTab.h"
#include "game/vo/main/MainVO.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"
#include "game/common/CommonNew.h"
#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/exchange/ExchangeInfoVO.h"
#include "rt/Array.h"
#include "rt/JSON.h"
#include "rt/Singletons.h"
#include "BenchMain.h"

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

void TabReply(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    rt::Singletons::reset();
    benchsupport::HudClient client;
    game::common::Constants::UIC_EXCHANGE() = rt::XML::parseUtf8(
        testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Exchange.xml"));
    benchsupport::installExchangeCommodities(n);
    game::common::StaticData::getInstance()->commoditiesStaticData();
    auto tab = rt::make<game::module::exchange::ExchangeTab>();
    rt::Stage::getInstance()->addChild(tab);
    tab->startup();
    const std::string text = benchsupport::exchangeReplyText(n);
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    double peakMiB = 0;
    for (auto _ : state) {
        peakMiB = std::max(peakMiB, benchsupport::peakOf([&] {
                               const rt::Value reply = rt::JSON::parse(std::string_view(text));
                               main->exchangeInfoVO(game::vo::exchange::ExchangeInfoVO::getInstanceByObject(reply));
                               client.frame();
                           }));
    }
    state.counters["peak_MiB"] = peakMiB;
    tab->reset();
    if (const auto parent = tab->parent()) parent->removeChild(tab);
}

}  // namespace

BENCHMARK(BM_BuildVsDecodeRatio)->Unit(benchmark::kMicrosecond);
BENCHMARK(TabReply)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
NAVAL_BENCHMARK_MAIN()
