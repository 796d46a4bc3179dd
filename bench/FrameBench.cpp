// Frame steps of the busiest screens against the landed 5,000-object display-list frame (the
// scene of DisplayBench's BM_FrameStep, built here too), each in the same run:
// - the main city: the town of the bundled content (its layout, libraries and the home harbour's
//   style) under the whole HUD, with its cool-down list counting down and its world-activity
//   column, on a 1136 x 640 stage;
// - a battle playback with two full fleets (eighteen ships exchanging fire for twelve rounds,
//   effects on, the fast speed), the frames of the playback only: each finished playback is
//   followed by a fresh one outside the measured time.
// The figures are printed after the runs: each screen's CPU time per frame and its ratio to the
// display-list frame (the main city's bound is 3, the battle's 5).
#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "FigureReporter.h"
#include "game/GameWiring.h"
#include "game/events/common/UpdateEvent.h"
#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/model/FightModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/fight/Fight.h"
#include "game/module/fight/FinishView.h"
#include "game/module/fight/ship/Ship.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/gameUI/cdList/CDList.h"
#include "game/module/gameUI/cdList/CDWidget.h"
#include "game/module/mainCity/MainCity.h"
#include "game/vo/battle/BattleReportVO.h"
#include "game/vo/battle/BattleShipVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/EventLoop.h"
#include "rt/JSON.h"
#include "rt/Singletons.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "support/JsonResource.h"
#include "support/SourceDir.h"
#include "support/UiFixture.h"
#include "BenchMain.h"

namespace {

// ---- the display-list frame (as DisplayBench's BM_FrameStep) ---------------------------------

// 50 panels of 99 sprites each (plus the panels: 5,000 objects), a fifth of them moving on
// every frame.
struct DisplayScene {
    rt::Ref<rt::Stage> stage;
    std::vector<rt::Ref<rt::Sprite>> sprites;

    DisplayScene() {
        rt::Singletons::reset();
        rt::EventLoop::installManual();
        stage = rt::Stage::getInstance();
        auto main = rt::make<rt::Sprite>();
        stage->addChild(main);
        for (int p = 0; p < 50; ++p) {
            auto panel = rt::make<rt::Sprite>();
            panel->setX((p % 10) * 120.0);
            panel->setY((p / 10) * 150.0);
            main->addChild(panel);
            sprites.push_back(panel);
            for (int i = 0; i < 99; ++i) {
                auto s = rt::make<rt::Sprite>();
                s->graphicsRef().beginFill(0x336699);
                s->graphicsRef().drawRect(0, 0, 10, 10);
                s->setX((i % 10) * 11.0);
                s->setY((i / 10) * 11.0 + 20);
                if (i % 7 == 0) s->setRotation(15);
                panel->addChild(s);
                sprites.push_back(s);
            }
        }
        for (std::size_t i = 0; i < sprites.size(); i += 5) {
            rt::Sprite* s = sprites[i].get();
            s->addEventListener(rt::Event::ENTER_FRAME, [s](rt::Event&) { s->setX(s->x() + 0.5); });
        }
    }
    ~DisplayScene() { rt::Singletons::reset(); }
};

void DisplayListFrame(benchmark::State& state) {
    DisplayScene scene;
    rt::EventLoop& loop = rt::EventLoop::current();
    const double frameMs = 1000.0 / loop.frameRate();
    for (auto _ : state) loop.advance(frameMs);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(scene.sprites.size()));
}
BENCHMARK(DisplayListFrame)->Unit(benchmark::kMicrosecond);

// ---- the main city --------------------------------------------------------------------------

// The UI fixture outside a test: the stand-in UI manager on the stage, the bundled libraries,
// layouts and texts, the client wired, a signed-in role in its home harbour with every
// cool-down counting, the town shown in the scene layer and the whole HUD above it.
class MainCityClient : public UiFixture {
public:
    MainCityClient() {
        // A fresh registry, as each test gets: a timer of the last run's registry would stay
        // armed on that run's clock and never tick on this one.
        rt::Singletons::reset();
        SetUp();
        game::wireClient();
        app();
        setStageSize(1136, 640);
        for (const auto& [url, name] :
             std::vector<std::pair<std::string, std::string>>{{"assets/language/en/swf/LanguageImage.swf", "LanguageImage"},
                                                              {"assets/swf/GameUIView.swf", "GameUIView"},
                                                              {"assets/swf/AppView.swf", "AppView"},
                                                              {"assets/swf/MainCityView.swf", "MainCityView"},
                                                              {"assets/img/city/city1.swf", "city1"}})
            defineContentLibrary(url, name);
        pugi::xml_document language;
        language.load_file((testsupport::bundledContent() / "assets/language/en/xml/Language.xml").c_str());
        for (auto item : language.document_element().children("item")) setText(item.attribute("id").value(), item.text().get());
        const auto layout = [](const char* file) {
            return rt::XML::parseUtf8(testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs" / file));
        };
        game::common::Constants::UIC_GAME_UI() = layout("GameUI.xml");
        game::common::Constants::UIC_MAIN_CITY() = layout("MainCity.xml");
        // The bundled static tables by their resource names (the town's first showing reads the
        // game targets).
        auto res = testsupport::JsonResource::install();
        for (const auto& [name, file] : std::vector<std::pair<const char16_t*, const char*>>{
                 {u"TargetsStaticData", "targets.json"}, {u"HarborsStaticData", "harbors.json"},
                 {u"TaskStaticData", "tasks.json"},       {u"ItemStaticData", "items.json"},
                 {u"ShipsStaticData", "ships.json"},      {u"CDStaticData", "cd.json"},
                 {u"DictStaticData", "dicts.json"},       {u"PeeragesStaticData", "peerages.json"}})
            res->json[name] = rt::JSON::parse(
                rt::String::fromUtf8(testsupport::readFileBytes(testsupport::bundledContent() / "static" / file)));

        auto& main = game::model::MainModelLocator::getInstance()->main;
        main->role(game::vo::main::RoleVO::getInstanceByObject(rt::JSON::parse(
            u"{\"uid\":\"10001\",\"nickname\":\"Captain\",\"level\":12,\"gold\":500,\"coins\":9000,\"max_coins\":20000,"
            u"\"military\":40,\"max_military\":100,\"vip\":1,\"cash\":10,\"supplies\":20,\"sailors\":30,"
            u"\"reputation\":40,\"max_reputation\":100}")));
        auto harbour = rt::make<game::vo::harbor::HarborSimpleVO>();
        harbour->harbor_id = 1;
        harbour->template_ = u"city1";
        main->harbor(harbour);
        main->nowScene(game::common::SceneName::MAIN_CITY);
        city = game::module::mainCity::MainCity::instance();
        ui->sceneLayer->addChild(city);
        city->show();
        hud = game::module::gameUI::GameUI::instance();
        ui->gameUILayer->addChild(hud);
        hud->show();
        ui->gameUI = hud;
        // The login information's cool-downs and feature switches, through the common update as a
        // reply brings them to the shown HUD: years on every cool-down, so the list counts down for the
        // whole run (millions of frames), and the features behind every widget of the list open
        // (discovery, exchange, sailing, the sailing, battle and study skills, story, fleet
        // upgrade, equipment, reports, and both other seas).
        std::string cd = "{";
        for (const char* key : {"discover", "navigate", "story", "upgrade", "trade", "enhance", "voyage", "study", "study2", "report"})
            cd += std::string(cd.size() > 1 ? "," : "") + "\"" + key +
                  "\": {\"left_time\": 100000000, \"bound_time\": 200000000, \"tokens\": 1, \"token_total\": 3}";
        cd += "}";
        using game::module::feature::FeatureName;
        std::string shows;
        for (std::uint32_t id : {FeatureName::HARBOR_DISCOVER, FeatureName::EXCHANGE, FeatureName::HARBOR_NAVIGATE, FeatureName::SKILL_SN,
                                 FeatureName::STORY, FeatureName::SKILL_SB, FeatureName::FLEET_UPGRADE, FeatureName::ITEM_EQUIPS,
                                 FeatureName::GOVERNOR_REPORT, FeatureName::REGION_NORTH, FeatureName::REGION_AFRICA})
            shows += (shows.empty() ? "" : ",") + std::to_string(id);
        game::mvc::control::MvcEventDispatcher::dispatchEvent(
            game::common::Constants::MAIN,
            rt::make<game::events::common::UpdateEvent>(rt::JSON::parse(rt::String::fromUtf8(
                R"({"cd": )" + cd + R"(, "uiconfig": {"shows": [)" + shows + R"(], "activations": []}})"))));
        advance(1000);  // the showing's tweens and the first cool-down second
    }
    ~MainCityClient() override {
        if (hud && hud->parent()) hud->parent()->removeChild(hud);
        if (city && city->parent()) city->parent()->removeChild(city);
        ui->gameUI = nullptr;
        hud = nullptr;
        city = nullptr;
        TearDown();
    }
    // One frame at the client's rate.
    void frame() { advance(1000.0 / rt::EventLoop::current().frameRate()); }
    // What the screen holds.
    std::size_t objects() const { return count(*stage()); }
    // The seconds left on each cool-down widget the list shows.
    std::vector<double> coolDowns() const {
        std::vector<double> left;
        if (const auto list = hud->getCDList())
            for (const auto& w : list->_cdList)
                if (w->visible()) left.push_back(w->_leftTime);
        return left;
    }

    rt::Ref<game::module::mainCity::MainCity> city;
    rt::Ref<game::module::gameUI::GameUI> hud;

private:
    static std::size_t count(const rt::DisplayObject& o) {
        std::size_t n = 1;
        if (const auto* c = dynamic_cast<const rt::DisplayObjectContainer*>(&o))
            for (std::int32_t i = 0; i < c->numChildren(); ++i) n += count(*c->getChildAt(i));
        return n;
    }
    void TestBody() override {}
};

void MainCityFrame(benchmark::State& state) {
    MainCityClient client;
    const std::uint64_t frames = rt::EventLoop::current().frameCount();
    const std::vector<double> before = client.coolDowns();
    for (auto _ : state) client.frame();
    const std::vector<double> after = client.coolDowns();
    std::size_t counting = 0;
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) counting += after[i] < before[i] ? 1 : 0;
    state.counters["objects"] = static_cast<double>(client.objects());
    state.counters["cool-downs"] = static_cast<double>(after.size());
    state.counters["counting"] = static_cast<double>(counting);
    state.counters["frames/step"] =
        static_cast<double>(rt::EventLoop::current().frameCount() - frames) / static_cast<double>(state.iterations());
}
BENCHMARK(MainCityFrame)->Unit(benchmark::kMicrosecond);

// ---- a battle --------------------------------------------------------------------------------

// Two full fleets (nine ships a side, every slot) fighting twelve rounds: in each round every
// ship fires once at the ship across, by turns, hits, critical hits and misses, each attack
// followed by the ship states; no ship sinks, so all eighteen stay on the water to the end.
std::string fullFleetsReport() {
    const int fleet[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::string ships, rounds;
    for (int side = 0; side < 2; ++side)
        for (int s : fleet) {
            const int slot = s + 100 * side;
            ships += std::string(ships.empty() ? "" : ",") + R"({"slot": )" + std::to_string(slot) +
                     R"(, "level": 10, "attack": 50, "defence": 40, "sailors": 2000, "full_sailors": 2000, "supply": 80,)"
                     R"( "full_supply": 80, "mp": 20, "grade": 3, "model": "M_0001", "title": "Sloop", "caption": "", "magic": ""})";
        }
    std::map<int, int> sailors;
    int n = 0;
    for (int round = 1; round <= 12; ++round)
        for (int s : fleet)
            for (int side = 0; side < 2; ++side, ++n) {
                const int slot = s + 100 * side, target = s + 100 * (1 - side);
                const char* hit = n % 5 == 4 ? "MISS" : n % 3 == 2 ? "CRIT" : "HIT";
                const int damage = std::string(hit) == "MISS" ? 0 : -5;
                const int left = (sailors.try_emplace(target, 2000).first->second += damage);
                rounds += std::string(rounds.empty() ? "" : ",") + R"({"round": )" + std::to_string(round) +
                          R"(, "attack": {"slot": )" + std::to_string(slot) +
                          R"(, "magic": "", "buff": "", "type": "NORMAL", "targets": [{"slot": )" + std::to_string(target) +
                          R"(, "mp": 20, "sailors": )" + std::to_string(left) + R"(, "supply": 80, "effect_mp": 0, "effect_sailors": )" +
                          std::to_string(damage) + R"(, "effect_supply": 0, "hit": ")" + hit + R"("}], "ships": [{"slot": )" +
                          std::to_string(target) + R"(, "mp": 20, "grade": 3, "sailors": )" + std::to_string(left) +
                          R"(, "supply": 80, "attack": 50, "trick_attack": 0, "defence": 40, "trick_defence": 0, "effects": []}],)"
                          R"( "dialogs": []}, "backs": []})";
            }
    return R"({"version": "1", "type": "", "scene": "Sea1|Floor1", "battle_loss_rate": 0, "reportUrl": "",)"
           R"( "original": {"left": {"nickname": "Captain"}, "right": {"nickname": "Rival"}, "ships": [)" +
           ships + R"(]}, "dialogs": [], "battles": [)" + rounds +
           R"(], "result": {"winner": "LEFT", "left": {"loss_rate": 0}, "right": {"loss_rate": 0}}})";
}

// The battle screen as the UI manager shows it, with the bundled battle libraries, layouts and
// texts, playing the full-fleet report at the fast speed with effects on.
class BattleClient : public UiFixture {
public:
    BattleClient() {
        rt::Singletons::reset();
        SetUp();
        web();
        setStageSize(1136, 640);
        loadContentStyles();
        defineContentLibrary("assets/swf/UI.swf", "UI");
        defineStartUpLibraries();
        pugi::xml_document language;
        language.load_file((testsupport::bundledContent() / "assets/language/en/xml/Language.xml").c_str());
        for (auto item : language.document_element().children("item")) setText(item.attribute("id").value(), item.text().get());
        using game::common::Constants;
        for (auto [slot, file] : {std::pair{&Constants::UIC_GAME_UI(), "GameUI.xml"}, {&Constants::UIC_FIGHT(), "Fight.xml"},
                                  {&Constants::UIC_MAIN_HARBOR(), "MainHarbor.xml"}})
            *slot = rt::XML::parseUtf8(testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs" / file));
        for (const char* lib :
             {"assets/swf/FightView.swf", "assets/language/en/swf/FightLanguage.swf", "assets/img/fight/effect/Shipdeath.swf",
              "assets/img/fight/effect/Ball.swf", "assets/img/fight/effect/Baoji.swf", "assets/img/fight/effect/Battlebombard.swf",
              "assets/img/fight/effect/Battleisbombard.swf", "assets/img/fight/effect/Battleisspray.swf",
              "assets/img/fight/effect/Skill.swf", "assets/img/fight/effect/Supply.swf", "assets/img/fight/state/Full.swf",
              "assets/img/fight/state/Fire.swf", "assets/img/ships/M_0001.swf", "assets/img/bg/Sea1.swf", "assets/img/bg/Floor1.swf"})
            defineContentLibrary(lib, lib);
        auto res = testsupport::JsonResource::install();
        res->json[u"ShipsStaticData"] = rt::JSON::parse(u"[{\"ship_id\": 0, \"name\": \"M_0001\", \"rare\": 2}]");
        res->json[u"PartnersStaticData"] = rt::JSON::parse(u"[]");
        auto& fights = game::model::FightModelLocator::getInstance();
        fights->setFightSkillDict(Constants::UIC_FIGHT()->child(u"skills")->at(0));
        fights->isCloseEffect(false);
        fight = game::module::fight::Fight::instance();
        ui->sceneLayer->addChild(fight);
        fight->show();
        report = rt::JSON::parse(rt::String::fromUtf8(fullFleetsReport()));
        play();
    }
    ~BattleClient() override {
        if (fight) {
            fight->clear();
            if (fight->parent()) fight->parent()->removeChild(fight);
        }
        fight = nullptr;
        TearDown();
    }
    // A fresh playback of the report, past its start delay, on a frame.
    void play() {
        fight->clear();
        fight->setReport(rt::Value(game::vo::battle::BattleReportVO::getInstanceByObject(report, true)));
        advance(2000);
        ++playbacks;
    }
    bool finished() const { return fight->finish()->visible(); }
    std::int32_t afloat() const {
        std::int32_t n = 0;
        for (std::int32_t slot : game::module::fight::Fight::slots())
            if (auto s = fight->shipOf(slot); s && s->battleShipVO) ++n;
        return n;
    }
    void frame() { advance(1000.0 / rt::EventLoop::current().frameRate()); }
    std::size_t objects() const { return count(*stage()); }

    rt::Ref<game::module::fight::Fight> fight;
    rt::Value report;
    int playbacks = 0;

private:
    static std::size_t count(const rt::DisplayObject& o) {
        std::size_t n = 1;
        if (const auto* c = dynamic_cast<const rt::DisplayObjectContainer*>(&o))
            for (std::int32_t i = 0; i < c->numChildren(); ++i) n += count(*c->getChildAt(i));
        return n;
    }
    void TestBody() override {}
};

void BattleFrame(benchmark::State& state) {
    BattleClient client;
    if (client.afloat() != 18) {
        state.SkipWithError("the playback does not hold two full fleets");
        return;
    }
    std::size_t objects = 0;
    std::uint64_t frames = 0;
    for (auto _ : state) {
        client.frame();
        ++frames;
        // The finish panel ends a playback: the next one starts outside the measured time.
        if (client.finished()) {
            state.PauseTiming();
            objects = std::max(objects, client.objects());
            client.play();
            state.ResumeTiming();
        } else if (frames % 64 == 0) {
            state.PauseTiming();
            objects = std::max(objects, client.objects());
            state.ResumeTiming();
        }
    }
    state.counters["ships"] = client.afloat();
    state.counters["objects (most)"] = static_cast<double>(objects);
    state.counters["playbacks"] = client.playbacks;
}
BENCHMARK(BattleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchsupport::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The registry (and the screens it holds) goes before the static state their bindings use.
    rt::Singletons::reset();
    const auto figure = [&](const char* name) {
        auto it = reporter.perRunUs.find(name);
        return it == reporter.perRunUs.end() ? -1.0 : it->second;
    };
    const double display = figure("DisplayListFrame");
    const double city = figure("MainCityFrame");
    if (display > 0) std::printf("display list (5,000 objects): %.1f us per frame\n", display);
    if (display > 0 && city > 0)
        std::printf("main city: %.3f us per frame, %.4fx the display-list frame (bound 3x)\n", city, city / display);
    const double battle = figure("BattleFrame");
    if (display > 0 && battle > 0)
        std::printf("battle (two full fleets): %.3f us per frame, %.4fx the display-list frame (bound 5x)\n", battle,
                    battle / display);
    benchsupport::endRun();
    return 0;
}
