// The exploration's requests against the scripted game server: the harbour list and its kept
// reply on the manual clock, the region list, the voyage and the scope request, each on its
// channel.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/GameWiring.h"
#include "game/commands/discover/DiscoverGetHarborsCommand.h"
#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/controls/DiscoverController.h"
#include "game/events/discover/DiscoverGetDcopeEvent.h"
#include "game/events/discover/DiscoverGetHarborsEvent.h"
#include "game/events/discover/DiscoverSailEvent.h"
#include "game/events/discover/NavigateGetHarborsEvent.h"
#include "game/model/ItemModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/guide/GuideDiscoverManager.h"
#include "game/module/mainHarbor/MainHarborManager.h"
#include "game/module/navigate/NavigateBtnScene.h"
#include "game/mvc/control/FrontController.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/IHashMap.h"
#include "game/vo/PageData.h"
#include "game/vo/discover/DiscoverHarborsVO.h"
#include "game/vo/discover/DiscoverScopesVO.h"
#include "game/vo/discover/DiscoverSimpleHarborVO.h"
#include "game/vo/discover/TradeSimpleVO.h"
#include "game/vo/discover/TradesVO.h"
#include "game/vo/exchange/MarketMainVO.h"
#include "game/vo/guild/GuildInfoVO.h"
#include "game/vo/exchange/ExchangeInfoVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/item/ItemListVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "game/utils/HashMap.h"
#include "rt/DynObject.h"
#include "rt/Connections.h"
#include "rt/Error.h"
#include "game/utils/bind/DataChangeEvent.h"
#include "support/GameServerFixture.h"
#include "support/GuideWatch.h"
#include "support/Json.h"
#include "support/TraceRecorder.h"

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
    EXPECT_EQ(scope->cooldown, u"600");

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

// The region list is never answered from the kept reply, sends its region and moves the chart to
// it; each list's region is stored before its harbours, so what redraws on them reads the region
// of the list it draws (the fleet's harbour's for the discovery's own list).
TEST_F(DiscoverCommandsTest, TheRegionListSendsItsRegionAndMovesTheChartThere) {
    std::vector<std::uint32_t> seen;
    rt::Connections listening;
    listening.add(*main, game::utils::bind::DataChangeEvent::CHANGE, [&seen](rt::Event& e) {
        const auto* change = dynamic_cast<game::utils::bind::DataChangeEvent*>(&e);
        if (change && change->valueName == u"discoverHarborsVO") seen.push_back(game::module::navigate::NavigateBtnScene::region_id());
    });
    exchange("navigate/get_harbors", GameReply().raw("harbors", kHarbors), Constants::MAIN,
             rt::make<DiscoverGetHarborsEvent>(true, false));
    exchange("navigate/get_harbors", GameReply().raw("harbors", R"([{"harbor_id":30,"region_id":3}])"), Constants::MAIN,
             rt::make<NavigateGetHarborsEvent>(true, 3));
    EXPECT_EQ(sentParameters(), R"({"is_include_scope":true,"region_id":3})");
    EXPECT_EQ(game::module::navigate::NavigateBtnScene::region_id(), 3u);
    EXPECT_EQ(harbourCount(main->discoverHarborsVO()), 1u);
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{1, 3}));
}

// A key whose handling throws (here a view redrawing on the harbours) is logged, and the reply's
// other keys are still applied.
TEST_F(DiscoverCommandsTest, AHarbourListThatAViewCannotDrawStillBringsItsMapsAndScopes) {
    rt::Connections listening;
    listening.add(*main, game::utils::bind::DataChangeEvent::CHANGE, [](rt::Event& e) {
        const auto* change = dynamic_cast<game::utils::bind::DataChangeEvent*>(&e);
        if (change && change->valueName == u"discoverHarborsVO") throw rt::TypeError(u"a row the view cannot show");
    });
    const auto maps = game::model::ItemModelLocator::getInstance()->mapsItems->itemList;
    for (const auto& event : {rt::Ref<MvcEvent>(rt::make<DiscoverGetHarborsEvent>(true, true)),
                              rt::Ref<MvcEvent>(rt::make<NavigateGetHarborsEvent>(true, 2))}) {
        SCOPED_TRACE(event->type().toUtf8());
        main->discoverScopesVO(nullptr);
        const auto oldMaps = rt::make<game::utils::HashMap>();
        maps->showList(oldMaps);
        exchange("navigate/get_harbors", GameReply().raw("harbors", kHarbors).raw("maps", "[]").raw("scopes", kScopes),
                 Constants::MAIN, event);
        EXPECT_TRUE(main->discoverScopesVO());
        EXPECT_NE(maps->showList().get(), oldMaps.get()) << "the maps replaced";
    }
    bool logged = false;
    for (const auto& line : logLines()) logged |= line.find("step failed: discoverHarborsVO") != std::string::npos;
    EXPECT_TRUE(logged);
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
        {"a failed scope request", [](auto f) { return rt::make<DiscoverGetDcopeEvent>(f); }, "discover/get_scope",
         GameReply().raw("scopes", kScopes).raw("maps", "[]").error("ERROR_TEST", "TIP", "no"), "{}", {}, "failed"},
        {"the scopes", [](auto f) { return rt::make<DiscoverGetDcopeEvent>(f); }, "discover/get_scope",
         GameReply().raw("scopes", kScopes), "{}", {}, "ok"},
    };
    const auto maps = game::model::ItemModelLocator::getInstance()->mapsItems->itemList;
    const auto keptMaps = rt::make<game::utils::HashMap>();
    maps->showList(keptMaps);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto locator = MainModelLocator::getInstance();
        if (std::string(c.action) == "discover/get_scope") {
            EXPECT_FALSE(main->discoverScopesVO()) << "none before";
        }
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
    EXPECT_EQ(maps->showList().get(), keptMaps.get()) << "no reply here carried maps successfully";
}

// A voyage reply, key by key: the outcome is cleared first and filled from the reply; the
// found harbours wait for the map; a harbour's report is not kept; maps, scopes and markets are
// replaced; the scene switch starts. A failure changes nothing, calls back with the reply and
// starts no switch; what the client cannot read changes nothing.
TEST_F(DiscoverCommandsTest, AVoyageReplyLeavesItsOutcomeAndStartsTheSwitch) {
    game::mvc::control::FrontController::install<game::controls::DiscoverController>();
    using game::module::mainHarbor::MainHarborManager;
    struct Case {
        const char* name;
        GameReply reply;
        std::vector<double> found;
        bool smallPanel;  // isShowDiscoverSmallPanel after the reply (true before)
        const char* event;
        const char* detail;
        const char* battle;
        const char* report;  // the kept report's id, "" for none
        bool mapsReplaced, scopesReplaced, marketsReplaced;
        bool ok;  // callFun's flag; false: no switch and the old outcome stays
    };
    const char* event = R"({"event_name":"EVENT_BATTLE","detail":"<b>Pirates</b>","battle_id":"b-9"})";
    const char* report = R"({"id":"r-1","category":"DISCOVER"})";
    const char* maps = R"([{"item_id":4001,"role_item_id":"rm-1","amount":3}])";
    const char* markets = R"({"soareds":[{"id":101}],"slumps":[]})";
    const std::vector<Case> cases = {
        {"no harbours found", GameReply().raw("harbors", "[]"), {}, true, "", "", "", "", false, false, false, true},
        {"a harbour with a report", GameReply().raw("harbors", "[12]").raw("event",
             R"({"event_name":"EVENT_HARBOR","detail":"Far Cove","battle_id":""})").raw("report", report),
         {12}, false, "EVENT_HARBOR", "Far Cove", "", "", false, false, false, true},
        {"a bonus with its report and maps", GameReply().raw("event",
             R"({"event_name":"EVENT_BONUS","detail":"500 coins","battle_id":""})").raw("report", report).raw("maps", maps),
         {}, true, "EVENT_BONUS", "500 coins", "", "r-1", true, false, false, true},
        {"a battle with scopes and markets", GameReply().raw("event", event).raw("scopes", kScopes).raw("markets", markets),
         {}, true, "EVENT_BATTLE", "<b>Pirates</b>", "b-9", "", false, true, true, true},
        {"no event", GameReply().raw("harbors", "[14]"), {14}, false, "", "", "", "", false, false, false, true},
        {"an event of missing parts", GameReply().raw("event", R"({"event_name":"EVENT_CD"})"), {}, true, "EVENT_CD", "",
         "", "", false, false, false, true},
        {"bad data", GameReply().raw("event", R"("EVENT_BATTLE")").raw("maps", R"({"item_id":1})")
             .raw("scopes", "7").raw("report", R"("text")")
             .raw("markets", "[1]"),
         {}, true, "", "", "", "", false, false, false, true},
        {"a scripted error", GameReply().raw("harbors", "[12]").raw("event", event).raw("report", report).raw("maps", maps)
             .raw("scopes", kScopes).error("ERROR_TEST", "TIP", "no"),
         {}, true, "old", "old", "old", "old", false, false, false, false},
    };
    const auto locator = MainModelLocator::getInstance();
    const auto items = game::model::ItemModelLocator::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto manager = MainHarborManager::getInstance();
        MainHarborManager::IS_DOING() = false;
        manager->isShowDiscoverSmallPanel = true;
        const auto harbourList = locator->discoverHarborList;
        harbourList->setLength(0);
        harbourList->push(rt::Value(99));
        auto oldReport = rt::make<rt::DynObject>();
        oldReport->set(u"id", u"old");
        locator->discoverReportData = rt::Value(oldReport);
        locator->discoverEvent = locator->discoverEventDetail = locator->discoverBattleID = u"old";
        const auto oldMaps = rt::make<game::utils::HashMap>();
        items->mapsItems->itemList->showList(oldMaps);
        const auto oldScopes = rt::make<game::vo::discover::DiscoverScopesVO>();
        main->discoverScopesVO(oldScopes);
        const auto oldMarkets = rt::make<game::vo::exchange::MarketMainVO>();
        main->exchangeMarkets(oldMarkets);

        bool called = false, flag = !c.ok;
        rt::Ref<rt::DynObject> answered;
        exchange("discover/sail", c.reply, Constants::MN_DISCOVER,
                 rt::make<DiscoverSailEvent>(u"SCOPE3", false, u"", false, [&](bool ok, const rt::Ref<rt::DynObject>& d) {
                     called = true;
                     flag = ok;
                     answered = d;
                 }));
        EXPECT_TRUE(called);
        EXPECT_EQ(flag, c.ok);
        EXPECT_TRUE(answered) << "the reply itself";
        EXPECT_EQ(locator->discoverHarborList.get(), harbourList.get()) << "emptied in place";
        std::vector<double> found;
        for (const rt::Value& id : locator->discoverHarborList->items()) found.push_back(rt::toNumber(id));
        EXPECT_EQ(found, c.ok ? c.found : std::vector<double>{99});
        EXPECT_EQ(manager->isShowDiscoverSmallPanel, c.smallPanel);
        EXPECT_EQ(locator->discoverEvent, rt::String::fromUtf8(c.event));
        EXPECT_EQ(locator->discoverEventDetail, rt::String::fromUtf8(c.detail));
        EXPECT_EQ(locator->discoverBattleID, rt::String::fromUtf8(c.battle));
        const auto kept = locator->discoverReportData.as<rt::DynObject>();
        EXPECT_EQ(kept ? rt::toString(kept->get(u"id")) : rt::String(u""), rt::String::fromUtf8(c.report));
        EXPECT_EQ(items->mapsItems->itemList->showList().get() != oldMaps.get(), c.mapsReplaced);
        EXPECT_EQ(main->discoverScopesVO().get() != oldScopes.get(), c.scopesReplaced);
        EXPECT_EQ(main->exchangeMarkets().get() != oldMarkets.get(), c.marketsReplaced);
        EXPECT_EQ(MainHarborManager::IS_DOING(), c.ok) << "the scene switch";
        if (c.scopesReplaced) {
            EXPECT_EQ(main->discoverScopesVO()->scopes->length(), 1u);
        }
    }
    MainHarborManager::IS_DOING() = false;
}

// The first voyage of the guided sailing task ends the guide's first stage; a failed voyage or
// another current task leaves it.
TEST_F(DiscoverCommandsTest, TheFirstVoyageOfTheGuidedSailingTaskEndsTheGuidesFirstStage) {
    game::mvc::control::FrontController::install<game::controls::DiscoverController>();
    const auto guide = game::module::guide::GuideDiscoverManager::getInstance();
    struct Case {
        const char* name;
        std::int32_t task;
        bool fails;
        bool stored;
    };
    const std::vector<Case> cases = {
        {"another task", 12, false, false},
        {"a failed voyage of task 10", 10, true, false},
        {"a voyage of task 10", 10, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::installGuideTarget(c.task, "4");
        main->taskID(c.task);
        GameReply reply = GameReply().raw("harbors", "[12]");
        if (c.fails) reply.error("ERROR_TEST", "TIP", "no");
        exchange("discover/sail", reply, Constants::MN_DISCOVER,
                 rt::make<DiscoverSailEvent>(u"SCOPE3", false, u"", false, [](bool, const rt::Ref<rt::DynObject>&) {}));
        EXPECT_EQ(guide->read(), c.stored);
    }
    game::module::mainHarbor::MainHarborManager::IS_DOING() = false;
}

// A voyage's found harbours are ids or harbour objects with their id. A list with a row that
// names no harbour is refused whole and logged once (by the common update, with the action and
// the key): the finds held still wait for the map, the discovery panel and the new-harbour flag
// stay as they were, the caller hears a failure, and the reply's other keys are applied and the
// scene switch starts. A good list is taken in the server's order (one keyed by index in index
// order); null or an empty map is no finds.
TEST_F(DiscoverCommandsTest, AVoyageWhoseFindsNameNoHarbourKeepsTheFindsHeld) {
    game::mvc::control::FrontController::install<game::controls::DiscoverController>();
    using game::module::mainHarbor::MainHarborManager;
    struct Case {
        const char* harbors;
        std::vector<double> found;  // empty: refused, the held [99] stays
        const char* met = nullptr;  // what the log names
        bool none = false;          // read as no finds
    };
    const std::vector<Case> cases = {
        {"[12,14]", {12, 14}},
        {R"([{"harbor_id":12},"14"])", {12, 14}},
        {R"({"1":14,"0":{"harbor_id":"12"}})", {12, 14}},
        {"null", {}, nullptr, true},
        {"{}", {}, nullptr, true},
        {"[]", {}, nullptr, true},
        {R"([12,"a"])", {}, "a text at [1]"},
        {"[12,null]", {}, "null at [1]"},
        {"[12,{}]", {}, "an object at [1]"},
        {"[12,[]]", {}, "a list at [1]"},
        {"[0]", {}, "the number 0 at [0]"},
        {"[12,2.5]", {}, "the number 2.5 at [1]"},
        {"[-3]", {}, "the number -3 at [0]"},
        {R"([{"harbor_id":"x"}])", {}, "an object at [0]"},
        {R"([{"title":"no id"}])", {}, "an object at [0]"},
        {R"([1,"a",null,{},[]])", {}, "a text at [1]"},
        {R"({"harbor_id":12})", {}, "an object"},
        {"12", {}, "a number"},
        {"true", {}, "a truth value"},
    };
    const auto locator = MainModelLocator::getInstance();
    auto& newHarbourPanel = game::common::Common::IS_SHOW_NEW_HARBOR_PANEL();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.harbors);
        const auto manager = MainHarborManager::getInstance();
        MainHarborManager::IS_DOING() = false;
        manager->isShowDiscoverSmallPanel = true;
        newHarbourPanel = false;
        const auto held = locator->discoverHarborList;
        held->setLength(0);
        held->push(rt::Value(99));
        testsupport::TraceRecorder trace;
        std::vector<std::string> heard;
        exchange("discover/sail",
                 GameReply().raw("harbors", c.harbors).raw("event", R"({"event_name":"EVENT_HARBOR","detail":"Far Cove"})"),
                 Constants::MN_DISCOVER,
                 rt::make<DiscoverSailEvent>(u"SCOPE3", false, u"", false, [&](bool ok, const rt::Ref<rt::DynObject>&) {
                     heard.push_back(ok ? "ok" : "failed");
                 }));
        const bool refused = c.found.empty() && !c.none;
        std::vector<double> found;
        for (const rt::Value& id : locator->discoverHarborList->items()) found.push_back(rt::toNumber(id));
        EXPECT_EQ(locator->discoverHarborList.get(), held.get());
        EXPECT_EQ(found, refused ? std::vector<double>{99} : c.found);
        EXPECT_EQ(manager->isShowDiscoverSmallPanel, refused || c.none);
        EXPECT_EQ(newHarbourPanel, !refused && !c.none);
        EXPECT_EQ(heard, std::vector<std::string>{refused ? "failed" : "ok"});
        EXPECT_EQ(locator->discoverEventDetail, u"Far Cove") << "the other keys are applied";
        EXPECT_TRUE(MainHarborManager::IS_DOING()) << "the voyage's scene switch";
        std::vector<std::string> failures;
        for (const char* owner : {"UpdateCommand", "DiscoverSailCommand"})
            for (const auto& line : trace.tagged(owner))
                if (line.text.find("step failed") != std::string::npos) failures.push_back(line.text);
        if (!refused) {
            EXPECT_EQ(failures, std::vector<std::string>{});
            continue;
        }
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_NE(failures[0].find(R"(discover/sail "harbors": )"), std::string::npos) << failures[0];
        EXPECT_NE(failures[0].find(std::string("met ") + c.met), std::string::npos) << failures[0];
    }
    newHarbourPanel = false;
    MainHarborManager::IS_DOING() = false;
}

// The region list's exchange state is built from the whole reply; the current harbour's entry
// gives its specialties when the list has it; a null champion keeps the old one; a key that is
// missing leaves its value alone; a failure changes nothing.
TEST_F(DiscoverCommandsTest, TheRegionListStoresExchangeRoutesAndChampion) {
    struct Case {
        const char* name;
        GameReply reply;
        int specialties;  // of the new exchange state; -1: the old state stays
        int trades, valid;  // -1: the old list stays
        const char* champion;  // the champion's title afterwards
        bool maps, scopes;
    };
    const char* own = R"([{"harbor_id":30},{"harbor_id":5,"specialties":[{"id":102},{"id":103}]}])";
    const char* other = R"([{"harbor_id":30}])";
    const char* trades = R"([{"purchase_harbor_id":5,"sell_harbor_id":30,"profit":-4},{"purchase_harbor_id":30,"sell_harbor_id":5}])";
    const std::vector<Case> cases = {
        {"the current harbour listed", GameReply().raw("harbors", own).raw("cargoes", "[]").raw("specialties", R"([{"id":101}])"),
         2, -1, -1, "Old", false, false},
        {"the current harbour not listed", GameReply().raw("harbors", other).raw("cargoes", "[]")
             .raw("specialties", R"([{"id":101}])"),
         1, -1, -1, "Old", false, false},
        {"no cargoes", GameReply().raw("harbors", own), -1, -1, -1, "Old", false, false},
        {"routes, a champion, maps and scopes", GameReply().raw("harbors", other).raw("trades", trades)
             .raw("valid_trades", "[]").raw("champion", R"({"guild_id":"g7","title":"Tide Wardens"})").raw("maps", "[]").raw("scopes", kScopes),
         -1, 2, 0, "Tide Wardens", true, true},
        {"a null champion", GameReply().raw("harbors", other).raw("champion", "null"), -1, -1, -1, "Old", false, false},
        {"a scripted error", GameReply().raw("harbors", own).raw("cargoes", "[]").raw("trades", trades)
             .raw("champion", R"({"title":"New"})").error("ERROR_TEST", "TIP", "no"),
         -1, -1, -1, "Old", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto oldExchange = rt::make<game::vo::exchange::ExchangeInfoVO>();
        main->exchangeInfoVO(oldExchange);
        const auto oldTrades = rt::make<game::vo::discover::TradesVO>();
        main->tradesVO(oldTrades);
        main->validTradesVO(oldTrades);
        auto champion = rt::make<game::vo::guild::GuildInfoVO>();
        champion->title = u"Old";
        main->champion(champion);
        main->discoverScopesVO(nullptr);
        const auto maps = rt::make<game::utils::HashMap>();
        game::model::ItemModelLocator::getInstance()->mapsItems->itemList->showList(maps);
        exchange("navigate/get_harbors", c.reply, Constants::MAIN, rt::make<NavigateGetHarborsEvent>(true, 2));
        if (c.specialties < 0) {
            EXPECT_EQ(main->exchangeInfoVO().get(), oldExchange.get());
        } else {
            ASSERT_NE(main->exchangeInfoVO().get(), oldExchange.get());
            EXPECT_EQ(static_cast<int>(main->exchangeInfoVO()->specialties->length()), c.specialties);
        }
        const auto count = [&](const rt::Ref<game::vo::discover::TradesVO>& t) {
            return t.get() == oldTrades.get() ? -1 : static_cast<int>(t->trades->length());
        };
        EXPECT_EQ(count(main->tradesVO()), c.trades);
        EXPECT_EQ(count(main->validTradesVO()), c.valid);
        ASSERT_TRUE(main->champion());
        EXPECT_EQ(main->champion()->title, rt::String::fromUtf8(c.champion));
        EXPECT_EQ(game::model::ItemModelLocator::getInstance()->mapsItems->itemList->showList().get() != maps.get(), c.maps);
        EXPECT_EQ(static_cast<bool>(main->discoverScopesVO()), c.scopes);
    }
}

// A key held with a value of another shape, or a record without its naming field or with a
// field of another kind, is a failure logged with the action, the key and what it met; the
// model keeps what it held for that key (a list with one stray row is refused whole), and the
// reply's other keys are applied. Such a reply is not kept, and its caller hears a failure. The
// forms a server writes for a shape (a list as {} or keyed by index, a count as text) are read
// with nothing logged. The fresh list carries every key; each case changes one: a few by hand,
// then every key with each value of another shape; in both builds.
TEST_F(DiscoverCommandsTest, AKeyOfTheWrongShapeIsLoggedAndKeepsWhatTheModelHeld) {
    const auto& items = game::model::ItemModelLocator::getInstance()->mapsItems->itemList;
    const auto id = [](const void* p) { return std::to_string(reinterpret_cast<std::uintptr_t>(p)); };
    enum class Kind { List, Object, Count };
    struct Key {
        const char* name;
        const char* good;
        Kind kind;
        std::function<std::string()> held;  // what the model holds for the key, as an identity
    };
    const std::vector<Key> keys = {
        {"harbors", kHarbors, Kind::List, [&] { return id(main->discoverHarborsVO().get()); }},
        {"cargoes", "[]", Kind::List, [&] { return id(main->exchangeInfoVO().get()); }},
        {"trades", "[]", Kind::List, [&] { return id(main->tradesVO().get()); }},
        {"valid_trades", "[]", Kind::List, [&] { return id(main->validTradesVO().get()); }},
        {"cargo_spaces", "6", Kind::Count, [&] { return std::to_string(main->cargo_spaces); }},
        {"champion", R"({"guild_id":"g7","title":"Tide Wardens"})", Kind::Object, [&] { return id(main->champion().get()); }},
        {"maps", "[]", Kind::List, [&] { return id(items->showList().get()); }},
        {"scopes", kScopes, Kind::List, [&] { return id(main->discoverScopesVO().get()); }},
    };
    struct Case {
        std::string key;  // empty: every key good
        std::string value;
        const char* met = nullptr;  // what the log names, where a case says; none for a form of the shape
        bool read = false;          // a form of the key's shape: applied, nothing logged
    };
    std::vector<Case> cases = {
        {"", ""},
        {"harbors", R"({"1":{"harbor_id":12},"0":{"harbor_id":"5","title":7}})", nullptr, true},
        {"harbors", "{}", nullptr, true},
        {"cargoes", "{}", nullptr, true},
        {"trades", R"({"0":{"purchase_harbor_id":3,"sell_harbor_id":4}})", nullptr, true},
        {"valid_trades", "{}", nullptr, true},
        {"cargo_spaces", R"("6")", nullptr, true},
        {"maps", "{}", nullptr, true},
        {"champion", R"({"guild_id":7,"title":"Tide Wardens","level":"3"})", nullptr, true},
        {"cargoes", R"([{"id":"101","price":"120","title":"Port wine"}])", nullptr, true},
        {"maps", R"({"0":{"item_id":"4001","available":1,"probability":"60"}})", nullptr, true},
        {"scopes", R"([{"scope":7,"need_supplies":"10","cooldown":600}])", nullptr, true},
        {"harbors", R"([{"harbor_id":"abc","title":[],"region_id":1}])", R"("harbor_id" as a text at [0])"},
        {"harbors", R"([{"harbor_id":5},{"harbor_id":12,"title":[]}])", R"("title" as a list at [1])"},
        {"harbors", R"([{"title":"no id"}])", R"(an object without its "harbor_id" at [0])"},
        {"harbors", "[{}]", R"(an object without its "harbor_id" at [0])"},
        // A route and a scope are filed by no field of their own: one gives one of its fields.
        {"trades", R"([{"sell_harbor_id":5}])", nullptr, true},
        {"trades", R"([{"purchase_harbor_id":5},{"bogus":1}])", R"(an object of none of its fields at [1])"},
        {"valid_trades", R"([{"purchase_harbor_id":5,"profit":{}}])", R"("profit" as an object at [0])"},
        // A champion of no company (no id, an empty object, one written as an empty list) takes the held one's place.
        {"champion", "{}", nullptr, true},
        {"champion", R"({"bogus":1})", nullptr, true},
        {"champion", R"({"guild_id":"","title":""})", nullptr, true},
        {"champion", "[]", nullptr, true},
        {"champion", R"({"guild_id":{},"title":"x"})", R"("guild_id" as an object)"},
        {"champion", R"({"guild_id":"g7","title":["x"]})", R"("title" as a list)"},
        // The goods, maps and scopes are records too: a row of other words, or with a figure of
        // another kind, refuses its list.
        {"cargoes", R"([{"id":101,"price":120},{"price":5}])", R"(an object without its "id" at [1])"},
        {"cargoes", R"([{"id":101,"title":["Port wine"]}])", R"("title" as a list at [0])"},
        {"cargoes", R"([{"bogus":1}])", R"(an object without its "id" at [0])"},
        {"maps", R"([{"role_item_id":"rm-1","amount":2}])", R"(an object without its "item_id" at [0])"},
        {"maps", R"([{"item_id":4001,"probability":"high"}])", R"("probability" as a text at [0])"},
        {"scopes", R"([{"scope":"SCOPE1"},{"need_supplies":5}])", nullptr, true},
        {"scopes", R"([{"scope":"SCOPE1"},{"bogus":1}])", R"(an object of none of its fields at [1])"},
        {"scopes", R"([{"scope":"SCOPE1","need_supplies":{}}])", R"("need_supplies" as an object at [0])"},
        {"harbors", R"({"harbor_id":9})", "an object"},
        {"harbors", R"({"0":{"harbor_id":9},"x":{"harbor_id":5}})", "an object"},
        {"harbors", R"("none")", "a text"},
        {"harbors", "null", "null"},
        {"harbors", "12", "a number"},
        {"harbors", R"([{"harbor_id":5},"x"])", "a text at [1]"},
        {"trades", R"({"trades":[]})", "an object"},
        {"valid_trades", "true", "a truth value"},
        {"cargo_spaces", "[6]", "a list"},
        {"cargo_spaces", R"("")", "an empty text"},
        {"cargo_spaces", "-1", "the number -1"},
        {"cargo_spaces", "2.5", "the number 2.5"},
        {"cargo_spaces", "4294967296", "the number 4294967296"},
        {"champion", R"("Tide Wardens")", "a text"},
        {"champion", R"([{"title":"Tide Wardens"}])", "a list"},
        {"maps", R"({"item_id":1})", "an object"},
        {"maps", R"([{"item_id":1},[]])", "a list at [1]"},
        {"scopes", R"("SCOPE3")", "a text"},
    };
    for (const Key& k : keys) {
        std::vector<std::string> wrong = {R"("x")", "7", "null", "[]", R"([1,"a",null,{},[]])", "-1"};
        if (k.kind == Kind::List) wrong[3] = R"({"a":1})";
        if (k.kind == Kind::Count) wrong[1] = "{}";
        // A null champion is none (the held one stays), an empty list one of no company.
        if (k.kind == Kind::Object) wrong.erase(wrong.begin() + 2, wrong.begin() + 4);
        for (const std::string& value : wrong) cases.push_back({k.name, value});
    }
    for (const bool app : {true, false})
    for (const Case& c : cases) {
        game::common::AppConfig::isApp() = app;
        SCOPED_TRACE(std::string(app ? "app: " : "web: ") + (c.key.empty() ? "every key good" : c.key + " as " + c.value));
        main->discoverHarborsVO(rt::make<game::vo::discover::DiscoverHarborsVO>());
        main->exchangeInfoVO(rt::make<game::vo::exchange::ExchangeInfoVO>());
        main->tradesVO(rt::make<game::vo::discover::TradesVO>());
        main->validTradesVO(rt::make<game::vo::discover::TradesVO>());
        main->cargo_spaces = 99;
        main->champion(rt::make<game::vo::guild::GuildInfoVO>());
        items->showList(rt::make<game::utils::HashMap>());
        main->discoverScopesVO(rt::make<game::vo::discover::DiscoverScopesVO>());
        const auto kept = rt::make<rt::DynObject>();
        DiscoverGetHarborsCommand::cacheData() = kept;
        std::map<std::string, std::string> before;
        GameReply reply;
        for (const Key& k : keys) {
            before[k.name] = k.held();
            reply.raw(k.name, k.name == c.key ? c.value : k.good);
        }
        testsupport::TraceRecorder trace;
        std::vector<std::string> heard;
        exchange("navigate/get_harbors", reply, Constants::MAIN,
                 rt::make<DiscoverGetHarborsEvent>(true, true, false,
                                                   [&](bool ok, const rt::Ref<rt::DynObject>&) { heard.push_back(ok ? "ok" : "failed"); }));
        for (const Key& k : keys) {
            if (k.name == c.key && !c.read) EXPECT_EQ(k.held(), before[k.name]) << k.name << " kept";
            else EXPECT_NE(k.held(), before[k.name]) << k.name << " applied";
        }
        std::vector<std::string> failures;
        for (const auto& line : trace.tagged("DiscoverGetHarborsCommand"))
            if (line.text.find("step failed") != std::string::npos) failures.push_back(line.text);
        if (c.key.empty() || c.read) {
            EXPECT_EQ(failures, std::vector<std::string>{});
            EXPECT_EQ(heard, std::vector<std::string>{"ok"});
            EXPECT_NE(DiscoverGetHarborsCommand::cacheData().get(), kept.get()) << "the reply is kept";
            continue;
        }
        EXPECT_EQ(heard, std::vector<std::string>{"failed"});
        EXPECT_EQ(DiscoverGetHarborsCommand::cacheData().get(), kept.get()) << "the reply is not kept";
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_NE(failures[0].find("navigate/get_harbors"), std::string::npos) << failures[0];
        EXPECT_NE(failures[0].find("\"" + c.key + "\""), std::string::npos) << failures[0];
        if (c.met) {
            EXPECT_NE(failures[0].find(std::string("met ") + c.met), std::string::npos) << failures[0];
        }
    }
}

// The harbour lookup takes the earlier of two entries with one id and gives null on an empty
// list; a trade without goods has an empty goods list; the scope list is bindable by name.
TEST(DiscoverValueObjectsTest, LookupsAndDefaults) {
    using game::vo::discover::DiscoverHarborsVO;
    const auto twice = DiscoverHarborsVO::getInstanceByObject(testsupport::json(
        R"([{"harbor_id":12,"need_supplies":20},{"harbor_id":12,"need_supplies":30},{"title":"no id"}])"));
    ASSERT_EQ(twice->harbors->length(), 3u);
    const auto first = twice->getDiscoverSimpleHarborVOById(12);
    ASSERT_TRUE(first);
    EXPECT_EQ(first.get(), twice->harbors->get(0).as<game::vo::discover::DiscoverSimpleHarborVO>().get());
    EXPECT_EQ(first->need_supplies, 20u);
    EXPECT_FALSE(twice->getDiscoverSimpleHarborVOById(13));
    EXPECT_FALSE(DiscoverHarborsVO::getInstanceByObject(testsupport::json("[]"))->getDiscoverSimpleHarborVOById(12));
    EXPECT_FALSE(DiscoverHarborsVO::getInstanceByObject(testsupport::json("7"))->getDiscoverSimpleHarborVOById(0));

    using game::vo::discover::TradeSimpleVO;
    const auto bare = TradeSimpleVO::getInstanceByObject(testsupport::json(R"({"purchase_harbor_id":1,"profit":-3})"));
    ASSERT_TRUE(bare->commodities);
    EXPECT_EQ(bare->commodities->length(), 0u);
    EXPECT_EQ(bare->profit, -3);

    auto scopes = game::vo::discover::DiscoverScopesVO::getInstanceByObject(testsupport::json(kScopes));
    const auto list = scopes->getProperty(u"scopes").as<rt::Array>();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->length(), 1u);
    scopes->setProperty(u"scopes", rt::Value(rt::make<rt::Array>()));
    EXPECT_EQ(scopes->scopes->length(), 0u);
}

}  // namespace
