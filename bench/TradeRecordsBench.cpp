// Rebuilding the sea chart's trade records from 300 routes (the old list taken away, a row per
// route made from the navigation layout, filled with its harbours, goods and profit, and handed
// to the scroll bar with the kept scroll position), beside parsing the same 300 routes into
// value objects alone; both figures and their ratio are printed (at most 6x).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "game/common/Constants.h"
#include "game/model/MainModelLocator.h"
#include "game/module/navigate/NavigateExchangeRecordsInfo.h"
#include "game/components/velmarComponents/List.h"
#include "game/vo/discover/TradesVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/JSON.h"
#include "rt/Singletons.h"
#include "rt/XML.h"
#include "support/UiFixture.h"
#include "FigureReporter.h"
#include "BenchMain.h"

namespace {

constexpr int kRoutes = 300;

// Holds what both benchmarks share: the parsed rows, the main model and a panel on the top layer.
// The layouts are set before the panel is made. The panel is not told of new routes directly; the
// benchmark writes them to the main model and then looks at the panel's list.
class Records : public UiFixture {
public:
    Records() {
        SetUp();
        web();
        defineSymbols(R"([{"name": "sb.Skin", "kind": "MovieClip", "bounds": [0, 0, 10, 10], "children": [
            {"name": "Up", "type": "MovieClip", "bounds": [0, 0, 10, 10]},
            {"name": "BG", "type": "MovieClip", "bounds": [0, 0, 10, 100]},
            {"name": "Down", "type": "MovieClip", "bounds": [0, 0, 10, 10]},
            {"name": "Bar", "type": "MovieClip", "bounds": [0, 0, 10, 30]}]}])");
        using game::common::Constants;
        Constants::UIC_GAME_UI() = rt::XML::parseUtf8(
            R"(<GameUI><scrollBar view="sb.Skin" bgHeight="0" barInstance="0" bgInstance="0"/></GameUI>)");
        // With a line height of 20, 300 rows come to 6000 against a scroll height of 120, so the
        // list is far longer than its visible part and the scroll bar has real work.
        Constants::UIC_NAVIGATE() = rt::XML::parseUtf8(R"(<Navigate><navigateOperationRecordsInfo>
            <navigateExchangeRecordsInfo><scrollBar property='{"x": 300}'/><config scrollHeight="120"/>
            <list lineHeight="20"/><exchangeRecordItem><config width="290" height="20"/>
              <text style="gameTextField" name="purchaseHarborText"/><text style="gameTextField" name="sellHarborText" property='{"x": 60}'/>
              <text style="gameTextField" name="commoditiesText" property='{"x": 120}'/>
              <text style="gameTextField" name="profitText" property='{"x": 200}'/>
            </exchangeRecordItem></navigateExchangeRecordsInfo></navigateOperationRecordsInfo></Navigate>)");
        std::string list = "[";
        // Harbour ids stay within 1 to 60 and the two ends always differ, the sale being 7 further
        // round: i = 55 buys at 56 and sells at 3. Profits run from -887 to 3000, with losses up
        // to i = 69 (-3) and gains from i = 70 (10), so both signs are drawn.
        for (int i = 1; i <= kRoutes; ++i)
            list += (i > 1 ? "," : "") + std::string(R"({"purchase_harbor_id": )") + std::to_string(i % 60 + 1) +
                    R"(, "sell_harbor_id": )" + std::to_string((i + 7) % 60 + 1) + R"(, "profit": )" +
                    std::to_string(i * 13 - 900) + R"(, "cargo_spaces": 4, "commodities": [{"title": "Salt"}, {"title": "Silk"}]})";
        // Parsed once here; the JSON decoding is therefore in neither figure, and both benchmarks
        // build their value objects from this same value.
        rows = rt::JSON::parse(rt::String::fromUtf8(list + "]"));
        main = game::model::MainModelLocator::getInstance()->main;
        panel = rt::make<game::module::navigate::NavigateExchangeRecordsInfo>();
        ui->topLayer->addChild(panel);
    }
    ~Records() override {
        // The panel's reference is dropped before TearDown, so the fixture does not hold the view
        // while its surroundings are taken down.
        panel = nullptr;
        TearDown();
    }
    void TestBody() override {}

    rt::Value rows;
    rt::Ref<game::vo::main::MainVO> main;
    rt::Ref<game::module::navigate::NavigateExchangeRecordsInfo> panel;
};

void RebuildThreeHundredRoutes(benchmark::State& state) {
    Records r;
    for (auto _ : state) {
        // A new value each run, as each reply brings one.
        state.PauseTiming();
        // Made with the clock paused, because this parse is the other benchmark's figure and would
        // otherwise count on both sides of the ratio.
        auto routes = game::vo::discover::TradesVO::getInstanceByObject(r.rows);
        state.ResumeTiming();
        r.main->tradesVO(routes);
        r.main->validTradesVO(routes);
        // Reading the row count inside the timed part makes the run depend on the list the panel
        // holds after both assignments.
        benchmark::DoNotOptimize(r.panel->list()->numChildren());
    }
    // Guards the figure: a panel that ignored the routes would look very fast, so a missing list
    // or a row count other than 300 marks the run as failed.
    if (!r.panel->list() || r.panel->list()->numChildren() != kRoutes) state.SkipWithError("not 300 rows");
}
BENCHMARK(RebuildThreeHundredRoutes)->Unit(benchmark::kMicrosecond);

// Uses the same fixture and rows as the rebuild but does not hand the routes to the main model, so
// no row is drawn.
void ParseThreeHundredRoutes(benchmark::State& state) {
    Records r;
    for (auto _ : state) {
        auto routes = game::vo::discover::TradesVO::getInstanceByObject(r.rows);
        benchmark::DoNotOptimize(routes->trades->length());
    }
}
BENCHMARK(ParseThreeHundredRoutes)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Initialize takes the flags it knows out of argv; what is left is reported as unrecognised
    // and ends the program with 1 before anything runs.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchsupport::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    rt::Singletons::reset();
    // Looks the figures up by the registered function names. The result may be empty, and then the
    // summary line is left out.
    const auto figures = reporter.both("RebuildThreeHundredRoutes", "ParseThreeHundredRoutes");
    // The ratio is the rebuild over the parse: 600 us against 200 us would print 3.0x. The budget
    // is part of the text and does not change the exit status.
    if (figures)
        std::printf("300 routes: rebuilt %.1f us, parsed %.1f us, ratio %.1fx (budget 6x)\n", figures->first,
                    figures->second, figures->first / figures->second);
    benchsupport::endRun();
    return 0;
}
