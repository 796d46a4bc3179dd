// A reply that replaces the role, through the common update, while the whole HUD is built (the
// role panel's redraw, the change effects and the bindings), beside the same update applying it
// without a HUD; both per-reply figures are printed.
#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <cstdio>
#include <map>
#include <string>

#include "game/GameWiring.h"
#include "game/common/Constants.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/GameUI.h"
#include "game/events/common/UpdateEvent.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "rt/Singletons.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "support/SourceDir.h"
#include "support/UiFixture.h"
#include "FigureReporter.h"

namespace {

// The UI fixture outside a test: the stand-in UI manager on the stage, the bundled HUD skin,
// layout and texts, the client wired.
class Client : public UiFixture {
public:
    explicit Client(bool withHud) {
        SetUp();
        game::wireClient();
        app();
        setStageSize(1136, 640);
        defineContentLibrary("assets/language/en/swf/LanguageImage.swf", "LanguageImage");
        defineContentLibrary("assets/swf/GameUIView.swf", "GameUIView");
        defineContentLibrary("assets/swf/AppView.swf", "AppView");
        pugi::xml_document language;
        language.load_file((testsupport::bundledContent() / "assets/language/en/xml/Language.xml").c_str());
        for (auto item : language.document_element().children("item")) setText(item.attribute("id").value(), item.text().get());
        game::common::Constants::UIC_GAME_UI() = rt::XML::parseUtf8(
            testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/GameUI.xml"));
        reply(0);
        if (withHud) {
            hud = game::module::gameUI::GameUI::instance();
            stage()->addChild(hud);
            hud->show();
            ui->gameUI = hud;
            advance(20);
        }
    }
    ~Client() override {
        if (hud && hud->parent()) hud->parent()->removeChild(hud);
        ui->gameUI = nullptr;
        hud = nullptr;
        TearDown();
    }
    // A reply whose role differs from the last in gold, coins, level and reputation.
    void reply(int i) {
        const int step = i % 2;
        auto data = rt::JSON::parse(rt::String::fromUtf8(
                                        R"({"role":{"uid":"10001","nickname":"Captain","level":)" + std::to_string(12 + step) +
                                        R"(,"gold":)" + std::to_string(500 + 10 * step) + R"(,"coins":)" +
                                        std::to_string(9000 - 100 * step) +
                                        R"(,"max_coins":20000,"military":40,"max_military":100,"vip":1,"cash":10,)"
                                        R"("supplies":20,"sailors":30,"reputation":)" +
                                        std::to_string(40 + 5 * step) + R"(,"max_reputation":100}})"))
                        .as<rt::DynObject>();
        game::mvc::control::MvcEventDispatcher::dispatchEvent(
            game::common::Constants::MAIN, rt::make<game::events::common::UpdateEvent>(rt::Value(data)));
    }
    // The effects' timers and tweens run between replies.
    void frame() { advance(17); }

private:
    void TestBody() override {}
    rt::Ref<game::module::gameUI::GameUI> hud;
};

void run(benchmark::State& state, bool withHud) {
    Client client(withHud);
    int i = 1;
    for (auto _ : state) {
        client.reply(i++);
        state.PauseTiming();
        client.frame();
        state.ResumeTiming();
    }
}

void RoleReplyWithTheWholeHud(benchmark::State& state) { run(state, true); }
BENCHMARK(RoleReplyWithTheWholeHud)->Unit(benchmark::kMicrosecond);

void RoleReplyWithoutAHud(benchmark::State& state) { run(state, false); }
BENCHMARK(RoleReplyWithoutAHud)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchsupport::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The registry (and the HUD it holds) goes before the static state its bindings use.
    rt::Singletons::reset();
    for (const char* name : {"RoleReplyWithTheWholeHud", "RoleReplyWithoutAHud"}) {
        auto it = reporter.perRunUs.find(name);
        if (it != reporter.perRunUs.end())
            std::printf("%s: %.3f ms per reply%s\n", name, it->second / 1000.0,
                        std::string(name) == "RoleReplyWithTheWholeHud" ? " (budget 2 ms)" : "");
    }
    benchmark::Shutdown();
    return 0;
}
