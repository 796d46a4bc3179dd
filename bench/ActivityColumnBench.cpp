// The activity column's work after a reply once every icon of the bundled login information's
// games is made: the icon check (which then creates nothing) and the refresh of the full column,
// against the common update of the same login information without its games; prints both
// figures and the ratio (bar 2).
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/common/ServiceList.h"
#include "game/events/common/UpdateEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/worldActivity/activity/ActivityList.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/ServerTimeManager.h"
#include "game/vo/main/MainVO.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "rt/Singletons.h"
#include "support/SourceDir.h"
#include "support/ReplyTime.h"
#include "support/TempDir.h"
#include "FigureReporter.h"
#include "HudClient.h"
#include "ReadyResource.h"

namespace {

using game::module::gameUI::worldActivity::activity::ActivityList;

// The bundled login information as the local server sends it at nowMs (the chat port a number).
std::string loginInfoText(double nowMs) {
    std::string text = testsupport::readFileBytes(testsupport::bundledContent() / "server/replies/login/getlogininfo.json");
    static constexpr std::string_view kChatPort = "\"${chatPort}\"", kPort = "9300";
    for (std::size_t at = text.find(kChatPort); at != std::string::npos; at = text.find(kChatPort, at + kPort.size()))
        text.replace(at, kChatPort.size(), kPort);
    return testsupport::withReplyTime(std::move(text), nowMs);
}

// The HUD client with the whole HUD on the stage in the main city, the bundled static tables
// read by their resource names, and the bundled login information (as the local server sends it
// now) applied once with its games, every icon made.
class Client : public benchsupport::HudClient {
public:
    Client() {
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
        showHud();
        main()->nowScene(game::common::SceneName::MAIN_CITY);
        reply(true);
        advance(20);
        column = hud->getActivityList();
        column->initIconHandler();
        column->show();
    }
    ~Client() override { column = nullptr; }
    static const rt::Ref<game::vo::main::MainVO>& main() { return game::model::MainModelLocator::getInstance()->main; }
    // The login information through the common update, with or without its games.
    void reply(bool withGames) {
        auto data = rt::JSON::parse(text).as<rt::DynObject>();
        data->set(u"action", rt::Value(game::common::ServiceList::LOGIN_GET_LOGIN_INFO.actionText()));
        if (!withGames) data->remove(u"games");
        game::mvc::control::MvcEventDispatcher::dispatchEvent(
            game::common::Constants::MAIN, rt::make<game::events::common::UpdateEvent>(rt::Value(data)));
    }
    // The number of icons the column holds.
    int icons() const {
        int n = 0;
        for (std::size_t i = 0; i < ActivityList::kIcons; ++i) n += column->icon(static_cast<ActivityList::Icon>(i)) ? 1 : 0;
        return n;
    }

    rt::Ref<ActivityList> column;

private:
    rt::String text;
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
