// The shown automatic trade map (five harbours with map points) under long replies of 1,000,
// 10,000 and 100,000 rows: a route reply (the routes among the five harbours; the text decoded,
// the routes set, which redraws the map, and one frame) and a harbour list reply (rows of the
// five harbours over and over, one in ten of a harbour the graph lacks; decoded, set as the
// harbour list, which redraws the points, and one frame). Printed per size: the time and the peak
// resident size above the size before, and the route lines or harbour points on the map.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "HudClient.h"
#include "PeakMemory.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/model/AutoTradeModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/autotrade/AutoTrade.h"
#include "game/vo/autotrade/AutoTradeVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/harbor/HarborsVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/JSON.h"
#include "rt/Singletons.h"
#include "rt/Sprite.h"
#include "rt/XML.h"
#include "game/module/WindowSkins.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "BenchMain.h"

namespace {

// The HUD fixture with the map's symbols and layouts and five harbours on it.
struct AutoTradeClient : benchsupport::HudClient {
    // Order matters across the whole fixture: symbols, layouts, static tables and the main model
    // are filled here, and the benchmarks ask for the map only once this constructor is done, so
    // the map finds everything in place from its first use.
    AutoTradeClient() {
        testsupport::defineWindowSkins(*config);  // the route window's frame
        defineSymbols(R"([
            {"name": "test.WorldMap", "kind": "MovieClip", "bounds": [0, 0, 1280, 800]},
            {"name": "test.HarborPoint", "kind": "MovieClip", "bounds": [-12, -12, 84, 40], "children": [
                {"name": "btn", "type": "Sprite", "bounds": [-12, -12, 24, 24]},
                {"name": "postName", "type": "TextField", "bounds": [14, -8, 56, 20]}]},
            {"name": "test.Marker", "kind": "MovieClip", "bounds": [0, 0, 200, 40]},
            {"name": "ui.view.LineImg", "kind": "MovieClip", "bounds": [0, -2, 1, 4]},
            {"name": "mainUI.view.autoLineView", "kind": "MovieClip", "bounds": [-6, -6, 12, 12]},
            {"name": "ui.icon.$Icon", "kind": "MovieClip", "bounds": [-12, -12, 24, 24]}])", "autotrade");
        using game::common::Constants;
        // Each view attribute names a symbol defined above, so a symbol renamed in one place must
        // be renamed in the other. Both port markers start invisible.
        Constants::UIC_MAIN_HARBOR() = rt::XML::parseUtf8(R"(<MainHarbor>
            <worldMap view="test.WorldMap"/><harborPoint view="test.HarborPoint"/>
            <selectBeginPort view="test.Marker" property='{"visible": false}'/>
            <selectDestinaPort view="test.Marker" property='{"visible": false}'/></MainHarbor>)");
        Constants::UIC_AUTOTRADE() = rt::XML::parseUtf8(R"(<AutoTrade>
            <routeNumTxt property='{"x": 0}'/><goldenrouteNumTxt property='{"x": 0}'/>
            <clearToken style="button1" property='{"width": 24, "height": 24}'/></AutoTrade>)");
        // Only ids 1 to 5 have a place on the map. Both reply builders draw their known harbours
        // from this range with 1 + i % 5, so adding or removing a harbour here means changing that
        // 5 as well.
        Constants::UIC_MAIN_CITY() = rt::XML::parseUtf8(R"(<MainCity><worldMapNew>
            <harbor id="1" x="300" y="300"/><harbor id="2" x="500" y="400"/><harbor id="3" x="500" y="200"/>
            <harbor id="4" x="300" y="400"/><harbor id="5" x="700" y="300"/>
            </worldMapNew><anchors/><lines/><builds/></MainCity>)");
        auto res = testsupport::JsonResource::install();
        res->json[u"HarborsStaticData"] = testsupport::json(R"([{"harbor_id": 1, "title": "Lisbon"}, {"harbor_id": 2,
            "title": "Seville"}, {"harbor_id": 3, "title": "London"}, {"harbor_id": 4, "title": "Porto"},
            {"harbor_id": 5, "title": "Tunis"}])");
        res->json[u"PeeragesStaticData"] = testsupport::json(R"([{"level": 0, "max_traderoute": 2}])");
        const auto& main = game::model::MainModelLocator::getInstance()->main;
        auto home = rt::make<game::vo::harbor::HarborSimpleVO>();
        home->harbor_id = 1;
        main->harbor(home);
        main->role(rt::make<game::vo::main::RoleVO>());
        main->nowScene(static_cast<std::int32_t>(game::common::SceneName::AUTO_TRADE));
        // The starting list repeats the ids and titles of the static table above. HarbourReply
        // later replaces it through this same setter.
        main->harborsVO(game::vo::harbor::HarborsVO::getInstanceByObject(testsupport::json(
            R"([{"harbor_id": 1, "title": "Lisbon"}, {"harbor_id": 2, "title": "Seville"}, {"harbor_id": 3, "title": "London"},
                {"harbor_id": 4, "title": "Porto"}, {"harbor_id": 5, "title": "Tunis"}])")));
    }
};

// Builds the reply text row by row, with the comma before each row but the first, so n = 0 would
// give the valid empty list "[]".
std::string routeReply(int n) {
    std::string text = "[";
    for (int i = 1; i <= n; ++i) {
        if (i > 1) text += ',';
        text += R"({"id":)";
        text += std::to_string(i);
        text += R"(,"harbor_start_id":)";
        text += std::to_string(1 + i % 5);
        text += R"(,"harbor_target_id":)";
        // The distance from start to target grows by one every five rows: i = 1 runs from 2 to 3,
        // i = 5 from 1 to 3. The pair depends only on i modulo 25, so even the reply of 1,000 rows
        // holds just 25 different pairs and the larger ones repeat them.
        text += std::to_string(1 + (i + 1 + i / 5) % 5);
        text += R"(,"profit":)";
        text += std::to_string(i % 700);
        // Every third row is a taken route, which makes 333 of 1,000.
        text += i % 3 ? R"(,"is_take":false})" : R"(,"is_take":true})";
    }
    return text + "]";
}

void RouteReply(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    // The reset has to come before the client, whose constructor writes into the singletons; the
    // other way round it would throw that set-up away.
    rt::Singletons::reset();
    AutoTradeClient client;
    auto map = game::module::autotrade::AutoTrade::instance();
    client.showView(map);
    const auto& trade = game::model::AutoTradeModelLocator::getInstance()->autoTrade;
    // An empty route list is set before the timing starts, so the cost of the first redraw stays
    // out of the figures.
    trade->routes(trade->getRoutesHashMap(rt::JSON::parse(std::string_view("[]"))));  // the first redraw
    const std::string text = routeReply(n);
    double peakMiB = 0;
    for (auto _ : state) {
        peakMiB = std::max(peakMiB, benchsupport::peakOf([&] {
                               trade->routes(trade->getRoutesHashMap(rt::JSON::parse(std::string_view(text))));
                               // The frame belongs inside the measured step: work that the redraw
                               // leaves to the next frame would otherwise be missing from both the
                               // time and the peak.
                               client.frame();
                           }));
    }
    state.counters["peak_MiB"] = peakMiB;
    client.hideView(map);
}
// One pass per size. A second would set the same routes over those already there, in a process
// whose memory had already grown, and would measure something else.
BENCHMARK(RouteReply)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

std::string harbourReply(int n) {
    std::string text = "[";
    for (int i = 1; i <= n; ++i) {
        if (i > 1) text += ',';
        // Rows 10, 20 and so on get an id from 1010 upwards, which no harbour of the fixture has;
        // the others cycle through the five, so i = 7 gives 3. Harbour 1 comes up once in ten rows
        // (i = 5, 15), the other four twice.
        const int id = i % 10 ? 1 + i % 5 : 1000 + i;
        text += R"({"harbor_id":)" + std::to_string(id) + R"(,"title":"Harbour )" + std::to_string(i) + R"("})";
    }
    return text + "]";
}

void HarbourReply(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    rt::Singletons::reset();
    AutoTradeClient client;
    auto map = game::module::autotrade::AutoTrade::instance();
    client.showView(map);
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    const std::string text = harbourReply(n);
    double peakMiB = 0;
    for (auto _ : state) {
        peakMiB = std::max(peakMiB, benchsupport::peakOf([&] {
                               main->harborsVO(game::vo::harbor::HarborsVO::getInstanceByObject(
                                   rt::JSON::parse(std::string_view(text))));
                               client.frame();
                           }));
    }
    state.counters["peak_MiB"] = peakMiB;
    // Counts all children of the layer, and is read before hideView, while the map still stands as
    // the last reply left it.
    state.counters["points"] = map->_sailLayer->numChildren();
    client.hideView(map);
}
BENCHMARK(HarbourReply)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

// The benchmarks reset the singletons only on their way in, so what the last one leaves behind is
// released by the endRun() in this main.
NAVAL_BENCHMARK_MAIN()
