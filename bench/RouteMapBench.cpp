// Redrawing the route map's 40 routes over 300 harbour points (the route layers emptied with
// their tweens, tips and listeners; each route's line set to its length, turn and place, its
// tip, its spark tween, its take icon with its tip and listener, and the route count), beside
// adding the same 40 lines and 40 take icons as bare sprites to the layers in the same run; both
// figures and their ratio are printed (budget 4x).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/model/AutoTradeModelLocator.h"
#include "game/module/WindowSkins.h"
#include "game/model/MainModelLocator.h"
#include "game/module/autotrade/AutoTrade.h"
#include "game/utils/HashMap.h"
#include "game/vo/autotrade/AutoTradeVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/harbor/HarborsVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/JSON.h"
#include "rt/Singletons.h"
#include "rt/XML.h"
#include "support/UiFixture.h"
#include "FigureReporter.h"
#include "BenchMain.h"

namespace {

// Route i runs from harbour i to harbour 301 - i. With 40 routes the starts are 1 to 40 and the
// targets 261 to 300, so no harbour is used twice; past 150 routes the same pairs would come back
// the other way round.
constexpr int kHarbours = 300;
constexpr int kRoutes = 40;

// The route map shown in the web build over a graph of 300 harbours, its points drawn.
class RouteMap : public UiFixture {
public:
    // The benchmark makes this fixture itself, so the constructor calls SetUp and the destructor
    // TearDown. The order counts: skins, stage size, symbols and layout constants are in place
    // before AutoTrade::instance() makes the map, and the harbours are set before the routes that
    // name them by id.
    RouteMap() {
        SetUp();
        web();
        testsupport::defineWindowSkins(*config);
        setStageSize(1280, 800);
        defineSymbols(R"([
          {"name": "test.HarborPoint", "kind": "MovieClip", "bounds": [-12, -12, 84, 40], "children": [
              {"name": "btn", "type": "Sprite", "bounds": [-12, -12, 24, 24]},
              {"name": "btnIcon", "type": "SimpleButton", "bounds": [-12, -12, 24, 24]},
              {"name": "postName", "type": "TextField", "bounds": [14, -8, 56, 20]}]},
          {"name": "ui.view.LineImg", "kind": "MovieClip", "bounds": [0, -2, 1, 4]},
          {"name": "mainUI.view.autoLineView", "kind": "MovieClip", "bounds": [-6, -6, 12, 12]},
          {"name": "ui.icon.$Icon", "kind": "MovieClip", "bounds": [-12, -12, 24, 24]}])");
        using game::common::Constants;
        Constants::UIC_MAIN_HARBOR() =
            rt::XML::parseUtf8(R"(<MainHarbor><harborPoint view="test.HarborPoint"/></MainHarbor>)");
        std::string graph = "<MainCity><worldMapNew>", harbours = "[", list = "[";
        for (int i = 1; i <= kHarbours; ++i) {
            const std::string id = std::to_string(i);
            // Remainders spread the points over the stage: harbour 40 lies at x = 1480 % 1200 =
            // 280 and y = 2120 % 760 = 600.
            graph += "<harbor id=\"" + id + "\" x=\"" + std::to_string(37 * i % 1200) + "\" y=\"" +
                     std::to_string(53 * i % 760) + "\"/>";
            harbours += (i > 1 ? "," : "") + std::string(R"({"harbor_id": )") + id + R"(, "title": "H)" + id + "\"}";
        }
        for (int i = 1; i <= kRoutes; ++i)
            list += (i > 1 ? "," : "") + std::string(R"({"id": )") + std::to_string(i) + R"(, "harbor_start_id": )" +
                    std::to_string(i) + R"(, "harbor_target_id": )" + std::to_string(kHarbours + 1 - i) +
                    R"(, "profit": 900, "runtime": 3600, "is_allow_take": true, "text": "Ready[br]900"})";
        Constants::UIC_MAIN_CITY() = rt::XML::parseUtf8(graph + "</worldMapNew><anchors/><lines/><builds/></MainCity>");
        const auto& main = game::model::MainModelLocator::getInstance()->main;
        auto harbour = rt::make<game::vo::harbor::HarborSimpleVO>();
        harbour->harbor_id = 7;
        main->harbor(harbour);
        main->nowScene(static_cast<std::int32_t>(game::common::SceneName::AUTO_TRADE));
        map = game::module::autotrade::AutoTrade::instance();
        ui->sceneLayer->addChild(map);
        map->show();
        // Moves the fixture's clock on after show() and before the harbours and routes come, so
        // timed steps within this span are over before the first draw.
        advance(2000);
        main->harborsVO(game::vo::harbor::HarborsVO::getInstanceByObject(rt::JSON::parse(rt::String::fromUtf8(harbours + "]"))));
        // Parsed once and kept, so a run can turn the same rows into a new hash map without
        // decoding the text again.
        rows = rt::JSON::parse(rt::String::fromUtf8(list + "]"));
        trade = game::model::AutoTradeModelLocator::getInstance()->autoTrade;
        trade->routes(trade->getRoutesHashMap(rows));  // every id drawn once: later redraws are static
    }
    ~RouteMap() override {
        // Members are destroyed after this body, and so after TearDown; the map is let go by hand
        // first.
        map = nullptr;
        TearDown();
    }
    void TestBody() override {}

    rt::Ref<game::module::autotrade::AutoTrade> map;
    rt::Ref<game::vo::autotrade::AutoTradeVO> trade;
    rt::Value rows;
};

void RedrawFortyRoutes(benchmark::State& state) {
    RouteMap m;
    for (auto _ : state) {
        // A new map each run, as each reply brings one.
        state.PauseTiming();
        auto routes = m.trade->getRoutesHashMap(m.rows);
        state.ResumeTiming();
        // Only this setter is timed. It redraws at once: the child counts are read straight after
        // it, with no step of the clock between.
        m.trade->routes(routes);
        benchmark::DoNotOptimize(m.map->_iconLayer->numChildren());
    }
    // A route accounts for one icon and two children of the route layer, so 40 routes must give 40
    // and 80. The check stands after the loop to stay out of the timing, and a wrong count marks
    // the result as an error.
    if (m.map->_iconLayer->numChildren() != kRoutes || m.map->_routeLayer->numChildren() != 2 * kRoutes)
        state.SkipWithError("not forty routes");
}
BENCHMARK(RedrawFortyRoutes)->Unit(benchmark::kMicrosecond);

// The same fixture is used so that the sprites go into the same layers of the shown map. Clearing
// is timed too, as a redraw also empties the layers; the first pass clears the routes drawn by the
// constructor, later passes the 80 sprites of the pass before.
void AddFortyBareLinesAndIcons(benchmark::State& state) {
    RouteMap m;
    const auto& lines = m.map->_routeLayer;
    const auto& icons = m.map->_iconLayer;
    for (auto _ : state) {
        lines->removeChildren();
        icons->removeChildren();
        for (int i = 0; i < kRoutes; ++i) {
            lines->addChild(rt::make<rt::Sprite>());
            icons->addChild(rt::make<rt::Sprite>());
        }
        benchmark::DoNotOptimize(icons->numChildren());
    }
}
BENCHMARK(AddFortyBareLinesAndIcons)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchsupport::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    rt::Singletons::reset();
    // The names are given in the order of the ratio, so first / second is the cost of a redraw
    // measured in bare work. The ratio is printed but not compared with the budget here.
    const auto figures = reporter.both("RedrawFortyRoutes", "AddFortyBareLinesAndIcons");
    if (figures)
        std::printf("forty routes redrawn: %.1f us, forty bare lines and icons: %.1f us, %.1fx (budget 4x)\n",
                    figures->first, figures->second, figures->first / figures->second);
    benchsupport::endRun();
    return 0;
}
