// A reply of 200 ships through the common update while the formation tab is shown (its ship
// binding rebuilds the board and the list page), beside the same update applying it without
// the tab; both per-reply figures and their ratio are printed (bar: at most 3).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "game/GameWiring.h"
#include "game/common/Constants.h"
#include "game/events/common/UpdateEvent.h"
#include "game/model/FleetModelLocator.h"
#include "game/module/fleet/formation/FormationTab.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/vo/fleet/FormationSimpleVO.h"
#include "game/vo/fleet/FormationVO.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "rt/Singletons.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "game/module/WindowSkins.h"
#include "support/JsonResource.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"
#include "support/UiFixture.h"
#include "FigureReporter.h"
#include "BenchMain.h"

namespace {

using game::module::fleet::formation::FormationTab;

// 200 ships, the first five on slots 1 to 5; every other reply moves the fifth to the list.
rt::String shipsReply(int step) {
    std::string ships;
    for (int i = 0; i < 200; ++i) {
        // Ships 0 to 3 keep slots 1 to 4 in both replies. Ship 4 has slot 5 when step is 0 and
        // slot 0, meaning the list, otherwise; ships from 5 on have slot 0 too.
        const int slot = i < 5 && !(i == 4 && step) ? i + 1 : 0;
        // The fields vary with i to give the list mixed rows: levels cycle through 1 to 30, rare
        // through 0 to 4, and every seventh ship (0, 7, … 196, 29 in all) carries route 3.
        ships += std::string(ships.empty() ? "" : ",") + R"({"role_ship_id": "s)" + std::to_string(i) +
                 R"(", "ship_id": 1, "name": "Ship", "level": )" + std::to_string(1 + i % 30) + R"(, "rare": )" +
                 std::to_string(i % 5) + R"(, "slot": )" + std::to_string(slot) + R"(, "sort_slot": )" +
                 (slot ? "1" : "0") + R"(, "sort_route": ")" + (i % 7 == 0 ? "1" : "0") + R"(", "route_id": )" +
                 (i % 7 == 0 ? "3" : "0") + "}";
    }
    return rt::String::fromUtf8(R"({"action": "shipyard/ships", "ship_briefs": [)" + ships + "]}");
}

// Uses the UI test fixture outside a test runner, so the constructor and destructor call SetUp and
// TearDown themselves. Both variants share the same setup apart from the tab, which keeps their
// figures comparable.
class Client : public UiFixture {
public:
    explicit Client(bool withTab) {
        SetUp();
        game::wireClient();
        app();
        setStageSize(1136, 640);
        testsupport::defineWindowSkins(*config);
        auto res = testsupport::JsonResource::install();
        // Empty tables are enough here: the resource entries exist, but no static rows add to the
        // work.
        res->json[u"FormationsStaticData"] = rt::JSON::parse(u"[]");
        res->json[u"SkillsStaticData"] = rt::JSON::parse(u"[]");
        res->json[u"ShipsStaticData"] = rt::JSON::parse(u"[]");
        game::common::Constants::UIC_FLEET() = rt::XML::parseUtf8(
            testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Fleet.xml"));
        defineContentLibrary("assets/swf/FleetView.swf", "FleetView");
        // Both replies are parsed once up front, so the timed rounds do not include decoding JSON.
        replies[0] = rt::JSON::parse(shipsReply(0));
        replies[1] = rt::JSON::parse(shipsReply(1));
        if (withTab) {
            tab = rt::make<FormationTab>();
            stage()->addChild(tab);
            tab->show();
            // Lets the manual clock run 20 ms after the showing, before the formation is set.
            advance(20);
            const auto& vo = game::model::FleetModelLocator::getInstance()->formationVO;
            vo->formation_id = 1;
            // One formation, id 1 like formation_id above, with slots 1 to 5 open and slot 6
            // closed, so the open slots are those the replies fill.
            auto list = rt::make<game::utils::HashMap>();
            list->add(rt::Value(game::vo::fleet::FormationSimpleVO::getInstanceByObject(rt::JSON::parse(
                uR"({"formation_id": 1, "title": "Line", "slots": [{"slot": 1, "open": "true"}, {"slot": 2, "open": "true"},
                    {"slot": 3, "open": "true"}, {"slot": 4, "open": "true"}, {"slot": 5, "open": "true"},
                    {"slot": 6, "open": "false"}]})"))));
            vo->formationList(list);
        }
        // The map is static and outlives a client, so each one starts with an empty map instead of
        // what an earlier run left.
        FormationTab::tempData() = rt::make<game::utils::HashMap>();
        // Applies the first reply outside the timed loop, so the rounds start with the ships
        // already in place.
        reply(0);
    }
    ~Client() override {
        // Without the tab the pointer is null. With it, the tab leaves the stage and its reference
        // is dropped before TearDown takes the fixture apart.
        if (tab && tab->parent()) tab->parent()->removeChild(tab);
        tab = nullptr;
        TearDown();
    }
    // Even numbers send the reply with five ships on slots, odd ones the reply with four. Each
    // call wraps the already parsed value in a new event and dispatches it through the client's
    // common update.
    void reply(int i) {
        game::mvc::control::MvcEventDispatcher::dispatchEvent(
            game::common::Constants::MAIN, rt::make<game::events::common::UpdateEvent>(replies[i % 2]));
    }
    // The board the last reply left (0 without the tab).
    std::size_t onBoard() const { return tab ? tab->formationShips().size() : 0; }

private:
    // The fixture needs a test body to be instantiated; nothing runs it here.
    void TestBody() override {}
    rt::Ref<FormationTab> tab;
    rt::Value replies[2];
};

void run(benchmark::State& state, bool withTab) {
    Client client(withTab);
    // Starts at 1 because the constructor has applied reply 0, so each timed reply, the first
    // included, moves the fifth ship.
    int i = 1;
    for (auto _ : state) client.reply(i++);
    state.counters["onBoard"] = static_cast<double>(client.onBoard());
}

// The names of this function and of its counterpart are the keys main looks the figures up by;
// renaming either means changing the strings there.
void ShipsReplyWithTheFormationTab(benchmark::State& state) { run(state, true); }
BENCHMARK(ShipsReplyWithTheFormationTab)->Unit(benchmark::kMicrosecond);

void ShipsReplyWithoutTheTab(benchmark::State& state) { run(state, false); }
BENCHMARK(ShipsReplyWithoutTheTab)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchsupport::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The registry is emptied while static state is still alive, since objects it holds may use
    // that state as they go.
    rt::Singletons::reset();
    const auto figures = reporter.both("ShipsReplyWithTheFormationTab", "ShipsReplyWithoutTheTab");
    // There is no result when either benchmark did not run, for example under a filter, and then
    // no ratio is printed.
    if (figures) {
        // The stored figures are in microseconds, the unit both benchmarks register, so 2500
        // prints as 2.500 ms.
        std::printf("with the tab: %.3f ms per reply\nwithout the tab: %.3f ms per reply\n", figures->first / 1000.0,
                    figures->second / 1000.0);
        // The bar is only printed beside the ratio; the exit code does not depend on it.
        std::printf("ratio: %.2f (bar 3)\n", figures->first / figures->second);
    }
    benchsupport::endRun();
    return 0;
}
