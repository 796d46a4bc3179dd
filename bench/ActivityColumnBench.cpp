// The activity column's work after a reply once every icon of the bundled login information's
// games is made: the icon check (which then creates nothing) and the refresh of the full column,
// against the common update of the same login information without its games; prints both
// figures and the ratio (bar 2).
#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <string>

#include "game/GameWiring.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/common/ServiceList.h"
#include "game/events/common/UpdateEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/gameUI/worldActivity/activity/ActivityList.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/ServerTimeManager.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "rt/Singletons.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"
#include "support/UiFixture.h"
#include "FigureReporter.h"
#include "ReadyResource.h"

namespace {

using game::module::gameUI::worldActivity::activity::ActivityList;

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The bundled login information as the local server sends it at nowMs: "${now}" the reply time
// in milliseconds, "${nowSeconds+N}" whole seconds plus N, the chat port a number.
std::string loginInfoText(double nowMs) {
    std::string text = testsupport::readFileBytes(testsupport::bundledContent() / "server/replies/login/getlogininfo.json");
    const auto ms = static_cast<long long>(nowMs);
    replaceAll(text, "\"${now}\"", std::to_string(ms));
    replaceAll(text, "\"${chatPort}\"", "9300");
    static const std::string seconds = "\"${nowSeconds+";
    for (std::size_t at = text.find(seconds); at != std::string::npos; at = text.find(seconds, at + 1)) {
        const std::size_t digits = at + seconds.size();
        std::size_t end = digits;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
        if (end == digits || text.compare(end, 2, "}\"") != 0) continue;
        text.replace(at, end + 2 - at, std::to_string(ms / 1000 + std::stoll(text.substr(digits, end - digits))));
    }
    return text;
}

// The UI fixture outside a test: the bundled HUD skin, layout and texts, the client wired, the
// whole HUD on the stage in the main city, the login information with its games applied once.
class Client : public UiFixture {
public:
    Client() {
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
        // The bundled static tables, read by their resource names.
        static const struct {
            const char16_t* name;
            const char* file;
        } tables[] = {
        {u"StoryStaticData", "story"},
        {u"PartnersStaticData", "partners"},
        {u"ShipsStaticData", "ships"},
        {u"CommoditiesStaticData", "commodities"},
        {u"SkillsStaticData", "skills"},
        {u"TaskStaticData", "tasks"},
        {u"ProfessionStaticData", "profession"},
        {u"ItemStaticData", "items"},
        {u"MiraclesStaticData", "miracles"},
        {u"FormationsStaticData", "formations"},
        {u"HarborsStaticData", "harbors"},
        {u"CategoryStaticData", "category"},
        {u"RoleNameStaticData", "nicknames"},
        {u"PeeragesStaticData", "peerages"},
        {u"GuildSkillsStaticData", "guild_skills"},
        {u"MovieStaticData", "storyshows"},
        {u"BossStaticData", "boss"},
        {u"GuildHornorStaticData", "guild_honors"},
        {u"DictStaticData", "dicts"},
        {u"VipStaticData", "vip"},
        {u"PriestStaticData", "priest"},
        {u"BargirlFavorsStaticData", "bargirl_favors"},
        {u"UnchartedStaticData", "uncharted"},
        {u"NotorietyStaticData", "notoriety"},
        {u"CorsairRouteStaticData", "corsair"},
        {u"CorpsStaticData", "corps"},
        {u"CDStaticData", "cd"},
        {u"TargetsStaticData", "targets"},
        {u"SpiritsStaticData", "spirit"}};
        auto res = rt::make<benchsupport::ReadyResource>();
        for (const auto& t : tables)
            res->json[t.name] = rt::JSON::parse(rt::String::fromUtf8(
                testsupport::readFileBytes(testsupport::bundledContent() / "static" / (std::string(t.file) + ".json"))));
        game::common::CommonNew::res() = res;
        const auto clock = game::utils::ServerTimeManager::getInstance();
        text = rt::String::fromUtf8(loginInfoText(clock->serverTime() + clock->gap));
        reply(true);
        advance(20);
        hud = game::module::gameUI::GameUI::instance();
        stage()->addChild(hud);
        hud->show();
        ui->gameUI = hud;
        main()->nowScene(game::common::SceneName::MAIN_CITY);
        reply(true);
        advance(20);
        column = hud->getActivityList();
        column->initIconHandler();
        column->show();
    }
    ~Client() override {
        column = nullptr;
        if (hud && hud->parent()) hud->parent()->removeChild(hud);
        ui->gameUI = nullptr;
        hud = nullptr;
        TearDown();
    }
    static const rt::Ref<game::vo::main::MainVO>& main() { return game::model::MainModelLocator::getInstance()->main; }
    // The login information through the common update, with or without its games.
    void reply(bool withGames) {
        auto data = rt::JSON::parse(text).as<rt::DynObject>();
        data->set(u"action", rt::Value(game::common::ServiceList::LOGIN_GET_LOGIN_INFO.actionText()));
        if (!withGames) data->remove(u"games");
        // The fixture's skin holds no activity art symbol, so the games' icon art stays out.
        if (auto games = data->get(u"games").as<rt::Array>())
            for (std::size_t i = 0; i < games->length(); ++i)
                if (auto game = games->get(i).as<rt::DynObject>())
                    if (auto info = game->get(u"info").as<rt::DynObject>()) info->remove(u"icon_url");
        game::mvc::control::MvcEventDispatcher::dispatchEvent(
            game::common::Constants::MAIN, rt::make<game::events::common::UpdateEvent>(rt::Value(data)));
    }
    // The number of icons the column holds.
    int icons() const {
        int n = 0;
        for (std::size_t i = 0; i < ActivityList::kIcons; ++i) n += column->icon(static_cast<ActivityList::Icon>(i)) ? 1 : 0;
        return n;
    }
    void frame() { advance(17); }

    rt::Ref<ActivityList> column;

private:
    void TestBody() override {}
    rt::String text;
    rt::Ref<game::module::gameUI::GameUI> hud;
};

void IconCheckAndShowOnAFullColumn(benchmark::State& state) {
    Client client;
    const int made = client.icons();
    for (auto _ : state) {
        client.column->initIconHandler();
        client.column->show();
        state.PauseTiming();
        client.frame();
        state.ResumeTiming();
    }
    state.counters["icons"] = made;
    state.counters["shown"] = client.column->getLength();
    if (client.icons() != made) state.SkipWithError("the icon check on a full column made an icon");
}
BENCHMARK(IconCheckAndShowOnAFullColumn)->Unit(benchmark::kMicrosecond);

void LoginInfoUpdateWithoutGames(benchmark::State& state) {
    Client client;
    for (auto _ : state) {
        client.reply(false);
        state.PauseTiming();
        client.frame();
        state.ResumeTiming();
    }
}
BENCHMARK(LoginInfoUpdateWithoutGames)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return benchsupport::ratioMain(argc, argv, "IconCheckAndShowOnAFullColumn",
                                   "icon check (creating nothing) and show on a full column", "LoginInfoUpdateWithoutGames",
                                   "common update of the login information without games", 2);
}
