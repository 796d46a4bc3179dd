// The harbour and sailing requests against the scripted game server: which channel carries each
// event to which command, what each sends on which requester, and what the nearby ships' reply
// stores in the main model.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/GameWiring.h"
#include "game/common/Constants.h"
#include "game/controls/MainCityController.h"
#include "game/controls/MainHarborController.h"
#include "game/controls/NavigateController.h"
#include "game/events/harbor/HarborCelebrateEvent.h"
#include "game/events/harbor/HarborGetInfoEvent.h"
#include "game/events/harbor/HarborGetNearbyEvent.h"
#include "game/events/navigate/NavigateAutoTradeEvent.h"
#include "game/events/navigate/NavigateDeleteHistoryEvent.h"
#include "game/events/navigate/NavigateSailEvent.h"
#include "game/events/navigate/NavigateSailNorthSeaEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/mvc/control/FrontController.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/Service.h"
#include "game/utils/HashMap.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/monitor/MonitorNetVO.h"
#include "support/GameServerFixture.h"

namespace {

using namespace game::events::harbor;
using namespace game::events::navigate;
using game::common::Constants;
using game::model::MainModelLocator;
using game::mvc::control::FrontController;
using game::mvc::control::MvcEvent;
using game::mvc::control::MvcEventDispatcher;
using testsupport::GameReply;

std::string u8(const rt::String& s) { return s.isNull() ? "null" : s.toUtf8(); }

class HarborCommandsTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        game::wireClient();
        recordUpdateStandIns();
        FrontController::install<game::controls::MainCityController>();
        FrontController::install<game::controls::MainHarborController>();
        FrontController::install<game::controls::NavigateController>();
        main = MainModelLocator::getInstance()->main;
        auto role = rt::make<game::vo::main::RoleVO>();
        role->uid = u"u1";
        role->harbor_id = 5;
        main->role(role);
        auto harbor = rt::make<game::vo::harbor::HarborSimpleVO>();
        harbor->harbor_id = 5;
        main->harbor(harbor);
    }

    // Dispatches the event on channel with the reply queued for action and waits until the reply
    // has been handled.
    void exchange(const std::string& action, const GameReply& r, const rt::String& channel,
                  const rt::Ref<MvcEvent>& event) {
        replyTo(action, r);
        MvcEventDispatcher::dispatchEvent(channel, event);
        ASSERT_TRUE(waitForCalls("reply", ++handled)) << action;
    }

    rt::Ref<game::vo::main::MainVO> main;
    std::size_t handled = 0;
};

TEST_F(HarborCommandsTest, ASailingEventMadeWithThreeArgumentsIsNotSkippedAndHasNoFunction) {
    NavigateSailEvent sail(7, true, nullptr);
    EXPECT_EQ(sail.type(), u"navigateSailEvent");
    EXPECT_EQ(sail.harborId, 7u);
    EXPECT_TRUE(sail.auto_cd);
    EXPECT_FALSE(sail.isskip);
    EXPECT_FALSE(sail.callFun);
    EXPECT_TRUE(sail.auto_token);
    NavigateSailNorthSeaEvent north(8, false);
    EXPECT_EQ(north.type(), u"navigateSailNorthSeaEvent");
    EXPECT_TRUE(north.auto_token);
    EXPECT_FALSE(north.auto_cd);
    EXPECT_FALSE(north.callFun);
}

// Each event on a channel that does not register it starts no request.
TEST_F(HarborCommandsTest, AnEventOnAChannelThatDoesNotRegisterItReachesNothing) {
    struct Case {
        const char* name;
        const char16_t* channel;
        std::function<rt::Ref<MvcEvent>()> make;
    };
    const std::vector<Case> cases = {
        {"nearby on the city", Constants::MN_MAIN_CITY, [] { return rt::make<HarborGetNearbyEvent>(); }},
        {"nearby on the harbour", Constants::MN_MAIN_HARBOR, [] { return rt::make<HarborGetNearbyEvent>(); }},
        {"nearby on the navigation", Constants::MN_NAVIGATE, [] { return rt::make<HarborGetNearbyEvent>(); }},
        {"celebration on the city", Constants::MN_MAIN_CITY, [] { return rt::make<HarborCelebrateEvent>(); }},
        {"sail on the harbour", Constants::MN_MAIN_HARBOR, [] { return rt::make<NavigateSailEvent>(3, false); }},
        {"sail on main", Constants::MAIN, [] { return rt::make<NavigateSailEvent>(3, false); }},
        {"north sea on the city", Constants::MN_MAIN_CITY, [] { return rt::make<NavigateSailNorthSeaEvent>(3, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearCalls();
        MvcEventDispatcher::dispatchEvent(c.channel, c.make());
        EXPECT_TRUE(callsNamed("overlay.show").empty());
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(HarborCommandsTest, EachEventPostsItsActionOnItsRequesterWithItsParameters) {
    std::vector<std::string> journal;
    auto record = [&journal](const char* name) {
        return [&journal, name](bool ok, const rt::Ref<rt::DynObject>&) {
            journal.push_back(std::string(name) + (ok ? ":ok" : ":failed"));
        };
    };
    struct Case {
        const char* name;
        const char16_t* channel;
        std::function<rt::Ref<MvcEvent>()> make;
        const char* action;
        const char16_t* requester;
        const char* parameters;
        const char* journalAfterSuccess;
    };
    const std::vector<Case> cases = {
        {"harbour", Constants::MAIN,
         [&journal] { return rt::make<HarborGetInfoEvent>([&journal] { journal.push_back("info"); }); },
         "harbor/get", u"harbor1", R"({"harbor_id":5})", "info"},
        {"nearby", Constants::MAIN, [] { return rt::make<HarborGetNearbyEvent>(); }, "harbor/get_nearby", u"harbor2",
         "{}", ""},
        {"celebration", Constants::MAIN, [] { return rt::make<HarborCelebrateEvent>(); }, "harbor/celebrate",
         u"harbor8", "{}", ""},
        {"sail", Constants::MN_NAVIGATE, [&] { return rt::make<NavigateSailEvent>(9, true, record("sail"), true); },
         "navigate/sail", u"navigate2", R"({"target_id":9,"auto_cd":true,"auto_token":true})", "sail:ok"},
        {"sail without a function", Constants::MN_NAVIGATE, [] { return rt::make<NavigateSailEvent>(9, false); },
         "navigate/sail", u"navigate2", R"({"target_id":9,"auto_cd":false,"auto_token":true})", ""},
        {"north sea", Constants::MN_NAVIGATE,
         [&] { return rt::make<NavigateSailNorthSeaEvent>(12, false, record("north")); }, "navigate/sail",
         u"navigate2", R"({"target_id":12,"auto_cd":false,"auto_token":true})", "north:ok"},
        {"delete history", Constants::MN_NAVIGATE, [] { return rt::make<NavigateDeleteHistoryEvent>(3, 4); },
         "navigate/delete_history", u"navigate3", R"({"purchase_harbor_id":3,"sell_harbor_id":4})", ""},
        {"auto trade", Constants::MN_NAVIGATE, [] { return rt::make<NavigateAutoTradeEvent>(3, 4, true, false); },
         "navigate/auto_trade", u"navigate4",
         R"({"purchase_harbor_id":3,"sell_harbor_id":4,"auto_cd":true,"auto_token":false})", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        exchange(c.action, GameReply().result(), c.channel, c.make());
        EXPECT_EQ(server.requests().back().path, std::string("/") + c.action);
        EXPECT_EQ(sentParameters(), c.parameters);
        EXPECT_EQ(u8(game::net::Service::getInstance(c.requester)->monitorNetVO()->action), c.action);
        std::string seen;
        for (const auto& j : journal) seen += (seen.empty() ? "" : " ") + j;
        EXPECT_EQ(seen, c.journalAfterSuccess);
    }
    // A failed voyage calls its function too.
    journal.clear();
    exchange("navigate/sail", GameReply().error("ERROR_TEST", "TIP", "no"), Constants::MN_NAVIGATE,
             rt::make<NavigateSailEvent>(9, false, record("sail")));
    EXPECT_EQ(journal, std::vector<std::string>{"sail:failed"});
}

TEST_F(HarborCommandsTest, TheNearbyReplyStoresItsRolesForTheCurrentHarbour) {
    struct Case {
        const char* name;
        GameReply reply;
        int ships;  // -1: no list stored
        std::uint32_t harbour;
    };
    const std::vector<Case> cases = {
        {"two roles", GameReply().raw("roles", R"([{"uid":"a","flagship_id":1},{"uid":"b"}])"), 2, 5},
        {"an empty list", GameReply().raw("roles", "[]"), 0, 5},
        {"not a list", GameReply().raw("roles", R"({"uid":"a"})"), 0, 5},
        {"no roles", GameReply(), -1, 0},
        {"a failure", GameReply().raw("roles", R"([{"uid":"a"}])").error("ERROR_TEST", "TIP", "no"), -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        main->nearbyHashMap(nullptr);
        main->nowHarborID = 0;
        exchange("harbor/get_nearby", c.reply, Constants::MAIN, rt::make<HarborGetNearbyEvent>());
        if (c.ships < 0) {
            EXPECT_FALSE(main->nearbyHashMap());
        } else {
            ASSERT_TRUE(main->nearbyHashMap());
            EXPECT_EQ(main->nearbyHashMap()->length(), c.ships);
        }
        EXPECT_EQ(main->nowHarborID, c.harbour);
    }
}

}  // namespace
