// The trading tab's figures of a deal of 100 staged lines (TradeMath::dealTotals: income, cost,
// profit, bonus, coins left) against building the exchange state (ExchangeInfoVO) of the reply
// those lines come from (100 specialties, 100 cargo lines), in turns within one run. Both
// figures are printed (microseconds per round) with their ratio "totals/parse"; the totals
// should stay at most half the parse.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "ExchangeReply.h"
#include "game/common/CommonNew.h"
#include "game/common/StaticData.h"
#include "game/module/exchange/TradeMath.h"
#include "game/utils/HashMap.h"
#include "game/vo/exchange/CargolItemVO.h"
#include "game/vo/exchange/ExchangeInfoVO.h"
#include "game/vo/exchange/ExchangeTradeItemVO.h"
#include "rt/Array.h"
#include "rt/JSON.h"
#include "rt/Singletons.h"
#include "BenchMain.h"

namespace {

using Clock = std::chrono::steady_clock;

const std::string& replyText() {
    static const std::string text = benchsupport::exchangeReplyText(100);
    return text;
}

void BM_DealTotalsVsParse(benchmark::State& state) {
    benchsupport::installExchangeCommodities(100);
    game::common::StaticData::getInstance()->commoditiesStaticData();  // built once, outside the rounds
    const rt::Value reply = rt::JSON::parse(std::string_view(replyText()));
    // The deal: every goods of the reply staged as a purchase, half the cargo on sale.
    const auto info = game::vo::exchange::ExchangeInfoVO::getInstanceByObject(reply);
    std::vector<rt::Ref<game::vo::exchange::CargolItemVO>> purchases;
    std::vector<rt::Ref<game::vo::exchange::ExchangeTradeItemVO>> sells;
    for (int i = 0; i < 100; ++i) {
        auto line = rt::make<game::vo::exchange::CargolItemVO>();
        line->id = static_cast<std::uint32_t>(100 + i);
        line->price = static_cast<std::uint32_t>(50 + i);
        line->amount = 12;
        line->staged = true;
        purchases.push_back(line);
    }
    const auto cargo = info->cargoes();
    for (std::size_t i = 0; i < cargo->length(); i += 2) {
        const auto c = cargo->get(i).as<game::vo::exchange::CargolItemVO>();
        auto s = rt::make<game::vo::exchange::ExchangeTradeItemVO>();
        s->commodity_id = c->id;
        s->price = c->price;
        s->cost = c->cost;
        s->amount = static_cast<std::uint32_t>(c->amount);
        sells.push_back(s);
    }
    Clock::duration totalsTime{}, parseTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(game::module::exchange::TradeMath::dealTotals(sells, purchases, info->profit_multiply, 12000));
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(game::vo::exchange::ExchangeInfoVO::getInstanceByObject(reply));
        const auto t2 = Clock::now();
        totalsTime += t1 - t0;
        parseTime += t2 - t1;
    }
    const double rounds = static_cast<double>(state.iterations());
    const double totalsUs = std::chrono::duration<double, std::micro>(totalsTime).count() / rounds;
    const double parseUs = std::chrono::duration<double, std::micro>(parseTime).count() / rounds;
    state.counters["totals_us"] = totalsUs;
    state.counters["parse_us"] = parseUs;
    state.counters["totals/parse"] = parseUs > 0 ? totalsUs / parseUs : 0;
    rt::Singletons::reset();
}

}  // namespace

BENCHMARK(BM_DealTotalsVsParse)->Unit(benchmark::kMicrosecond);
NAVAL_BENCHMARK_MAIN()
