// A harbour list reply ("navigate/get_harbors") of 100, 10,000 and 100,000 rows reaching the shown
// discovery scene and the shown sea chart, in the web build and the application build, step by
// step as the client takes it: the reply text decoded, the reply applied (the harbour records
// built, the list stored, whose binding redraws the map's markers, then the maps and scopes),
// and the next frame. Three kinds of rows, about 240 bytes a row, one in seven without a title:
//   Repeated  the kind a careless or hostile server sends: the graph's 60 harbours over and over,
//             one row in ten of a harbour the graph has no point for;
//   Unplaced  every row a harbour of its own, none with a point on the map;
//   Placed    every row a harbour of its own, each with its point (the graph as large as the list).
// The sea chart's investment records list every harbour once, in the shipped layout's 88-pixel
// view. Printed per map, kind, build and size: each step's time and peak resident size above the
// size before it (counters decode_ms, apply_ms, frame_ms, worst_ms, peak_MiB), the markers drawn
// and the record rows made (records); after the runs, each map's time per row at its largest size
// against its next largest (a cost that grows linearly with its rows keeps that near 1).
//
// One reading (the shared 15-core machine, default preset, each row run alone, load about 12):
//   sea chart, 100,000 unplaced   web: worst step 534 ms (apply), +198 MiB, 6 record rows;
//                                 app: 521 ms, +198 MiB, 6 rows; process peak 287 MB against
//                                 62 MB at 100 rows (the records making a row per harbour,
//                                 before: 4.9 s and 1,236 MB for the whole run)
//   sea chart, 100,000 repeated   web and app: worst step 303 / 309 ms, +164 MiB, 6 rows
//   sea chart, 100,000 placed     web: 2,241 ms, +841 MiB; app: 1,665 ms: the graph's 100,000
//                                 points each draw their marker (100,000 markers); the records
//                                 stay at 6 rows
// A benchmark fails (SkipWithError) when the records make more rows than their view shows or
// the map draws more markers than harbours with a point; the times are only printed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <map>
#include <string>

#include "HudClient.h"
#include "PeakMemory.h"
#include "game/commands/discover/DiscoverGetHarborsCommand.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/common/StaticData.h"
#include "game/model/MainModelLocator.h"
#include "game/module/discover/Discover.h"
#include "game/components/velmarComponents/List.h"
#include "game/module/navigate/Navigate.h"
#include "game/module/navigate/NavigateBtnScene.h"
#include "game/module/navigate/NavigateInvestRecordsInfo.h"
#include "game/module/navigate/NavigateOperationRecordsInfo.h"
#include "game/module/world/WorldManager.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "rt/Singletons.h"
#include "rt/Sprite.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "game/module/WindowSkins.h"
#include "BenchMain.h"

namespace {

constexpr int kGraph = 60;

enum class Kind { Repeated, Unplaced, Placed };

// The investment records as the bundled navigation layout gives them: rows 22 high in an 88-pixel
// view.
constexpr const char* kRecordsLayout = R"(<Navigate><navigateOperationRecordsInfo>
  <navigateInvestRecordsInfo><scrollBar property='{"x": 430, "y": 0}'/><config scrollHeight="88"/>
    <list lineHeight="22" property='{"x": 4, "y": 22}'/>
    <investRecordItem><config width="420" height="22"/>
      <text style="gameTextField" name="harborNameText" property='{"x": 4, "y": 1, "width": 120, "height": 20}'/>
      <text style="gameTextField" name="investEquityText" property='{"x": 150, "y": 1, "width": 80, "height": 20}'/>
      <text style="gameTextField" name="challengeEquityText" property='{"x": 240, "y": 1, "width": 80, "height": 20}'/>
      <text style="gameTextField" name="totalText" property='{"x": 330, "y": 1, "width": 80, "height": 20}'/>
    </investRecordItem></navigateInvestRecordsInfo></navigateOperationRecordsInfo></Navigate>)";
constexpr int kViewRows = 88 / 22 + 2;  // the rows in view and one more

// The HUD fixture in the asked build with a graph of graphSize harbours (60 at least), their static
// rows, the home-harbour layout's map and marker, and the fleet in harbour 7.
struct MapClient : benchsupport::HudClient {
    MapClient(bool app, int graphSize) {
        testsupport::defineWindowSkins(*config);  // the chart's panels' frames
        if (!app) {
            web();
            setStageSize(1280, 800);
        }
        defineSymbols(R"([
          {"name": "test.WorldMap", "kind": "MovieClip", "bounds": [0, 0, 2560, 1600]},
          {"name": "test.HarborPoint", "kind": "MovieClip", "bounds": [-12, -12, 84, 40], "children": [
              {"name": "btn", "type": "Sprite", "bounds": [-12, -12, 84, 40]},
              {"name": "btnIcon", "type": "SimpleButton", "bounds": [-12, -12, 24, 24]},
              {"name": "postName", "type": "TextField", "bounds": [14, -8, 56, 20]}]},
          {"name": "navigate.Harbor_{1..60}", "kind": "MovieClip", "bounds": [0, 0, 120, 80]}])", "harbourmaps");
        using game::common::Constants;
        Constants::UIC_MAIN_HARBOR() = rt::XML::parseUtf8(
            R"(<MainHarbor><worldMap view="test.WorldMap"/><harborPoint view="test.HarborPoint"/></MainHarbor>)");
        Constants::UIC_DISCOVER() = rt::XML::parseUtf8("<Discover/>");
        Constants::UIC_NAVIGATE() = rt::XML::parseUtf8(kRecordsLayout);
        std::string graph = "<MainCity><worldMapNew>", table = "[";
        const int graphed = std::max(kGraph, graphSize);
        graph.reserve(static_cast<std::size_t>(graphed) * 80);
        table.reserve(static_cast<std::size_t>(graphed) * 110);
        for (int i = 1; i <= graphed; ++i) {
            const std::string id = std::to_string(i);
            graph += "<harbor id=\"" + id + "\" x=\"" + std::to_string(20 * i) + "\" y=\"" + std::to_string(10 * i) +
                     "\" bigX=\"" + std::to_string(60 * i) + "\" bigY=\"" + std::to_string(35 * i) + "\"/>";
            table += (i > 1 ? "," : "") + std::string(R"({"harbor_id": )") + id + R"(, "name": "h)" + id +
                     R"(", "title": "H)" + id + R"(", "region_id": 1, "scale": "SMALL", "template": "city1"})";
        }
        Constants::UIC_MAIN_CITY() = rt::XML::parseUtf8(graph + "</worldMapNew><anchors/><lines/><builds/></MainCity>");
        auto res = testsupport::JsonResource::install();
        res->json[u"HarborsStaticData"] = testsupport::json(table + "]");
        res->json[u"CommoditiesStaticData"] = testsupport::json(R"([{"id": 101, "name": "wine", "title": "Wine"}])");
        game::common::StaticData::getInstance()->initStaticData();
        advance(1000);
        main = game::model::MainModelLocator::getInstance()->main;
        auto harbour = rt::make<game::vo::harbor::HarborSimpleVO>();
        harbour->harbor_id = 7;
        harbour->region_id = 1;
        main->harbor(harbour);
        game::module::navigate::NavigateBtnScene::region_id() = game::common::Common::MEDITERRANEAN_REGION_ID;
    }
    rt::Ref<game::vo::main::MainVO> main;
};

// The harbour of a kind's row i (from 1): the unplaced ones lie past any graph.
int harbourOf(Kind kind, int i) {
    switch (kind) {
        case Kind::Repeated: return i % 10 ? 1 + i % kGraph : 1000 + i;
        case Kind::Unplaced: return 1000000 + i;
        case Kind::Placed: return i;
    }
    return i;
}

std::string reply(Kind kind, int rows) {
    std::string text = R"({"harbors": [)";
    text.reserve(static_cast<std::size_t>(rows) * 250 + 400);
    for (int i = 1; i <= rows; ++i) {
        if (i > 1) text += ',';
        const int id = harbourOf(kind, i);
        text += R"({"harbor_id": )" + std::to_string(id) + R"(, "region_id": 1, "title": )";
        text += i % 7 ? "\"Harbour " + std::to_string(i) + "\"" : std::string("null");
        text += R"(, "scale": "SMALL", "equity": 1200, "investments": "local-12", "invest_equity": 800,)"
                R"( "challenge_equity": 400, "specialties": [{"id": 101}], "need_supplies": 20, "carry_supplies": 120})";
    }
    return text + R"(], "maps": [], "scopes": [{"scope": "SCOPE3", "need_supplies": 40, "cooldown": "15:00"}]})";
}

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Each map's time per row by size, for the growth printed at the end.
std::map<std::string, std::map<int, double>>& perRow() {
    static std::map<std::string, std::map<int, double>> figures;
    return figures;
}

enum class Map { Discovery, SeaChart };

const char* nameOf(Kind kind) {
    return kind == Kind::Repeated ? "repeated" : kind == Kind::Unplaced ? "unplaced" : "placed";
}

void run(benchmark::State& state, Map which, Kind kind, bool app) {
    const int rows = static_cast<int>(state.range(0));
    rt::Singletons::reset();
    MapClient client(app, kind == Kind::Placed ? rows : 0);
    rt::Ref<rt::Sprite> layer;
    if (which == Map::Discovery) {
        client.main->nowScene(static_cast<std::int32_t>(game::common::SceneName::DISCOVER));
        const auto scene = game::module::discover::Discover::instance();
        client.showView(scene);
        layer = scene->sailLayer;
    } else {
        client.main->nowScene(static_cast<std::int32_t>(game::common::SceneName::NAVIGATE));
        const auto chart = game::module::navigate::Navigate::instance();
        client.showView(chart);
        layer = game::module::world::WorldManager::getInstance()->harborLayer;
    }
    const std::string text = reply(kind, rows);
    double decodeMs = 0, applyMs = 0, frameMs = 0, peakMiB = 0;
    for (auto _ : state) {
        rt::Ref<rt::DynObject> data;
        peakMiB = std::max(peakMiB, benchsupport::peakOf([&] {
                               auto start = std::chrono::steady_clock::now();
                               data = rt::JSON::parse(std::string_view(text)).as<rt::DynObject>();
                               decodeMs = std::max(decodeMs, msSince(start));
                               start = std::chrono::steady_clock::now();
                               game::commands::discover::DiscoverGetHarborsCommand::applyHarborList(data, false);
                               applyMs = std::max(applyMs, msSince(start));
                               start = std::chrono::steady_clock::now();
                               client.frame();
                               frameMs = std::max(frameMs, msSince(start));
                           }));
    }
    state.counters["decode_ms"] = decodeMs;
    state.counters["apply_ms"] = applyMs;
    state.counters["frame_ms"] = frameMs;
    state.counters["worst_ms"] = std::max({decodeMs, applyMs, frameMs});
    state.counters["peak_MiB"] = peakMiB;
    state.counters["markers"] = layer->numChildren();
    const int placed = kind == Kind::Placed ? std::max(kGraph, rows) : kGraph;
    if (layer->numChildren() > placed) state.SkipWithError("more markers than harbours with a point");
    if (which == Map::SeaChart) {
        const auto& records = game::module::navigate::Navigate::instance()->records();
        const auto& list = records ? records->niri()->list() : nullptr;
        const int made = list ? list->numChildren() : 0;
        state.counters["records"] = made;
        if (made > kViewRows) state.SkipWithError("more record rows made than the records' view shows");
    }
    perRow()[(which == Map::Discovery ? "discovery " : "sea chart ") + std::string(nameOf(kind)) + " " + (app ? "app" : "web")]
            [rows] = (decodeMs + applyMs + frameMs) / rows;
}

#define HARBOUR_LIST_BENCH(name, map, kind, app)                                  \
    void name(benchmark::State& state) { run(state, Map::map, Kind::kind, app); } \
    BENCHMARK(name)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1)
HARBOUR_LIST_BENCH(DiscoveryWeb, Discovery, Repeated, false);
HARBOUR_LIST_BENCH(DiscoveryApp, Discovery, Repeated, true);
HARBOUR_LIST_BENCH(DiscoveryUnplacedWeb, Discovery, Unplaced, false);
HARBOUR_LIST_BENCH(DiscoveryUnplacedApp, Discovery, Unplaced, true);
HARBOUR_LIST_BENCH(DiscoveryPlacedWeb, Discovery, Placed, false);
HARBOUR_LIST_BENCH(DiscoveryPlacedApp, Discovery, Placed, true);
HARBOUR_LIST_BENCH(SeaChartWeb, SeaChart, Repeated, false);
HARBOUR_LIST_BENCH(SeaChartApp, SeaChart, Repeated, true);
HARBOUR_LIST_BENCH(SeaChartUnplacedWeb, SeaChart, Unplaced, false);
HARBOUR_LIST_BENCH(SeaChartUnplacedApp, SeaChart, Unplaced, true);
HARBOUR_LIST_BENCH(SeaChartPlacedWeb, SeaChart, Placed, false);
HARBOUR_LIST_BENCH(SeaChartPlacedApp, SeaChart, Placed, true);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    for (const auto& [map, sizes] : perRow()) {
        if (sizes.size() < 2) continue;
        // The two largest sizes, past the fixed cost of a frame.
        const auto& [large, largeCost] = *sizes.rbegin();
        const auto& [small, smallCost] = *std::next(sizes.rbegin());
        std::printf("%s: %.2f us a row at %d rows, %.2f us at %d rows (%.2fx)\n", map.c_str(), smallCost * 1000, small,
                    largeCost * 1000, large, largeCost / smallCost);
    }
    benchsupport::endRun();
    return 0;
}
