// Building the exchange state (ExchangeInfoVO) from a reply of 200 specialties and 200 cargo
// lines, against decoding the same JSON text, in turns within one run. Both figures are printed
// (microseconds per round) with their ratio "build/decode"; the build should stay within 4 times
// the decode (the static commodity lookups and the by-name copies are the cost).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "game/common/CommonNew.h"
#include "game/common/StaticData.h"
#include "game/common/interfaces/IResource.h"
#include "game/utils/HashMap.h"
#include "game/vo/exchange/ExchangeInfoVO.h"
#include "rt/Array.h"
#include "rt/JSON.h"
#include "rt/Singletons.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string goods(int i, bool cargo) {
    const std::string id = std::to_string(100 + i);
    std::string s = "{\"id\":" + id + ",\"title\":\"Goods " + id + "\",\"name\":\"goods" + id +
                    "\",\"price\":" + std::to_string(50 + i) + ",\"demands\":105,\"tax\":3,\"tax_rate\":5,"
                    "\"introduction\":\"a description of the goods as the market gives it\"";
    if (cargo) s += ",\"cost\":" + std::to_string(40 + i) + ",\"amount\":12,\"trend\":\"UP\",\"category\":\"Food\"";
    else s += ",\"quantity\":5,\"max_quantity\":40,\"limit\":\"\",\"scale\":0,\"category_id\":2";
    return s + "}";
}

const std::string& replyText() {
    static const std::string text = [] {
        std::string s = "{\"cargo_spaces\":4000,\"profit_multiply\":1000,\"specialties\":[";
        for (int i = 0; i < 200; ++i) s += (i ? "," : "") + goods(i, false);
        s += "],\"cargoes\":[";
        for (int i = 0; i < 200; ++i) s += (i ? "," : "") + goods(i, true);
        s += "],\"hots\":[{\"id\":101,\"harbor_id\":2},{\"id\":150,\"harbor_id\":3}]}";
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
        for (int i = 0; i < 200; ++i)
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

void BM_BuildVsDecodeRatio(benchmark::State& state) {
    game::common::CommonNew::res() = rt::make<CommoditySource>();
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
