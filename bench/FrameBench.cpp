// Frame steps of the busiest screens against the landed 5,000-object display-list frame (the
// scene of DisplayBench's BM_FrameStep, built here too), each in the same run:
// - the main city: the town of the bundled content (its layout, libraries and the home harbour's
//   style) under the whole HUD, with its cool-down list counting down and its world-activity
//   column, on a 1136 x 640 stage;
// - a battle playback with two full fleets: reported as skipped while the battle screen cannot
//   play a battle report.
// The figures are printed after the runs: each screen's CPU time per frame and its ratio to the
// display-list frame (the main city's bound is 3).
#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <cstdio>
#include <string>
#include <vector>

#include "FigureReporter.h"
#include "game/GameWiring.h"
#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/mainCity/MainCity.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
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
        // Years on every cool-down, so the list counts down for the whole run (millions of frames).
        std::string cd = "{";
        for (const char* key : {"discover", "navigate", "story", "upgrade", "trade", "enhance", "voyage", "study"})
            cd += std::string(cd.size() > 1 ? "," : "") + "\"" + key +
                  "\": {\"left_time\": 100000000, \"bound_time\": 200000000, \"tokens\": 1, \"token_total\": 3}";
        cd += "}";
        game::vo::main::CoolDownVO::upDataInstanceByObject(rt::JSON::parse(rt::String::fromUtf8(cd)), game::model::MainModelLocator::getInstance()->coolDown);

        city = game::module::mainCity::MainCity::instance();
        ui->sceneLayer->addChild(city);
        city->show();
        hud = game::module::gameUI::GameUI::instance();
        ui->gameUILayer->addChild(hud);
        hud->show();
        ui->gameUI = hud;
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
    for (auto _ : state) client.frame();
    state.counters["objects"] = static_cast<double>(client.objects());
    state.counters["frames/step"] =
        static_cast<double>(rt::EventLoop::current().frameCount() - frames) / static_cast<double>(state.iterations());
}
BENCHMARK(MainCityFrame)->Unit(benchmark::kMicrosecond);

// ---- a battle --------------------------------------------------------------------------------

constexpr const char* kBattleSkipped =
    "the battle screen (Fight) cannot play a battle report yet: no playback with two full fleets to measure";

void BattleFrame(benchmark::State& state) {
    for (auto _ : state) state.SkipWithError(kBattleSkipped);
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
    std::printf("battle: skipped (%s; bound 5x once measured)\n", kBattleSkipped);
    benchmark::Shutdown();
    return 0;
}
