// The sail reply's own work on a 20-point route (the route from the graph, its voyage time and the
// start of the voyage on the zoomed-in map, then the reply's report, ranks and cargoes), beside
// the common update applying the same reply (role, harbour, cool-downs) in the same run; both
// per-reply figures and their ratio are printed (at most 3x).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "game/GameWiring.h"
#include "game/commands/navigate/NavigateSailCommand.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/events/common/UpdateEvent.h"
#include "game/events/navigate/NavigateSailEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/world/WorldManager.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "rt/Singletons.h"
#include "rt/XML.h"
#include "support/UiFixture.h"
#include "FigureReporter.h"
#include "ReadyResource.h"
#include "BenchMain.h"

namespace {

using game::commands::navigate::NavigateSailCommand;
using game::module::world::WorldManager;

// The command as the request layer answers it.
class Sail : public NavigateSailCommand {
public:
    // Fills in the fields that result works from and then calls it as a successful reply, with no
    // request sent. The start is fixed at harbour 1, the one the Sea fixture shows as current, so
    // the event has to name another harbour.
    void answer(const rt::Ref<game::events::navigate::NavigateSailEvent>& event, const rt::Ref<rt::DynObject>& data) {
        event_ = event;
        _fromHarborId = 1;
        _targetID = event->harborId;
        _isskip = false;
        result(true, data);
    }
};

// The zoomed-in world map of a sea whose harbours 1 and 2 are joined by 18 anchors.
class Sea : public UiFixture {
public:
    // Builds the world in the order it is needed: wiring and stage size, then the resource, symbol
    // and layouts, then the home harbour in the main model, and last the map itself. The map is
    // shown at harbour 1 before any reply is answered.
    Sea() {
        SetUp();
        game::wireClient();
        web();
        setStageSize(1280, 800);
        // The size is also kept in these two fields, apart from the stage's own; they have to
        // agree with setStageSize above.
        game::common::CommonNew::gameStageWidth() = 1280;
        game::common::CommonNew::gameStageHeight() = 800;
        game::common::CommonNew::res() = rt::make<benchsupport::ReadyResource>();
        defineSymbols(R"([{"name": "bench.WorldMap", "kind": "MovieClip", "bounds": [0, 0, 1280, 800]}])");
        // The view names the symbol defined just above, so the two names must be changed together.
        game::common::Constants::UIC_MAIN_HARBOR() =
            rt::XML::parseUtf8(R"(<MainHarbor><worldMap view="bench.WorldMap"/></MainHarbor>)");
        // The chain begins with the line from harbour 1 to the first anchor. The loop adds one
        // line per anchor, the last being anchor18_harbor2, which makes 19 lines joining 20
        // points. A gap in the chain would leave harbour 2 out of reach.
        std::string anchors, lines = "<line name=\"harbor1_anchor1\"/>";
        for (int i = 1; i <= 18; ++i) {
            // On the large map the anchors run from 380 to 3440 across, between the harbours at
            // 200 and 3800, and alternate between 690 for odd ids and 600 for even ones, so the
            // route bends at each anchor.
            anchors += "<anchor id=\"" + std::to_string(i) + "\" bigX=\"" + std::to_string(200 + 180 * i) + "\" bigY=\"" +
                       std::to_string(600 + (i % 2) * 90) + "\"/>";
            lines += "<line name=\"anchor" + std::to_string(i) + "_" +
                     (i < 18 ? "anchor" + std::to_string(i + 1) : std::string("harbor2")) + "\"/>";
        }
        game::common::Constants::UIC_MAIN_CITY() = rt::XML::parseUtf8(
            "<MainCity><worldMapNew><harbor id=\"1\" x=\"60\" y=\"200\" bigX=\"200\" bigY=\"600\"/>"
            "<harbor id=\"2\" x=\"1200\" y=\"200\" bigX=\"3800\" bigY=\"650\"/></worldMapNew><anchors>" +
            anchors + "</anchors><lines>" + lines + "</lines></MainCity>");
        auto home = rt::make<game::vo::harbor::HarborSimpleVO>();
        home->harbor_id = 1;
        home->region_id = 1;
        // The home harbour has the same id as the start in Sail::answer and the harbour shown on
        // the map below; the three have to stay the same.
        game::model::MainModelLocator::getInstance()->main->harbor(home);
        const auto& w = WorldManager::getInstance();
        ui->sceneLayer->addChild(w);
        w->showCurrentHarbor(1);
        // Lets 1100 ms of client time pass after the map is shown, so that this set-up falls
        // outside the timed loops.
        advance(1100);
        // One reply serves both benchmarks and all their runs, which is what makes the ratio a
        // fair one. Its role and harbour already name harbour 2, the target of the voyage, while
        // the report, ranks and cargoes are there for the sail command.
        reply = rt::JSON::parse(std::string_view(R"({
          "role": {"uid": "10001", "nickname": "Captain", "level": 12, "supplies": 170, "harbor_id": 2},
          "harbor": {"harbor_id": 2, "region_id": 1, "title": "Seville", "scale": "MEDIUM"},
          "cd": {"navigate": {"left_time": 600, "bound_time": 1800, "queues": [{"ordinal": 0, "left_time": 600}]}},
          "report": {"category": "NAVIGATE", "title": "Fair wind"},
          "ranks": [{"uid": "a", "rank": 1}, {"uid": "b", "rank": 2}],
          "cargoes": [{"id": 101, "title": "Wine", "amount": 5, "price": 40}]})"))
                    .as<rt::DynObject>();
    }
    ~Sea() override { TearDown(); }
    void TestBody() override {}
    rt::Ref<rt::DynObject> reply;
};

void SailReplyOnATwentyPointRoute(benchmark::State& state) {
    Sea sea;
    // Harbour 2 is the far end of the chain of anchors, so the search has to go through all 18 of
    // them.
    auto event = rt::make<game::events::navigate::NavigateSailEvent>(2, false);
    for (auto _ : state) {
        // A new command for each reply, while the event and the data are shared. Because the start
        // is set to harbour 1 every time and the clock is not advanced in the loop, each run plans
        // the full route again instead of continuing from where a ship has got to.
        rt::make<Sail>()->answer(event, sea.reply);
        benchmark::DoNotOptimize(WorldManager::getInstance()->moveTweenMax());
    }
    // Checked once after the loop: without a ship under way the figure would cover a command that
    // gave up early, so the run is marked as failed.
    if (!game::common::Common::isShipMoveing()) state.SkipWithError("the voyage did not start");
}
BENCHMARK(SailReplyOnATwentyPointRoute)->Unit(benchmark::kMicrosecond);

// Uses the same fixture and reply, but sends the reply as an update event through the dispatcher,
// so no route is planned by a sail command. The event is made anew for each run and its making is
// timed.
void CommonUpdateOfTheSameReply(benchmark::State& state) {
    Sea sea;
    for (auto _ : state) {
        game::mvc::control::MvcEventDispatcher::dispatchEvent(
            game::common::Constants::MAIN, rt::make<game::events::common::UpdateEvent>(rt::Value(sea.reply)));
    }
}
BENCHMARK(CommonUpdateOfTheSameReply)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchsupport::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Singletons are cleared once all runs are over, before the figures are read; the reporter is
    // a local object and keeps its own results.
    rt::Singletons::reset();
    const auto figures = reporter.both("SailReplyOnATwentyPointRoute", "CommonUpdateOfTheSameReply");
    // The summary needs both figures, so it is skipped when the reporter has no pair to give. The
    // ratio is the sail reply over the common update: 500 us against 250 us would print 2.00x.
    if (figures)
        std::printf("sail reply: %.1f us, common update: %.1f us, ratio %.2fx (budget 3x)\n", figures->first,
                    figures->second, figures->first / figures->second);
    benchsupport::endRun();
    return 0;
}
