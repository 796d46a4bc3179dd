// The records a command replaces a model object or list with, met as junk: the day's points,
// the bar girl, the gamble host's target and the market trends (an object each), the inn's
// candidates, the achievements and their rankings, the finding categories and the contest's
// halls of glory (a list of rows each). Each reply goes through its command against the scripted
// game server; a junk value keeps what the model held and logs exactly one failure naming its
// key, a good one replaces it without a failure.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/GameWiring.h"
#include "game/common/Constants.h"
#include "game/controls/AchievementController.h"
#include "game/controls/ExchangeController.h"
#include "game/controls/InnController.h"
#include "game/controls/KuafuShopController.h"
#include "game/events/achievement/GetAchievementEvent.h"
#include "game/events/achievement/GetAchievementRankEvent.h"
#include "game/events/assistent/AssistentAcquireEvent.h"
#include "game/events/exchange/ExchangeGetMarketEvent.h"
#include "game/events/inn/GetBargirlEvent.h"
#include "game/events/inn/GetInnPartnerEvent.h"
#include "game/events/inn/InnGambleTakeEvent.h"
#include "game/events/inn/RaiseFavorEvent.h"
#include "game/events/inn/RecruitInnPartnerEvent.h"
#include "game/events/inn/RefreshInnPartnerEvent.h"
#include "game/events/kuafu/KuafuGloryHistoryEvent.h"
#include "game/events/kuafu/KuafuVoteHistoryEvent.h"
#include "game/events/login/LoginGetLoginInfoEvent.h"
#include "game/model/AssistentModelLocator.h"
#include "game/model/InformationModelLocator.h"
#include "game/model/InnModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/model/TaskModelLocator.h"
#include "game/mvc/control/FrontController.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/achievement/AchievementManageVO.h"
#include "game/utils/HashMap.h"
#include "game/vo/assistent/AssistentRoleActivityVO.h"
#include "game/vo/assistent/AssistentVO.h"
#include "game/vo/information/finding/FindingVO.h"
#include "game/vo/exchange/MarketMainVO.h"
#include "game/vo/inn/BargirlVO.h"
#include "game/vo/inn/InnGambleTargetVO.h"
#include "game/vo/inn/InnGambleVO.h"
#include "game/vo/inn/InnInfoVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "support/GameServerFixture.h"

namespace {

using game::common::Constants;
using game::mvc::control::MvcEvent;
using testsupport::GameReply;
using Event = rt::Ref<MvcEvent>;

// A place: the request that brings the key, the channel its event goes on, and the identity of
// what the model holds for the key.
struct Place {
    const char* name;
    const char* action;
    const char16_t* channel;
    std::function<Event()> event;
    const char* key;
    // What the model holds (kept alive across a reply, so a new one never takes its address).
    std::function<rt::Value()> held;
    const char* good;
    // The record's own junk: without its naming field (for a record named by no field, an
    // object of other words), and a field the value object reads as a number given as an object.
    const char* unnamed;
    const char* numberAsObject;
    // Forms read though no good record's (a candidate without its id), and more junk (a key
    // read into a field of another name given as an object).
    std::vector<const char*> alsoGood = {};
    std::vector<const char*> alsoJunk = {};
};

const void* address(const rt::Value& held) { return held.isObject() ? held.asObject().get() : nullptr; }

class HeldRecordsTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        game::wireClient();
        using game::mvc::control::FrontController;
        FrontController::install<game::controls::InnController>();
        FrontController::install<game::controls::ExchangeController>();
        FrontController::install<game::controls::AchievementController>();
        shop = rt::make<game::controls::KuafuShopController>();
        auto role = rt::make<game::vo::main::RoleVO>();
        role->uid = u"u1";
        role->harbor_id = 5;
        main()->role(role);
    }
    static const rt::Ref<game::vo::main::MainVO>& main() { return game::model::MainModelLocator::getInstance()->main; }

    // The failures the reply to place with value logged.
    std::vector<std::string> send(const Place& place, const char* value) {
        const std::size_t before = logLines().size();
        replyTo(place.action, GameReply().raw(place.key, value));
        game::mvc::control::MvcEventDispatcher::dispatchEvent(place.channel, place.event());
        EXPECT_TRUE(waitForCalls("reply", ++handled)) << place.action;
        std::vector<std::string> failures;
        const auto lines = logLines();
        for (std::size_t i = before; i < lines.size(); ++i)
            if (lines[i].find("step failed") != std::string::npos) failures.push_back(lines[i]);
        return failures;
    }

    // Each junk form keeps what place's model holds with one failure naming the key; each good
    // form replaces it without one.
    void check(const Place& place, const std::vector<const char*>& junk, const std::vector<const char*>& good) {
        SCOPED_TRACE(place.name);
        for (const char* value : junk) {
            SCOPED_TRACE(std::string(place.key) + " as " + value);
            const rt::Value before = place.held();
            const auto failures = send(place, value);
            EXPECT_EQ(address(place.held()), address(before)) << "kept";
            ASSERT_EQ(failures.size(), 1u);
            EXPECT_NE(failures[0].find(std::string("\"") + place.key + "\": "), std::string::npos) << failures[0];
        }
        for (const char* value : good) {
            SCOPED_TRACE(std::string(place.key) + " as " + value);
            const rt::Value before = place.held();
            EXPECT_EQ(send(place, value), std::vector<std::string>{});
            EXPECT_NE(address(place.held()), address(before)) << "applied";
        }
    }

    rt::Ref<game::controls::KuafuShopController> shop;
    std::size_t handled = 0;
};

const auto& inn() { return game::model::InnModelLocator::getInstance(); }
const auto& achievements() { return *game::model::TaskModelLocator::getInstance()->achievementManageVO; }

TEST_F(HeldRecordsTest, AJunkRecordKeepsTheObjectHeld) {
    namespace inn_ev = game::events::inn;
    const std::vector<Place> places = {
        {"the day's points", "assistant/acquire", Constants::MN_ASSISTENT,
         [] { return Event(rt::make<game::events::assistent::AssistentAcquireEvent>(20)); }, "role_activity",
         [] { return rt::Value(game::model::AssistentModelLocator::getInstance()->assistentVO->roleActivityVO()); },
         R"({"today_activity":45,"rewards":[{"activity":20,"chest_id":4}]})", R"({"other":1})",
         R"({"today_activity":45,"rewards":[{"activity":{}}]})", {R"({"rewards":[{"activity":20}]})"}},
        {"the bar girl of the dialog", "inn/girl_dialog", Constants::MN_INN, [] { return Event(rt::make<inn_ev::GetBargirlEvent>()); },
         "girl", [] { return rt::Value(inn()->innInfo->bargirl()); }, R"({"name":"Ana","favor":4})",
         R"({"other":1})", R"({"name":"Ana","favor":{}})", {R"({"favor":4})"},
         {R"({"name":"Ana","target":{"harbor_id":{}}})", R"({"name":"Ana","target":"Havana"})"}},
        {"the bar girl of a bribe", "inn/girl_bribe", Constants::MN_INN,
         [] { return Event(rt::make<inn_ev::RaiseFavorEvent>(false, true)); }, "girl",
         [] { return rt::Value(inn()->innInfo->bargirl()); },
         R"({"name":"Ana","favor":9,"ranks":[{"rank":1,"role":{"nickname":"Bo"}}]})", R"({"other":1})",
         R"({"name":"Ana","ranks":[{"rank":1,"favor":{}}]})",
         // A row's player figures are under its role; a row whose role is no object is left out.
         {R"({"favor":9})", R"({"name":"Ana","ranks":{"0":{"rank":1,"level":{},"role":{"nickname":"Bo"}}}})",
          R"({"name":"Ana","ranks":[{"rank":1,"role":"Bo"}]})"},
         {R"({"name":"Ana","ranks":[{"rank":1,"role":{"uid":{}}}]})", R"({"name":"Ana","ranks":[{"rank":1,"role":{"level":[]}}]})"}},
        {"the gamble host's target", "inn/gamble_take", Constants::MN_INN, [] { return Event(rt::make<inn_ev::InnGambleTakeEvent>()); },
         "target", [] { return rt::Value(inn()->innGambleVO->target); }, R"({"harbor_id":12})", R"({"other":1})",
         R"({"harbor_id":{},"category":"STUFF"})"},
        {"the market trends", "exchange/get_market", Constants::MAIN,
         [] { return Event(rt::make<game::events::exchange::ExchangeGetMarketEvent>()); }, "markets",
         [] { return rt::Value(main()->exchangeMarkets()); },
         R"({"soareds":[{"harbor_id":2,"id":101,"demands":140}],"slumps":[{"harbor_id":3,"category_id":2}]})", R"({"other":1})",
         R"({"soareds":[{"harbor_id":2,"id":101,"demands":{}}]})"},
    };
    for (const Place& place : places) {
        std::vector<const char*> junk = {R"("x")", "7", place.numberAsObject};
        std::vector<const char*> good = {place.good};
        good.insert(good.end(), place.alsoGood.begin(), place.alsoGood.end());
        junk.insert(junk.end(), place.alsoJunk.begin(), place.alsoJunk.end());
        // A record is none empty, written as an empty list or without its naming field (one
        // named by no field gives one of its fields at least).
        for (const char* empty : {"{}", "[]", place.unnamed}) junk.push_back(empty);
        check(place, junk, good);
    }
}

TEST_F(HeldRecordsTest, AListWithAJunkRowKeepsTheListHeld) {
    namespace inn_ev = game::events::inn;
    namespace ach_ev = game::events::achievement;
    namespace kuafu_ev = game::events::kuafu;
    const auto candidates = [] { return rt::Value(inn()->innInfo->recruitPartnerHashMap()); };
    const auto glory = [] { return rt::Value(main()->kuafuRankHashMap()); };
    const std::vector<Place> places = {
        {"the inn's candidates", "inn/partner_dialog", Constants::MN_INN, [] { return Event(rt::make<inn_ev::GetInnPartnerEvent>()); },
         "candidates", candidates, R"([{"candidate_id":"c1","coins":150}])", R"([{"candidate_id":"c1"},{"candidate_id":{}}])",
         R"([{"candidate_id":"c1","coins":{}}])", {R"([{"candidate_id":"c1"},{"coins":150}])"}},
        {"the refreshed candidates", "inn/partner_refresh", Constants::MN_INN,
         [] { return Event(rt::make<inn_ev::RefreshInnPartnerEvent>()); }, "candidates", candidates,
         R"([{"candidate_id":"c2"}])", R"([{"candidate_id":[]}])", R"([{"candidate_id":"c2","golds":{}}])", {R"([{"golds":3}])"}},
        {"the candidates left", "inn/partner_recruit", Constants::MN_INN,
         [] { return Event(rt::make<inn_ev::RecruitInnPartnerEvent>(u"c1", false)); }, "candidates", candidates,
         R"([{"candidate_id":"c3"}])", R"([{"title":{}}])", R"([{"candidate_id":"c3","coins":{}}])", {R"([{"title":"Marco"}])"}},
        {"the achievements", "achieves/get_achieves", Constants::MN_ACHIEVEMENT,
         [] { return Event(rt::make<ach_ev::GetAchievementEvent>()); }, "achieves",
         [] { return rt::Value(achievements().achievementList()); },
         R"([{"task_id":1,"role_task_id":"r1","status":"COMPLETED"}])", R"([{"task_id":1},{"role_task_id":"r2"}])",
         R"([{"task_id":1,"current":{}}])"},
        {"the fastest ranking", "achieves/achieve_rank", Constants::MN_ACHIEVEMENT,
         [] { return Event(rt::make<ach_ev::GetAchievementRankEvent>(3)); }, "fast_ranks",
         [] { return rt::Value(achievements().achievementFastRankList()); },
         R"([{"rank":1,"seconds":90,"role":{"uid":"u2","nickname":"Bo"}}])", R"([{"seconds":90}])",
         R"([{"rank":1,"role":{"uid":"u2","level":{}}}])", {}, {R"([{"rank":1,"seconds":{}}])"}},
        {"the first ranking", "achieves/achieve_rank", Constants::MN_ACHIEVEMENT,
         [] { return Event(rt::make<ach_ev::GetAchievementRankEvent>(4)); }, "first_ranks",
         [] { return rt::Value(achievements().achievementFirstRankList()); },
         R"([{"rank":1,"time":1700000000,"role":{"uid":"u2"}}])", R"([{"rank":1,"role":{"nickname":"Bo"}}])",
         R"([{"rank":{},"time":1700000000}])", {}, {R"([{"rank":1,"time":[]}])"}},
        {"the finding categories", "login/getlogininfo", u"main",
         [] { return Event(rt::make<game::events::login::LoginGetLoginInfoEvent>()); }, "finding_categories",
         [] { return rt::Value(game::model::InformationModelLocator::getInstance()->findingVO->categories); },
         R"([{"title":"Ruins","total":4}])", R"([{"total":4}])", R"([{"title":"Ruins","total":{}}])"},
        {"the hall of glory", "kuafu/glory_history", Constants::MN_KUAFUSHOP,
         [] { return Event(rt::make<kuafu_ev::KuafuGloryHistoryEvent>(3, false)); }, "glory", glory,
         R"([{"rank":1,"force":12000,"nickname":"Nat","user_id":"h1"}])", R"([{"rank":1,"nickname":"Nat"}])",
         R"([{"user_id":"h1","force":{}}])"},
        {"the hall of votes", "kuafu/vote_history", Constants::MN_KUAFUSHOP,
         [] { return Event(rt::make<kuafu_ev::KuafuVoteHistoryEvent>(4)); }, "glory",
         [] { return rt::Value(main()->kuafuVoteHashMap()); },
         R"([{"rank":1,"user_id":"v1"}])", R"([{"rank":1}])", R"([{"user_id":"v1","rank":{}}])"},
    };
    for (const Place& place : places) {
        // A row that is no object, a list of other words, the row without its naming field, a
        // number field given as an object; an empty list, written either way, is a list.
        const std::string junkRow = std::string(place.good).insert(std::string(place.good).size() - 1, R"(,"x")");
        std::vector<const char*> junk = {R"("x")", "7", R"({"a":1})", "[1]", junkRow.c_str(), "[{}]",
                                         place.unnamed, place.numberAsObject};
        std::vector<const char*> good = {place.good, "[]", "{}"};
        junk.insert(junk.end(), place.alsoJunk.begin(), place.alsoJunk.end());
        good.insert(good.end(), place.alsoGood.begin(), place.alsoGood.end());
        check(place, junk, good);
    }
}

}  // namespace
