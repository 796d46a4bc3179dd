// The trading tab's figures of a deal of 100 staged lines (TradeMath::dealTotals: income, cost,
// profit, bonus, coins left) against building the exchange state (ExchangeInfoVO) of the reply
// those lines come from (100 specialties, 100 cargo lines), in turns within one run. Both
// figures are printed (microseconds per round) with their ratio "totals/parse"; the totals
// should stay at most half the parse.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "game/common/CommonNew.h"
#include "game/common/StaticData.h"
#include "game/common/interfaces/IResource.h"
#include "game/module/exchange/TradeMath.h"
#include "game/utils/HashMap.h"
#include "game/vo/exchange/CargolItemVO.h"
#include "game/vo/exchange/ExchangeInfoVO.h"
#include "game/vo/exchange/ExchangeTradeItemVO.h"
#include "rt/Array.h"
#include "rt/JSON.h"
#include "rt/Singletons.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string goods(int i, bool cargo) {
    const std::string id = std::to_string(100 + i);
    std::string s = "{\"id\":" + id + ",\"title\":\"Goods " + id + "\",\"name\":\"goods" + id +
                    "\",\"price\":" + std::to_string(50 + i) + ",\"demands\":105,\"tax\":3,\"tax_rate\":5";
    if (cargo) s += ",\"cost\":" + std::to_string(40 + i) + ",\"amount\":12,\"trend\":\"UP\"";
    else s += ",\"quantity\":5,\"max_quantity\":40,\"scale\":0,\"category_id\":2";
    return s + "}";
}

const std::string& replyText() {
    static const std::string text = [] {
        std::string s = "{\"cargo_spaces\":4000,\"profit_multiply\":1000,\"specialties\":[";
        for (int i = 0; i < 100; ++i) s += (i ? "," : "") + goods(i, false);
        s += "],\"cargoes\":[";
        for (int i = 0; i < 100; ++i) s += (i ? "," : "") + goods(i, true);
        s += "],\"hots\":[{\"id\":101,\"harbor_id\":2}]}";
        return s;
    }();
    return text;
}

// A queue that holds the static commodity table (every goods of the reply) and nothing else.
class CommoditySource : public game::common::interfaces::IResource {
public:
    rt::Value getJson(const rt::String& name, bool) override {
        if (name != u"CommoditiesStaticData") return rt::null;
        std::string rows = "[";
        for (int i = 0; i < 100; ++i)
            rows += (i ? "," : "") + std::string("{\"id\":") + std::to_string(100 + i) + ",\"title\":\"Static " +
                    std::to_string(i) + "\",\"name\":\"g\",\"category\":\"Food\",\"category_id\":2,\"introduction\":\"x\"}";
        return rt::JSON::parse(std::string_view(rows + "]"));
    }
    rt::Ref<rt::XML> getXML(const rt::String&, bool) override { return nullptr; }
    void clearRes(const rt::String&) override {}
    rt::Ref<rt::Bitmap> getImage(const rt::String&, bool) override { return nullptr; }
    bool load(std::function<void()>, bool) override { return false; }
    rt::Ref<game::utils::zip::ZipReader> getZIP(const rt::String&, bool) override { return nullptr; }
    rt::String getText(const rt::String&, bool) override { return rt::String(); }
    rt::Ref<rt::DisplayObject> getSWF(const rt::String&, bool) override { return nullptr; }
    bool addRes(const rt::String&, const rt::String&, const rt::String&, const rt::String&, const rt::String&) override {
        return false;
    }
    bool hasRes(const rt::String&) override { return false; }
};

void BM_DealTotalsVsParse(benchmark::State& state) {
    game::common::CommonNew::res() = rt::make<CommoditySource>();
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
BENCHMARK_MAIN();
