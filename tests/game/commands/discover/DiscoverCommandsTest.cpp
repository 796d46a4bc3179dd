// The exploration's requests against the scripted game server: the harbour list and its kept
// reply on the manual clock, the region list, the voyage and the scope request, each on its
// channel.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/GameWiring.h"
#include "game/commands/discover/DiscoverGetHarborsCommand.h"
#include "game/common/Constants.h"
#include "game/controls/DiscoverController.h"
#include "game/events/discover/DiscoverGetDcopeEvent.h"
#include "game/events/discover/DiscoverGetHarborsEvent.h"
#include "game/events/discover/DiscoverSailEvent.h"
#include "game/events/discover/NavigateGetHarborsEvent.h"
#include "game/model/ItemModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/mainHarbor/MainHarborManager.h"
#include "game/module/navigate/NavigateBtnScene.h"
#include "game/mvc/control/FrontController.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/IHashMap.h"
#include "game/vo/PageData.h"
#include "game/vo/discover/DiscoverHarborsVO.h"
#include "game/vo/discover/DiscoverScopesVO.h"
#include "game/vo/exchange/ExchangeInfoVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/item/ItemListVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "support/GameServerFixture.h"

namespace {

using game::commands::discover::DiscoverGetHarborsCommand;
using game::common::Constants;
using game::events::discover::DiscoverGetDcopeEvent;
using game::events::discover::DiscoverGetHarborsEvent;
using game::events::discover::DiscoverSailEvent;
using game::events::discover::NavigateGetHarborsEvent;
using game::model::MainModelLocator;
using game::mvc::control::MvcEvent;
using game::mvc::control::MvcEventDispatcher;
using testsupport::GameReply;

const char* kHarbors = R"([{"harbor_id":5,"title":"Home","region_id":1},{"harbor_id":12,"title":"Far","region_id":1}])";
const char* kScopes = R"([{"scope":"SCOPE3","need_supplies":40,"cooldown":600}])";

class DiscoverCommandsTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        game::wireClient();
        recordUpdateStandIns();
        main = MainModelLocator::getInstance()->main;
        auto harbor = rt::make<game::vo::harbor::HarborSimpleVO>();
        harbor->harbor_id = 5;
        harbor->region_id = 1;
        main->harbor(harbor);
    }

    void exchange(const std::string& action, const GameReply& r, const rt::String& channel,
                  const rt::Ref<MvcEvent>& event) {
        replyTo(action, r);
        MvcEventDispatcher::dispatchEvent(channel, event);
        ASSERT_TRUE(waitForCalls("reply", ++handled)) << action;
    }

    std::size_t harbourRequests() const {
        std::size_t n = 0;
        for (const auto& r : server.requests()) n += r.path == "/navigate/get_harbors";
        return n;
    }

    static std::size_t harbourCount(const rt::Ref<rt::Object>& o) {
        const auto vo = rt::as<game::vo::discover::DiscoverHarborsVO>(o);
        return vo ? vo->harbors->length() : 0;
    }

    rt::Ref<game::vo::main::MainVO> main;
    std::size_t handled = 0;
};

// A kept reply answers a request that neither comes from the discovery nor ignores the cache,
// while it is younger than 60 000 ms on the monotonic clock, and then calls back with it; every
// other request goes to the server.
TEST_F(DiscoverCommandsTest, TheKeptHarbourListAnswersForSixtySecondsOnTheMonotonicClock) {
    struct Case {
        const char* name;
        double after;        // ms after the kept reply
        double deviceJump;   // the device clock moved by this much meanwhile
        bool isFromDiscover, ignoreCache;
        bool sent;
    };
    const std::vector<Case> cases = {
        {"at once", 0, 0, false, false, false},
        {"59 999 ms later", 59999, 0, false, false, false},
        {"at 60 000 ms", 60000, 0, false, false, true},
        {"at 60 001 ms", 60001, 0, false, false, true},
        {"ignoring the cache", 10, 0, false, true, true},
        {"from the discovery", 10, 0, true, false, true},
        {"device clock an hour back, 60 001 ms later", 60001, -3600000, false, false, true},
        {"device clock an hour on, 10 ms later", 10, 3600000, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A reply fetched by the discovery itself is always kept.
        exchange("navigate/get_harbors", GameReply().raw("harbors", kHarbors), Constants::MAIN,
                 rt::make<DiscoverGetHarborsEvent>(true, false));
        const auto kept = DiscoverGetHarborsCommand::cacheData();
        ASSERT_TRUE(kept);
        const std::size_t before = harbourRequests();
        advance(c.after);
        clock().setWallBase(clock().wallNow() - clock().now() + c.deviceJump);

        std::vector<std::string> calls;
        rt::Ref<rt::DynObject> answered;
        auto ask = rt::make<DiscoverGetHarborsEvent>(c.isFromDiscover, false, c.ignoreCache,
                                                     [&](bool ok, const rt::Ref<rt::DynObject>& data) {
                                                         calls.push_back(ok ? "ok" : "failed");
                                                         answered = data;
                                                     });
        main->discoverHarborsVO(nullptr);
        if (c.sent) {
            exchange("navigate/get_harbors", GameReply().raw("harbors", R"([{"harbor_id":7}])"), Constants::MAIN, ask);
            EXPECT_EQ(harbourRequests(), before + 1);
            EXPECT_NE(DiscoverGetHarborsCommand::cacheData().get(), kept.get()) << "the new reply is kept";
            EXPECT_EQ(harbourCount(main->discoverHarborsVO()), 1u);
        } else {
            MvcEventDispatcher::dispatchEvent(Constants::MAIN, ask);
            settle();
            EXPECT_EQ(harbourRequests(), before) << "nothing sent";
            EXPECT_EQ(answered.get(), kept.get()) << "called back with the kept reply";
            EXPECT_EQ(harbourCount(main->discoverHarborsVO()), 2u);
        }
        EXPECT_EQ(calls, std::vector<std::string>{"ok"});
        clock().setWallBase(clock().wallNow() - clock().now() - c.deviceJump);
    }
}

// A failed reply keeps the old list, changes no model value and still calls back.
TEST_F(DiscoverCommandsTest, AFailedHarbourListKeepsTheOldReplyAndCallsBack) {
    exchange("navigate/get_harbors", GameReply().raw("harbors", kHarbors), Constants::MAIN,
             rt::make<DiscoverGetHarborsEvent>(true, true));
    const auto kept = DiscoverGetHarborsCommand::cacheData();
    const auto harbors = main->discoverHarborsVO();
    std::vector<std::string> calls;
    exchange("navigate/get_harbors",
             GameReply().raw("harbors", R"([{"harbor_id":9}])").raw("scopes", kScopes).error("ERROR_TEST", "TIP", "no"),
             Constants::MAIN, rt::make<DiscoverGetHarborsEvent>(true, true, true, [&](bool ok, const rt::Ref<rt::DynObject>&) {
                 calls.push_back(ok ? "ok" : "failed");
             }));
    EXPECT_EQ(calls, std::vector<std::string>{"failed"});
    EXPECT_EQ(DiscoverGetHarborsCommand::cacheData().get(), kept.get());
    EXPECT_EQ(main->discoverHarborsVO().get(), harbors.get());
    EXPECT_FALSE(main->discoverScopesVO());
}

// A fresh reply stores everything it carries; an answer from the kept reply sets the harbours,
// the region and the scopes again but leaves the cargo spaces alone.
TEST_F(DiscoverCommandsTest, AnAnswerFromTheKeptReplyRestoresHarboursAndScopesOnly) {
    GameReply r;
    r.raw("harbors", kHarbors).raw("scopes", kScopes).raw("cargo_spaces", "6").raw("champion", "null");
    exchange("navigate/get_harbors", r, Constants::MAIN, rt::make<DiscoverGetHarborsEvent>(true, true));
    EXPECT_EQ(main->cargo_spaces, 6u);
    const auto scopes = rt::as<game::vo::discover::DiscoverScopesVO>(main->discoverScopesVO());
    ASSERT_TRUE(scopes);
    ASSERT_EQ(scopes->scopes->length(), 1u);
    const auto scope = scopes->scopes->get(0).as<game::vo::discover::DiscoverScopeItemVO>();
    ASSERT_TRUE(scope);
    EXPECT_EQ(scope->scope, u"SCOPE3");
    EXPECT_EQ(scope->need_supplies, 40u);
    EXPECT_EQ(scope->cooldown, 600u);

    main->cargo_spaces = 99;
    main->discoverScopesVO(nullptr);
    main->discoverHarborsVO(nullptr);
    game::module::navigate::NavigateBtnScene::region_id() = 4;
    const std::size_t before = harbourRequests();
    MvcEventDispatcher::dispatchEvent(Constants::MAIN, rt::make<DiscoverGetHarborsEvent>(false, false));
    EXPECT_EQ(harbourRequests(), before);
    EXPECT_EQ(main->cargo_spaces, 99u);
    EXPECT_EQ(harbourCount(main->discoverHarborsVO()), 2u);
    EXPECT_TRUE(main->discoverScopesVO());
    EXPECT_EQ(game::module::navigate::NavigateBtnScene::region_id(), 1u);
}

// The region list is never answered from the kept reply, sends its region and moves the chart to it.
TEST_F(DiscoverCommandsTest, TheRegionListSendsItsRegionAndMovesTheChartThere) {
    exchange("navigate/get_harbors", GameReply().raw("harbors", kHarbors), Constants::MAIN,
             rt::make<DiscoverGetHarborsEvent>(true, false));
    exchange("navigate/get_harbors", GameReply().raw("harbors", R"([{"harbor_id":30,"region_id":3}])"), Constants::MAIN,
             rt::make<NavigateGetHarborsEvent>(true, 3));
    EXPECT_EQ(sentParameters(), R"({"is_include_scope":true,"region_id":3})");
    EXPECT_EQ(game::module::navigate::NavigateBtnScene::region_id(), 3u);
    EXPECT_EQ(harbourCount(main->discoverHarborsVO()), 1u);
}

// The voyage and the scope request go on the exploration's channel once its controller is made,
// with their parameters; the voyage keeps the found harbours for the map.
TEST_F(DiscoverCommandsTest, TheVoyageAndTheScopesGoOnTheExplorationChannel) {
    // Before the controller nothing answers on that channel.
    MvcEventDispatcher::dispatchEvent(Constants::MN_DISCOVER, rt::make<DiscoverSailEvent>(u"SCOPE3", false));
    settle();
    EXPECT_TRUE(server.requests().empty());
    game::mvc::control::FrontController::install<game::controls::DiscoverController>();

    struct Case {
        const char* name;
        std::function<rt::Ref<MvcEvent>(DiscoverSailEvent::CallFun)> make;
        const char* action;
        GameReply reply;
        const char* parameters;
        std::vector<double> found;
        const char* called;
    };
    const std::vector<Case> cases = {
        {"a scope voyage that finds a harbour",
         [](auto f) { return rt::make<DiscoverSailEvent>(u"SCOPE3", true, u"", false, f); }, "discover/sail",
         GameReply().raw("harbors", "[12]"),
         R"({"scope":"SCOPE3","role_map_id":"","certain":false,"auto_cd":true,"auto_token":true})", {12}, "ok"},
        {"a sure map voyage that finds nothing",
         [](auto f) { return rt::make<DiscoverSailEvent>(u"SCOPE3", false, u"r7", true, f); }, "discover/sail",
         GameReply().raw("harbors", "[]"),
         R"({"scope":"SCOPE3","role_map_id":"r7","certain":true,"auto_cd":false,"auto_token":true})", {}, "ok"},
        {"harbour objects", [](auto f) { return rt::make<DiscoverSailEvent>(u"SCOPE3", false, u"", false, f); },
         "discover/sail", GameReply().raw("harbors", R"([{"harbor_id":12},{"harbor_id":14}])"),
         R"({"scope":"SCOPE3","role_map_id":"","certain":false,"auto_cd":false,"auto_token":true})", {12, 14}, "ok"},
        {"a failed voyage", [](auto f) { return rt::make<DiscoverSailEvent>(u"SCOPE3", false, u"", false, f); },
         "discover/sail", GameReply().raw("harbors", "[12]").error("ERROR_TEST", "TIP", "no"),
         R"({"scope":"SCOPE3","role_map_id":"","certain":false,"auto_cd":false,"auto_token":true})", {}, "failed"},
        {"the scopes", [](auto f) { return rt::make<DiscoverGetDcopeEvent>(f); }, "discover/get_scope",
         GameReply().raw("scopes", kScopes), "{}", {}, "ok"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto locator = MainModelLocator::getInstance();
        locator->discoverHarborList = rt::make<rt::Array>();
        game::module::mainHarbor::MainHarborManager::getInstance()->isShowDiscoverSmallPanel = true;
        std::string called;
        exchange(c.action, c.reply, Constants::MN_DISCOVER,
                 c.make([&](bool ok, const rt::Ref<rt::DynObject>&) { called = ok ? "ok" : "failed"; }));
        EXPECT_EQ(server.requests().back().path, std::string("/") + c.action);
        EXPECT_EQ(sentParameters(), c.parameters);
        EXPECT_EQ(called, c.called);
        std::vector<double> found;
        for (const rt::Value& id : locator->discoverHarborList->items()) found.push_back(rt::toNumber(id));
        EXPECT_EQ(found, c.found);
        EXPECT_EQ(game::module::mainHarbor::MainHarborManager::getInstance()->isShowDiscoverSmallPanel, c.found.empty());
    }
    EXPECT_TRUE(main->discoverScopesVO());
}

}  // namespace
