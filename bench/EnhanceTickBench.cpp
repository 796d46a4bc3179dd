// One second's tick of the enhancement tab's advanced area while a ship trains (the tick of the
// shared one-second timer as it reaches the key "ship": the time left, the client's count of the experience, the tab's
// experience text and bar), with the tab shown and its bindings live, beside the same two text
// assignments and the bar's frame made on bare text fields and a bare 100-frame clip in the same
// run (the bare fields with the boxes of the two fields written). Counters: "tick_us" and "bare_us" per tick, "ratio" the first over the second (bar: at
// most 2); the figures are printed after the run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <tuple>

#include "game/GameWiring.h"
#include "game/common/Constants.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/WindowSkins.h"
#include "game/module/fleet/enhance/AdvanceEnhance.h"
#include "game/module/fleet/enhance/EnhanceTab.h"
#include "game/utils/GameFormat.h"
#include "game/utils/HashMap.h"
#include "game/vo/fleet/EnhanceSimpleVO.h"
#include "game/vo/fleet/EnhanceVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/utils/MyTimerManager.h"
#include "TickAgainstBare.h"
#include "rt/MovieClip.h"
#include "rt/TimerEvent.h"
#include "rt/Singletons.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "support/SourceDir.h"
#include "support/UiFixture.h"
#include "BenchMain.h"

namespace {

using game::module::fleet::enhance::EnhanceTab;

class Client : public UiFixture {
public:
    Client() {
        SetUp();
        game::wireClient();
        app();
        setStageSize(1136, 640);
        testsupport::defineWindowSkins(*config);
        game::common::Constants::UIC_FLEET() = rt::XML::parseUtf8(
            testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/Fleet.xml"));
        game::common::Constants::UIC_GAME_UI() = rt::XML::parseUtf8(
            testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/GameUI.xml"));
        defineContentLibrary("assets/swf/FleetView.swf", "FleetView");
        const auto& main = game::model::MainModelLocator::getInstance()->main;
        auto role = rt::make<game::vo::main::RoleVO>();
        role->level = 70;
        main->role(role);
        tab = rt::make<EnhanceTab>();
        stage()->addChild(tab);
        tab->show();
        advance(400);  // shown: the bindings are live
        // A ship in a run that outlasts the benchmark, far from its next level.
        auto ship = rt::make<game::vo::shipyard::ShipSimpleVO>();
        ship->role_ship_id = u"s1";
        ship->level = 10;
        ship->experience = 1000;
        ship->upgrade_exp = 1e12;
        ship->shipEnhance = rt::make<game::vo::fleet::EnhanceVO>();
        ship->shipEnhance->time_left = 100000000;
        ship->shipEnhance->exp_pre_second = 15000;
        ship->shipEnhance->enhances = rt::make<game::utils::HashMap>();
        ship->shipEnhance->enhances->add(rt::Value(rt::make<game::vo::fleet::EnhanceSimpleVO>()));
        auto ships = rt::make<game::utils::HashMap>();
        ships->add(rt::Value(ship));
        main->ships(ships);
        main->selectShip(ship);
        if (!tab->advanceEnhance()->counting()) std::fprintf(stderr, "the advanced area does not count\n");
        // The bare fields have the boxes of the two fields a tick writes (the time left and the
        // tab's experience text), so both sides fit their texts alike.
        const rt::Ref<game::display::GameTextField> written[2] = {tab->advanceEnhance()->enhanceTimeText, tab->enhanceText};
        for (int k = 0; k < 2; ++k) {
            bareTexts[k] = rt::make<game::display::GameTextField>();
            if (written[k]) {
                bareTexts[k]->setWidth(written[k]->width());
                bareTexts[k]->setHeight(written[k]->height());
            }
            stage()->addChild(bareTexts[k]);
        }
        timers = game::utils::MyTimerManager::getInstance();
        tickEvent = rt::make<rt::TimerEvent>(rt::TimerEvent::TIMER);
        rt::Timeline frames;
        frames.totalFrames = 100;
        bareBar = rt::make<rt::MovieClip>(frames);
        stage()->addChild(bareBar);
    }
    ~Client() override {
        if (tab->parent()) tab->parent()->removeChild(tab);
        tab = nullptr;
        for (auto& t : bareTexts) stage()->removeChild(t);
        stage()->removeChild(bareBar);
        TearDown();
    }
    // The shared timer's one-second tick as its timer delivers it (the manager passes it to the
    // listeners of its keys), without the second of frames the clock would also run.
    void tick() { timers->dispatchEvent(tickEvent); }
    // What one tick writes: the time left, the experience text and the bar's frame.
    void assign(int i) {
        bareTexts[0]->setText(game::utils::GameFormat::getTimeStringBySecond(100000000 - i));
        const double exp = 1000 + 1.5 * i;
        bareTexts[1]->setText(rt::numberToString(std::floor(exp)) + u" / " + rt::numberToString(1e12));
        bareBar->gotoAndStop(rt::Value(1 + i % 100));
    }
    double exp() const { return tab->advanceEnhance()->exp; }

private:
    void TestBody() override {}
    rt::Ref<EnhanceTab> tab;
    rt::Ref<game::display::GameTextField> bareTexts[2];
    rt::Ref<rt::MovieClip> bareBar;
    rt::Ref<game::utils::MyTimerManager> timers;
    rt::Ref<rt::TimerEvent> tickEvent;
};

double lastTickUs = 0, lastBareUs = 0;

void BM_EnhanceTick(benchmark::State& state) {
    Client client;
    const double before = client.exp();
    std::tie(lastTickUs, lastBareUs) = benchsupport::timeTickAgainstBare(state, client);
    state.counters["counted"] = client.exp() - before;  // 1.5 a tick: the count ran
}
BENCHMARK(BM_EnhanceTick)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    rt::Singletons::reset();
    if (lastBareUs > 0)
        std::printf("tick with the tab: %.3f us\nbare assignments: %.3f us\nratio: %.2f (bar 2)\n", lastTickUs, lastBareUs,
                    lastTickUs / lastBareUs);
    benchsupport::endRun();
    return 0;
}
