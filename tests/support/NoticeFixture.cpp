/*
 * Builds the world a server notice acts on, then listens for what it sets off. SetUp runs the base
 * set-up, hangs the fakes on the HUD and the UI manager, fills the main model with a role and an
 * empty game map, and last adds listeners that turn requests into strings. The helpers read the
 * results back: chat lines and HUD calls become text to compare, and addGame puts entries into the
 * map that SetUp made.
 */
#include "support/NoticeFixture.h"
#include "support/SeenViews.h"

#include "game/common/Constants.h"
#include "game/events/assistent/AssistentGetGameByIdEvent.h"
#include "game/events/assistent/AssistentGetGameListEvent.h"
#include "game/events/boss/HarborBossKillerRankEvent.h"
#include "game/events/discover/DiscoverGetHarborsEvent.h"
#include "game/events/role/RoleGetInfoEvent.h"
#include "game/events/task/daily/GetDailyTaskListEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/RoleInfo.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/vo/assistent/AssistentGameSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/main/WorldGameVO.h"

namespace testsupport {

namespace {
std::string flag(bool b) { return b ? "true" : "false"; }
}  // namespace

void NoticeFixture::SetUp() {
    GameServerFixture::SetUp();
    hud = rt::make<FakeGameUI>();
    marquee = rt::make<FakeTextGo>();
    buttons = rt::make<FakeSystemNotify>();
    // Fresh parts with an empty log, made before the lines below hand the same parts to the HUD
    // and the UI manager. Assigning views again later would leave those two holding the old parts.
    views = NoticeViews();
    hud->textGoPart = marquee;
    hud->notifyPart = buttons;
    hud->bossInfoPart = views.bossInfo;
    hud->popular = views.popular;
    hud->roleInfo = rt::make<game::module::gameUI::RoleInfo>();
    ui->gameUI = hud;
    ui->mainHarbor = views.harbour;
    ui->navigate = views.navigate;
    ui->corps = views.corps;
    auto& main = game::model::MainModelLocator::getInstance()->main;
    auto role = rt::make<game::vo::main::RoleVO>();
    role->nickname = u"Me";
    role->guild_id = u"9";
    role->guild_title = u"Tide";
    main->role(role);
    // addGame adds to this map, so one has to be in the model before a test calls it.
    main->worldGameHashMap(rt::make<game::utils::HashMap>());
    events.clear();
    using game::mvc::control::MvcEventDispatcher;
    namespace ev = game::events;
    // The listeners capture this, so these events must not be dispatched once the fixture is gone.
    auto main_ = MvcEventDispatcher::getInstance(game::common::Constants::MAIN);
    main_->addEventListener(ev::role::RoleGetInfoEvent::EVENT_ID, [this](rt::Event&) { events.push_back("roleGetInfoEvent"); });
    main_->addEventListener(ev::discover::DiscoverGetHarborsEvent::EVENT_ID, [this](rt::Event& e) {
        // The cast is unchecked: it relies on this id being dispatched only with this event class.
        auto& d = static_cast<ev::discover::DiscoverGetHarborsEvent&>(e);
        // With only isFromDiscover set the entry reads "discoverGetHarborsEvent:true|false|false".
        events.push_back("discoverGetHarborsEvent:" + flag(d.isFromDiscover) + "|" + flag(d.is_include_scope) + "|" +
                         flag(d.ignoreCache));
    });
    main_->addEventListener(ev::boss::HarborBossKillerRankEvent::EVENT_ID,
                            [this](rt::Event&) { events.push_back("HarborBossKillerRankEvent"); });
    main_->addEventListener(ev::assistent::AssistentGetGameByIdEvent::EVENT_ID, [this](rt::Event& e) {
        events.push_back("assistentGetGameByIdEvent:" +
                         std::to_string(static_cast<ev::assistent::AssistentGetGameByIdEvent&>(e).game_id));
    });
    main_->addEventListener(ev::task::daily::GetDailyTaskListEvent::EVENT_ID,
                            [this](rt::Event&) { events.push_back("getDailyTaskListEvent"); });
    // This request travels on a different dispatcher from the ones above, but lands in the same
    // vector, so the order across both channels stays visible.
    MvcEventDispatcher::getInstance(game::common::Constants::MN_ASSISTENT)
        ->addEventListener(ev::assistent::AssistentGetGameListEvent::EVENT_ID, [this](rt::Event& e) {
            events.push_back("assistentGetGameListEvent:" +
                             flag(static_cast<ev::assistent::AssistentGetGameListEvent&>(e).isWeek));
        });
}

std::vector<std::string> NoticeFixture::lines(std::initializer_list<const char16_t*> keys) {
    std::vector<std::string> out;
    for (const auto& line : chatLines()) {
        std::string text = rt::toString(rt::getProperty(line, u"body")).toUtf8();
        for (auto k : keys) {
            const rt::Value v = rt::getProperty(line, k);
            // Only undefined counts as absent; a key holding false is still printed. A body "Hi"
            // with tip false and no other key gives "Hi tip=false". The pairs follow the order of
            // keys, not that of the line's own properties.
            if (!v.isUndefined()) text += " " + rt::String(k).toUtf8() + "=" + rt::toString(v).toUtf8();
        }
        out.push_back(text);
    }
    return out;
}

std::vector<std::string> NoticeFixture::hudChanges() const {
    std::vector<std::string> out;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test: a
    // call with "hide" further inside its name is left out.
    for (const auto& c : hud->calls)
        if (c.rfind("hide", 0) == 0 || c.rfind("setBossBattleDisplay", 0) == 0) out.push_back(c);
    return out;
}

rt::Ref<game::vo::main::WorldGameVO> NoticeFixture::addGame(std::uint32_t id, const char16_t* category, const char16_t* stopText) {
    auto game = rt::make<game::vo::main::WorldGameVO>();
    game->game_id = id;
    game->category = category;
    game->left = 1;
    game->left_seconds = 100;
    game->info = rt::make<game::vo::assistent::AssistentGameSimpleVO>();
    game->info->stop_text = stopText;
    // The map is given the game alone, with no separate key, so game_id and the other fields are
    // filled in before this step.
    game::model::MainModelLocator::getInstance()->main->worldGameHashMap()->add(rt::Value(game));
    return game;
}

}  // namespace testsupport
