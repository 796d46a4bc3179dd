// The harbour and sailing requests against the scripted game server: which channel carries each
// event to which command, what each sends on which requester, and what the nearby ships' reply
// stores in the main model.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/GameWiring.h"
#include "game/common/Constants.h"
#include "game/controls/MainCityController.h"
#include "game/controls/MainHarborController.h"
#include "game/controls/NavigateController.h"
#include "game/commands/discover/DiscoverGetHarborsCommand.h"
#include "game/events/discover/DiscoverGetHarborsEvent.h"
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
#include "game/model/BossModelLocator.h"
#include "game/module/discover/DiscoverInfoPanel.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/discover/DiscoverHarborsVO.h"
#include "game/vo/discover/DiscoverSimpleHarborVO.h"
#include "game/vo/discover/TradesVO.h"
#include "game/vo/exchange/ExchangeInfoVO.h"
#include "game/vo/exchange/SpecialItemVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/monitor/MonitorNetVO.h"
#include "rt/Array.h"
#include "support/GameServerFixture.h"

namespace {

using namespace game::events::harbor;
using namespace game::events::navigate;
using game::common::Constants;
using game::vo::discover::TradesVO;
using game::model::MainModelLocator;
using game::mvc::control::FrontController;
using game::mvc::control::MvcEvent;
using game::mvc::control::MvcEventDispatcher;
using testsupport::GameReply;

// A null string turns into the text "null", so a failed comparison shows it apart from an empty
// string, which stays empty.
std::string u8(const rt::String& s) { return s.isNull() ? "null" : s.toUtf8(); }

// Each test gets a wired client, the three installed controllers and a role in harbour 5.
// GoogleTest builds a new fixture object per test, so members start afresh while anything static
// does not.
class HarborCommandsTest : public testsupport::GameServerFixture {
protected:
    // The base fixture comes up first, then the client is wired, then the controllers that map
    // events to commands are installed. A test can dispatch at once because this has all happened
    // before its body runs.
    void SetUp() override {
        GameServerFixture::SetUp();
        game::wireClient();
        FrontController::install<game::controls::MainCityController>();
        FrontController::install<game::controls::MainHarborController>();
        FrontController::install<game::controls::NavigateController>();
        main = MainModelLocator::getInstance()->main;
        auto role = rt::make<game::vo::main::RoleVO>();
        role->uid = u"u1";
        // Role and harbour both carry 5, so the tests that expect 5 in a request or in nowHarborID
        // hold whichever of the two the command reads. Keep the two equal when changing the
        // number.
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
        // The reply has to be queued before the dispatch, since dispatching is what starts the
        // request that consumes it.
        replyTo(action, r);
        MvcEventDispatcher::dispatchEvent(channel, event);
        // The wait is for the running total of handled replies: the first exchange of a test waits
        // for 1, the second for 2. ASSERT_TRUE returns only from this helper, so after a timeout
        // the calling test still goes on to its own checks.
        ASSERT_TRUE(waitForCalls("reply", ++handled)) << action;
    }

    // The main model shared with the commands: tests write their starting values here and read
    // back what a reply stored.
    rt::Ref<game::vo::main::MainVO> main;
    // Replies awaited so far in this test. Every request that gets a reply must go through
    // exchange, or this count falls behind and a later wait ends too early.
    std::size_t handled = 0;
};

// Pins the constructor defaults: a null function leaves callFun empty, isskip is false, and
// auto_token is true without being passed. The parameter checks further down rely on that last
// default.
TEST_F(HarborCommandsTest, ASailingEventMadeWithThreeArgumentsIsNotSkippedAndHasNoFunction) {
    NavigateSailEvent sail(7, true, nullptr);
    EXPECT_EQ(sail.type(), u"navigateSailEvent");
    EXPECT_EQ(sail.harborId, 7u);
    EXPECT_TRUE(sail.auto_cd);
    EXPECT_FALSE(sail.isskip);
    EXPECT_FALSE(sail.callFun);
    EXPECT_TRUE(sail.auto_token);
    // Two arguments are enough here; the function may be left out altogether and callFun is then
    // empty.
    NavigateSailNorthSeaEvent north(8, false);
    EXPECT_EQ(north.type(), u"navigateSailNorthSeaEvent");
    EXPECT_TRUE(north.auto_token);
    EXPECT_FALSE(north.auto_cd);
    EXPECT_FALSE(north.callFun);
}

// Each event on a channel that does not register it starts no request.
TEST_F(HarborCommandsTest, AnEventOnAChannelThatDoesNotRegisterItReachesNothing) {
    // The event is made by a function, so that each one is built only when its case runs.
    struct Case {
        const char* name;
        const char16_t* channel;
        std::function<rt::Ref<MvcEvent>()> make;
    };
    // These are real events on the wrong channel. The next test sends the same nearby and
    // celebration events on MAIN and both sailing events on MN_NAVIGATE, where they do start
    // requests.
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
        // Drops the calls recorded so far, so that the overlay check below speaks for this case
        // alone.
        clearCalls();
        MvcEventDispatcher::dispatchEvent(c.channel, c.make());
        EXPECT_TRUE(callsNamed("overlay.show").empty());
    }
    // Checked once for all the cases together, so a failure here does not say which event sent the
    // request.
    EXPECT_TRUE(server.requests().empty());
}

// Checks the whole way of each event: channel, server path, parameters, requester and, where one
// was given, the callback.
TEST_F(HarborCommandsTest, EachEventPostsItsActionOnItsRequesterWithItsParameters) {
    std::vector<std::string> journal;
    // Makes a callback that notes its name and outcome, such as "sail:ok". The name is copied but
    // the journal is held by reference, so the journal must outlive every event made with it.
    auto record = [&journal](const char* name) {
        return [&journal, name](bool ok, const rt::Ref<rt::DynObject>&) {
            journal.push_back(std::string(name) + (ok ? ":ok" : ":failed"));
        };
    };
    // The action has no leading slash, while the server records the path with one. An empty
    // journalAfterSuccess means the event was made without a function and nothing may be noted.
    struct Case {
        const char* name;
        const char16_t* channel;
        std::function<rt::Ref<MvcEvent>()> make;
        const char* action;
        const char16_t* requester;
        const char* parameters;
        const char* journalAfterSuccess;
    };
    // Both sailing events post the same action on the same requester, navigate2. The first sail
    // passes a fourth argument and the second does not, yet both send the same three keys. The two
    // auto trade rows use opposite flags, so that a swap of auto_cd and auto_token would show.
    const std::vector<Case> cases = {
        {"harbour", Constants::MAIN,
         [&] { return rt::make<HarborGetInfoEvent>(record("info")); }, "harbor/get", u"harbor1",
         R"({"harbor_id":5})", "info:ok"},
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
        {"auto trade, token only", Constants::MN_NAVIGATE,
         [] { return rt::make<NavigateAutoTradeEvent>(6, 2, false, true); }, "navigate/auto_trade", u"navigate4",
         R"({"purchase_harbor_id":6,"sell_harbor_id":2,"auto_cd":false,"auto_token":true})", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        exchange(c.action, GameReply().result(), c.channel, c.make());
        // The server keeps the requests of all earlier cases too, so only the last one belongs to
        // this case.
        EXPECT_EQ(server.requests().back().path, std::string("/") + c.action);
        EXPECT_EQ(sentParameters(), c.parameters);
        // The path cannot tell which requester carried the request, so the requester's own monitor
        // record is asked for the action it last handled.
        EXPECT_EQ(u8(game::net::Service::getInstance(c.requester)->monitorNetVO()->action), c.action);
        // The entries are joined with spaces, so a callback called twice would read "sail:ok
        // sail:ok" and fail the comparison.
        std::string seen;
        for (const auto& j : journal) seen += (seen.empty() ? "" : " ") + j;
        EXPECT_EQ(seen, c.journalAfterSuccess);
    }
    // A failed request calls its function too.
    const std::vector<std::pair<const char*, std::function<rt::Ref<MvcEvent>()>>> failing = {
        {"sail", [&] { return rt::make<NavigateSailEvent>(9, false, record("sail")); }},
        {"north", [&] { return rt::make<NavigateSailNorthSeaEvent>(9, false, record("north")); }},
    };
    // The sailing events share one action, so a single error reply serves both and only the event
    // differs.
    for (const auto& [name, make] : failing) {
        SCOPED_TRACE(name);
        journal.clear();
        exchange("navigate/sail", GameReply().error("ERROR_TEST", "TIP", "no"), Constants::MN_NAVIGATE, make());
        // Comparing the whole vector also proves that the callback ran exactly once.
        EXPECT_EQ(journal, std::vector<std::string>{std::string(name) + ":failed"});
    }
    journal.clear();
    // The harbour request goes separately because its action and channel differ from those in the
    // loop above.
    exchange("harbor/get", GameReply().error("ERROR_TEST", "TIP", "no"), Constants::MAIN,
             rt::make<HarborGetInfoEvent>(record("info")));
    EXPECT_EQ(journal, std::vector<std::string>{"info:failed"});
}

// The two trade-record replies store the cargo spaces and both route lists, each only when its
// key is there; a failure stores nothing, and a route list that is none (no list, or with a row
// that is no trade route) is refused and leaves the list held.
TEST_F(HarborCommandsTest, TheTradeRecordRepliesStoreTheirRouteLists) {
    // Two complete routes, so that a stored list of length 2 cannot be mistaken for the one-route
    // or the empty list of the other cases.
    const std::string twoRoutes = R"([{"purchase_harbor_id":3,"sell_harbor_id":4},{"purchase_harbor_id":4,"sell_harbor_id":7}])";
    struct Case {
        const char* name;
        const char* action;
        std::function<rt::Ref<MvcEvent>()> make;
        GameReply reply;
        std::uint32_t spaces;
        int trades, valid;  // -1: left as it was
    };
    // The arguments do not matter here; only the reply decides what is stored.
    const auto autoTrade = [] { return rt::make<NavigateAutoTradeEvent>(3, 4, false, false); };
    const auto remove = [] { return rt::make<NavigateDeleteHistoryEvent>(3, 4); };
    // Each key is judged by itself: with good "trades" and a bad row in "valid_trades", the first
    // is stored with 2 routes and the second is refused whole. A row needs no sell harbour to
    // count as a route, and a harbour id may be text. An object keyed "1" and "0" passes as a list
    // of 2, but one keyed by a field name does not.
    const std::vector<Case> cases = {
        {"auto trade, all keys", "navigate/auto_trade", autoTrade,
         GameReply().raw("cargo_spaces", "12").raw("trades", twoRoutes).raw("valid_trades", "[{\"purchase_harbor_id\":3}]"),
         12, 2, 1},
        {"delete, all keys", "navigate/delete_history", remove,
         GameReply().raw("cargo_spaces", "5").raw("trades", "[]").raw("valid_trades", "[]"), 5, 0, 0},
        {"delete, trades only", "navigate/delete_history", remove, GameReply().raw("trades", twoRoutes), 99, 2, -1},
        {"auto trade, a list that is no list", "navigate/auto_trade", autoTrade,
         GameReply().raw("trades", R"({"purchase_harbor_id":3})"), 99, -1, -1},
        {"auto trade, a route that is none", "navigate/auto_trade", autoTrade,
         GameReply().raw("trades", twoRoutes).raw("valid_trades", R"([{"purchase_harbor_id":3},{"other":4}])"), 99, 2, -1},
        {"delete, routes as an object keyed by index", "navigate/delete_history", remove,
         GameReply().raw("valid_trades", R"({"1":{"purchase_harbor_id":"4"},"0":{"purchase_harbor_id":3}})"), 99, -1, 2},
        {"auto trade, no keys", "navigate/auto_trade", autoTrade, GameReply(), 99, -1, -1},
        {"auto trade, a failure", "navigate/auto_trade", autoTrade,
         GameReply().raw("cargo_spaces", "12").raw("trades", twoRoutes).error("ERROR_TEST", "TIP", "no"), 99, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No reply in the table sends 99, so finding it afterwards means the cargo spaces were not
        // touched. The null lists serve the same purpose for the routes.
        main->cargo_spaces = 99;
        main->tradesVO(nullptr);
        main->validTradesVO(nullptr);
        exchange(c.action, c.reply, Constants::MN_NAVIGATE, c.make());
        EXPECT_EQ(main->cargo_spaces, c.spaces);
        // Gives -1 when no TradesVO is held and 0 for a stored empty list, which keeps "left
        // alone" apart from "stored as empty".
        const auto count = [](const rt::Ref<rt::Object>& o) {
            const auto vo = rt::as<TradesVO>(o);
            return vo ? static_cast<int>(vo->trades->length()) : -1;
        };
        EXPECT_EQ(count(main->tradesVO()), c.trades);
        EXPECT_EQ(count(main->validTradesVO()), c.valid);
    }
}

// The harbour list stores its route lists and cargo spaces like the trade-record replies; a
// reply's "auto_trades" then patches both the kept list and the model, and before a first list it
// changes nothing.
TEST_F(HarborCommandsTest, TheHarbourListStoresItsRoutesAndAutoTradesPatchTheKeptList) {
    using game::commands::discover::DiscoverGetHarborsCommand;
    using game::events::discover::DiscoverGetHarborsEvent;
    const std::string twoRoutes = R"([{"purchase_harbor_id":3,"sell_harbor_id":4},{"purchase_harbor_id":4,"sell_harbor_id":7}])";
    const auto count = [](const rt::Ref<rt::Object>& o) {
        const auto vo = rt::as<TradesVO>(o);
        return vo ? static_cast<int>(vo->trades->length()) : -1;
    };
    // Resets only the model. The reply kept by DiscoverGetHarborsCommand is left as it is, so its
    // lists carry over from one patch case to the next.
    const auto reset = [&] {
        main->cargo_spaces = 99;
        main->tradesVO(nullptr);
        main->validTradesVO(nullptr);
    };
    const auto list = [] { return rt::make<DiscoverGetHarborsEvent>(true, false); };

    // Before any harbour list the routes of a reply go nowhere.
    reset();
    // This has to come before the first harbour list of the test, because cacheData is expected to
    // be empty here. The routes themselves are well formed, so only the absence of a kept list can
    // stop them.
    exchange("harbor/get_nearby", GameReply().raw("auto_trades", R"({"trades":)" + twoRoutes + "}"), Constants::MAIN,
             rt::make<HarborGetNearbyEvent>());
    EXPECT_EQ(count(main->tradesVO()), -1);
    EXPECT_FALSE(DiscoverGetHarborsCommand::cacheData());

    struct ListCase {
        const char* name;
        GameReply reply;
        std::uint32_t spaces;
        int trades, valid;  // -1: left as it was
    };
    // The order matters: the last case must be the one with all keys, because its reply, with 2
    // routes and 1 valid route, is what the patch cases start from.
    const std::vector<ListCase> lists = {
        {"a failure", GameReply().raw("cargo_spaces", "12").raw("trades", twoRoutes).error("ERROR_TEST", "TIP", "no"), 99,
         -1, -1},
        {"no route keys", GameReply().raw("harbors", "[]"), 99, -1, -1},
        // A route list that is no list is logged and keeps the lists held.
        {"a route list that is no list", GameReply().raw("trades", "7").raw("valid_trades", "null"), 99, -1, -1},
        {"all keys", GameReply().raw("cargo_spaces", "12").raw("trades", twoRoutes).raw("valid_trades", "[{\"purchase_harbor_id\":3}]"),
         12, 2, 1},
    };
    for (const ListCase& c : lists) {
        SCOPED_TRACE(c.name);
        reset();
        exchange("navigate/get_harbors", c.reply, Constants::MAIN, list());
        EXPECT_EQ(main->cargo_spaces, c.spaces);
        EXPECT_EQ(count(main->tradesVO()), c.trades);
        EXPECT_EQ(count(main->validTradesVO()), c.valid);
    }
    // Holds the kept reply by reference, so later patches can be seen through it and its identity
    // can be compared.
    const auto kept = DiscoverGetHarborsCommand::cacheData();
    ASSERT_TRUE(kept);
    // Read before any patch, for the comparison at the end of each patch case.
    const rt::Value stamp = kept->get(u"requestDataTime");

    struct PatchCase {
        const char* name;
        const char* autoTrades;
        int trades, valid;          // -1: left as it was
        int keptTrades, keptValid;  // the kept reply's list lengths afterwards
    };
    // The kept lengths build up from case to case. From 2 and 1, the first patch replaces only the
    // routes (1 and 1), the second empties the valid ones (1 and 0), and the third replaces both
    // (0 and 2). The last two change nothing. Reordering or inserting a case means working out
    // keptTrades and keptValid again for those after it.
    const std::vector<PatchCase> patches = {
        {"all routes", R"({"trades":[{"purchase_harbor_id":9,"sell_harbor_id":1}]})", 1, -1, 1, 1},
        {"the valid ones", R"({"valid_trades":[]})", -1, 0, 1, 0},
        {"both", R"({"trades":[],"valid_trades":[{"purchase_harbor_id":9},{"purchase_harbor_id":1}]})", 0, 2, 0, 2},
        {"no object", "5", -1, -1, 0, 2},
        {"an empty object", "{}", -1, -1, 0, 2},
    };
    for (const PatchCase& c : patches) {
        SCOPED_TRACE(c.name);
        reset();
        // The patch travels on a nearby reply, which shows that "auto_trades" is handled for
        // requests that have nothing to do with trade routes.
        exchange("harbor/get_nearby", GameReply().raw("auto_trades", c.autoTrades), Constants::MAIN,
                 rt::make<HarborGetNearbyEvent>());
        EXPECT_EQ(count(main->tradesVO()), c.trades);
        EXPECT_EQ(count(main->validTradesVO()), c.valid);
        // The patch must alter the kept object in place; a new object with the same content would
        // fail.
        EXPECT_EQ(DiscoverGetHarborsCommand::cacheData().get(), kept.get()) << "the same kept reply";
        // Gives -1 when the key holds no array, so a patch that stored something else cannot pass
        // for an empty list.
        const auto length = [&](const char16_t* key) {
            const auto a = kept->get(key).as<rt::Array>();
            return a ? static_cast<int>(a->length()) : -1;
        };
        EXPECT_EQ(length(u"trades"), c.keptTrades);
        EXPECT_EQ(length(u"valid_trades"), c.keptValid);
        EXPECT_EQ(rt::toNumber(kept->get(u"requestDataTime")), rt::toNumber(stamp)) << "the time stamp stays";
    }
}

// The role list and the harbour it belongs to are stored together or not at all.
TEST_F(HarborCommandsTest, TheNearbyReplyStoresItsRolesForTheCurrentHarbour) {
    struct Case {
        const char* name;
        GameReply reply;
        int ships;  // -1: no list stored
        std::uint32_t harbour;
    };
    // One bad row refuses the whole list: {"nickname":"b"} has no uid, so the good row before it
    // is dropped too. A uid alone makes a role. An empty list is a valid answer and still sets the
    // harbour to 5.
    const std::vector<Case> cases = {
        {"two roles", GameReply().raw("roles", R"([{"uid":"a","flagship_id":1},{"uid":"b"}])"), 2, 5},
        {"an empty list", GameReply().raw("roles", "[]"), 0, 5},
        {"not a list", GameReply().raw("roles", R"({"uid":"a"})"), -1, 0},
        {"a row that is no role", GameReply().raw("roles", R"([{"uid":"a"},{"nickname":"b"}])"), -1, 0},
        {"no roles", GameReply(), -1, 0},
        {"a failure", GameReply().raw("roles", R"([{"uid":"a"}])").error("ERROR_TEST", "TIP", "no"), -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Null and 0 mark the untouched state; 0 differs from the fixture's harbour 5, so a stored
        // harbour is noticed.
        main->nearbyHashMap(nullptr);
        main->nowHarborID = 0;
        exchange("harbor/get_nearby", c.reply, Constants::MAIN, rt::make<HarborGetNearbyEvent>());
        if (c.ships < 0) {
            EXPECT_FALSE(main->nearbyHashMap());
        } else {
            // Stops the test when the map is missing, since the next line goes through it.
            ASSERT_TRUE(main->nearbyHashMap());
            EXPECT_EQ(main->nearbyHashMap()->length(), c.ships);
        }
        EXPECT_EQ(main->nowHarborID, c.harbour);
    }
}

}  // namespace

namespace {

// The voyage keys of both sail replies: each is read only when it is there and well formed, the
// others still are, and the callback is called in every case.
TEST_F(HarborCommandsTest, BothSailRepliesReadTheirVoyageKeys) {
    using game::vo::exchange::ExchangeInfoVO;
    using game::vo::exchange::SpecialItemVO;
    // Three targets come out of this list: 9 is discovered with silk, 8 is discovered without
    // specialties, and 10 is not there. The text placed first makes the search step over a row
    // that is no harbour before it reaches the real ones.
    auto discovered = rt::make<game::vo::discover::DiscoverHarborsVO>();
    auto other = rt::make<game::vo::discover::DiscoverSimpleHarborVO>();
    other->harbor_id = 8;
    auto target = rt::make<game::vo::discover::DiscoverSimpleHarborVO>();
    target->harbor_id = 9;
    auto silk = rt::make<SpecialItemVO>();
    silk->title = u"silk";
    target->specialties = rt::make<rt::Array>();
    target->specialties->push(rt::Value(silk));
    discovered->harbors->push(rt::Value(u"not a harbour"));
    discovered->harbors->push(rt::Value(other));
    discovered->harbors->push(rt::Value(target));
    main->discoverHarborsVO(discovered);

    const std::string report = R"({"type":"plain","text":"calm sea"})";
    const std::string ranks = R"([{"user_id":"a","life":1},{"user_id":"b","life":2}])";
    const std::string cargoes = R"([{"id":1,"title":"wine","amount":3}])";
    // The reply offers wine where the discovered harbour has silk, so the title found afterwards
    // tells which source was used.
    const std::string wine = R"([{"id":4,"title":"wine"}])";
    // An empty specialty and a null one differ: "" means a new exchange state without specialties,
    // null means the old state is still in place.
    struct Case {
        const char* name;
        std::uint32_t target;
        GameReply reply;
        bool report;       // navigateReportData replaced
        int ranks;         // -1: ranking left as it was
        const char* specialty;  // first specialty of the new exchange state; null: state left as it was
        const char* journal;
    };
    // A discovered target decides the specialties even when it has none: 9 gives silk and 8 gives
    // nothing although the reply sends wine, and only the undiscovered 10 takes the wine. Cargoes
    // that are no list leave the exchange state alone while the ranks beside them are still read.
    // A failure stores nothing but still calls the callback.
    const std::vector<Case> cases = {
        {"all keys, the target discovered", 9,
         GameReply().raw("report", report).raw("ranks", ranks).raw("cargoes", cargoes).raw("specialties", wine), true,
         2, "silk", "ok"},
        {"the target not discovered", 10, GameReply().raw("cargoes", cargoes).raw("specialties", wine), false, -1,
         "wine", "ok"},
        {"a discovered target without specialties", 8, GameReply().raw("cargoes", cargoes).raw("specialties", wine),
         false, -1, "", "ok"},
        {"no report, ranks no list", 9, GameReply().raw("ranks", R"({"uid":"a"})").raw("cargoes", cargoes), false, -1,
         "silk", "ok"},
        {"a report that is no object, cargoes no list", 9,
         GameReply().raw("report", "\"text\"").raw("ranks", ranks).raw("cargoes", R"({"id":1})"), false, 2, nullptr,
         "ok"},
        {"a failure", 9, GameReply().raw("report", report).raw("ranks", ranks).raw("cargoes", cargoes).error("ERROR_TEST", "TIP", "no"),
         false, -1, nullptr, "failed"},
    };
    // Both events run through the same table, so apart from the discoverEvent mark at the end
    // their replies must have the same effects.
    for (const bool northSea : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (northSea ? " (another sea)" : " (skipped voyage)"));
            auto& locator = *MainModelLocator::getInstance();
            // A marker that no reply sends, so any other text afterwards means the report was
            // replaced.
            locator.navigateReportData = rt::Value(u"before");
            const auto& boss = game::model::BossModelLocator::getInstance();
            // Without a battle object the ranking counts as -1, so a length of 2 can only come
            // from this case's reply.
            boss->bossBattleVO = nullptr;
            // Kept so that the checks can tell by identity whether the exchange state was replaced
            // or left in place.
            auto before = rt::make<ExchangeInfoVO>();
            main->exchangeInfoVO(before);
            std::string journal;
            // Appends rather than assigns, so a second call would give "okok". The journal lives
            // for one pass only, which is enough because exchange waits until the reply has been
            // handled.
            auto fun = [&journal](bool ok, const rt::Ref<rt::DynObject>&) { journal += ok ? "ok" : "failed"; };
            rt::Ref<MvcEvent> event;
            if (northSea) event = rt::make<NavigateSailNorthSeaEvent>(c.target, false, fun);
            else event = rt::make<NavigateSailEvent>(c.target, false, fun, true);
            exchange("navigate/sail", c.reply, Constants::MN_NAVIGATE, event);
            EXPECT_EQ(journal, c.journal);
            EXPECT_EQ(rt::toString(locator.navigateReportData) != u"before", c.report);
            const auto& battle = boss->bossBattleVO;
            // Either a missing battle or a battle without a ranking gives -1, which keeps an
            // untouched ranking apart from an empty one.
            EXPECT_EQ(battle && battle->bossRankHashMap() ? battle->bossRankHashMap()->length() : -1, c.ranks);
            if (!c.specialty) {
                EXPECT_EQ(main->exchangeInfoVO(), before);
            } else {
                // Stops here if the old state is still in place, because it was made without the
                // values read below.
                ASSERT_NE(main->exchangeInfoVO(), before);
                const auto& list = main->exchangeInfoVO()->specialties;
                // A null or empty list gives no first item, which the next line turns into "", the
                // value expected for harbour 8.
                const auto first = list && list->length() > 0 ? list->get(0).as<SpecialItemVO>() : nullptr;
                EXPECT_EQ(first ? first->title.toUtf8() : std::string(), c.specialty);
                EXPECT_EQ(main->exchangeInfoVO()->cargoes()->length(), 1u);
            }
            // The mark for the other sea is set only by a successful north sea voyage; a failed
            // one or a plain sail must leave it unset.
            EXPECT_EQ(locator.discoverEvent == game::module::discover::DiscoverInfoPanel::EVENT_OTHER_SEA,
                      northSea && std::string(c.journal) == "ok");
            // Cleared at the end of each pass, or the mark of one north sea success would still be
            // there when the failure case checks for its absence.
            locator.discoverEvent = rt::String::empty();
        }
    }
}

}  // namespace
