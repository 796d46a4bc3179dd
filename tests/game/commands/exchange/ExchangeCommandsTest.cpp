// The exchange and shop requests against the scripted game server: the channel each event runs
// on, the action, requester, module id and exact parameters it sends, what each reply stores in
// the main model (with and without its optional keys, and nothing after a failure), which
// commands call back, the end of the popular-goods activity, and the shop's held lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/GameWiring.h"
#include "game/common/Constants.h"
#include "game/controls/ExchangeController.h"
#include "game/events/exchange/ExchangeAutoPurchaseEvent.h"
#include "game/events/exchange/ExchangeAutoSellEvent.h"
#include "game/events/exchange/ExchangeAutoTradeEvent.h"
#include "game/events/exchange/ExchangeGetInfoEvent.h"
#include "game/events/exchange/ExchangeGetMarketEvent.h"
#include "game/events/exchange/ExchangeGetPopularsEvent.h"
#include "game/events/exchange/ExchangeGetShopEvent.h"
#include "game/events/exchange/ExchangeInformationEvent.h"
#include "game/events/exchange/ExchangeShopPurchaseEvent.h"
#include "game/events/exchange/ExchangeShopRefreshEvent.h"
#include "game/events/exchange/ExchangeTradeEvent.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/exchange/PopularsTab.h"
#include "game/mvc/control/FrontController.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/Service.h"
#include "game/utils/HashMap.h"
#include "game/vo/exchange/CargolItemVO.h"
#include "game/vo/exchange/ExchangeInfoVO.h"
#include "game/vo/exchange/ExchangeInformationSimpleVO.h"
#include "game/vo/exchange/ExchangeInformationVO.h"
#include "game/vo/exchange/ExchangeTradeItemVO.h"
#include "game/vo/exchange/ExchangeTradeVO.h"
#include "game/vo/exchange/MarketMainVO.h"
#include "game/vo/exchange/ShopInfoVO.h"
#include "game/vo/exchange/ShopShelfItemVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "game/vo/monitor/MonitorNetVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "rt/Array.h"
#include "rt/JSON.h"
#include "rt/MouseEvent.h"
#include "rt/XML.h"
#include "support/GameServerFixture.h"

namespace {

using namespace game::events::exchange;
using game::common::Constants;
using game::model::MainModelLocator;
using game::mvc::control::FrontController;
using game::mvc::control::MvcEvent;
using game::mvc::control::MvcEventDispatcher;
using game::vo::exchange::ExchangeTradeItemVO;
using game::vo::exchange::ExchangeTradeVO;
using game::vo::exchange::ShopShelfItemVO;
using testsupport::GameReply;

// Gives a null string the visible text "null", so a failed comparison prints something different
// from an empty string.
std::string u8(const rt::String& s) { return s.isNull() ? "null" : s.toUtf8(); }

// Shared ground for the tests: the client wired to the scripted server, a logged-in role, and a
// running count of answered requests. A test normally sends through exchange(), which keeps the
// count; a test that dispatches or clicks by itself has to wait with the right total itself.
class ExchangeCommandsTest : public testsupport::GameServerFixture {
protected:
    // The base fixture goes first, then the client wiring and the exchange controller, whose
    // commands answer the events. The role is in harbour 5, which is where {"harbor_id":5} comes
    // from in requests whose events carry no harbour, such as ExchangeGetInfoEvent. Changing this
    // 5 changes those expected parameters too.
    void SetUp() override {
        GameServerFixture::SetUp();
        game::wireClient();
        FrontController::install<game::controls::ExchangeController>();
        main = MainModelLocator::getInstance()->main;
        auto role = rt::make<game::vo::main::RoleVO>();
        role->uid = u"u1";
        role->harbor_id = 5;
        main->role(role);
    }

    // One full round trip: script the reply, dispatch the event, wait until the reply has been
    // handled. The reply has to be in place before the dispatch, because dispatching is what sends
    // the request. The function returns void since ASSERT_TRUE leaves with a plain return; that
    // leaves this helper only, so the calling test goes on to its next line after a missed reply.
    void exchange(const std::string& action, const GameReply& r, const rt::String& channel,
                  const rt::Ref<MvcEvent>& event) {
        replyTo(action, r);
        MvcEventDispatcher::dispatchEvent(channel, event);
        // The wait takes a total for the whole test, not a number of new replies: the third round
        // trip waits for 3. The text behind the macro is built only on failure, and then lists the
        // fixture's log lines and recorded calls, to show how far the request got.
        ASSERT_TRUE(waitForCalls("reply", ++handled)) << action << " " << [this] { std::string s; for (auto& l : logLines()) s += l + "\n"; for (auto& c : calls()) s += c + "\n"; return s; }();
    }

    // One line of a trade. The four fields appear in the sent JSON under the same names and in
    // this order.
    static rt::Ref<ExchangeTradeItemVO> item(std::uint32_t id, std::uint32_t price, std::uint32_t amount, std::int32_t cost) {
        auto i = rt::make<ExchangeTradeItemVO>();
        i->commodity_id = id;
        i->price = price;
        i->amount = amount;
        i->cost = cost;
        return i;
    }
    // A trade with one purchase (5 of commodity 12 at 80) and one sale (3 of commodity 7 at 150,
    // cost 100). The "trade" row of the parameter test spells out the same figures, so both must
    // change together. The purchase and sell arrays come with the new ExchangeTradeVO and are only
    // filled here.
    static rt::Ref<ExchangeTradeVO> deal() {
        auto d = rt::make<ExchangeTradeVO>();
        d->purchase->push(rt::Value(item(12, 80, 5, 0)));
        d->sell->push(rt::Value(item(7, 150, 3, 100)));
        return d;
    }
    // The shelf's ids, "1,2".
    static std::string ids(const rt::Ref<rt::Array>& shelf) {
        std::string out;
        // A missing shelf reads "none" while an empty one reads "", so the two cannot be confused
        // in an expectation.
        if (!shelf) return "none";
        for (const rt::Value& v : shelf->items())
            out += (out.empty() ? "" : ",") + std::to_string(v.as<ShopShelfItemVO>()->id);
        return out;
    }

    rt::Ref<game::vo::main::MainVO> main;
    // Replies waited for so far in this test. GoogleTest builds a new fixture object for each
    // test, so it starts at 0 every time. Each wait made outside exchange() must raise it too if
    // more round trips follow, or the next wait is satisfied by an old reply.
    std::size_t handled = 0;
};

// Looks at the event objects alone, with nothing dispatched. Arguments that are left out show the
// defaults: auto_cd and auto_token are true, isPurchasePopulay is false.
TEST_F(ExchangeCommandsTest, TheEventsCarryTheirArgumentsAndDefaults) {
    ExchangeAutoPurchaseEvent purchase(3, false);
    EXPECT_EQ(purchase.type(), u"exchangeAutoPurchaseEvent");
    EXPECT_EQ(purchase.harborId, 3u);
    EXPECT_FALSE(purchase.auto_cd);
    EXPECT_TRUE(purchase.auto_token);
    EXPECT_FALSE(purchase.isPurchasePopulay);
    ExchangeAutoSellEvent sell(4);
    EXPECT_TRUE(sell.auto_cd);
    EXPECT_TRUE(sell.auto_token);
    ExchangeShopPurchaseEvent shop(9);
    EXPECT_EQ(shop.type(), u"exchangeShopPurchaseEvent");
    EXPECT_TRUE(shop.auto_cd);
    EXPECT_TRUE(shop.auto_token);
    const auto d = deal();
    ExchangeTradeEvent trade(d, false);
    // Compares addresses: the event hands on the very trade object it was given, not a copy.
    EXPECT_EQ(trade.trade().get(), d.get());
    EXPECT_TRUE(trade.auto_token);
    EXPECT_EQ(ExchangeInformationEvent().type(), u"exchangeInformationEvent");
    EXPECT_TRUE(ExchangeGetMarketEvent().data.isNull());
}

// Runs one table row at a time through exchange() with a bare successful reply, then checks the
// request on the server side and the monitor record on the client side.
TEST_F(ExchangeCommandsTest, EachEventSendsItsActionOnItsRequesterWithItsParameters) {
    std::vector<std::string> journal;
    // Makes a callback that notes its name and outcome, for example "get:ok" or "market:failed".
    // The journal is held by reference and must outlive every event; the name is a pointer to a
    // string literal, so keeping the pointer is enough.
    auto record = [&journal](const char* name) {
        return [&journal, name](bool ok, const rt::Ref<rt::DynObject>&) {
            journal.push_back(std::string(name) + (ok ? ":ok" : ":failed"));
        };
    };
    // One request and all that is expected of it. The journal field is the expected callback text,
    // and "" means the command does not call back at all.
    struct Case {
        const char* name;
        const char16_t* channel;
        std::function<rt::Ref<MvcEvent>()> make;
        const char* action;
        const char16_t* requester;
        std::uint32_t moduleId;
        const char* parameters;
        const char* journal;
    };
    // The parameters are compared as text, so key order and the spelling "is_purchase_populay"
    // count. "get" and "populars" send the role's harbour 5, while the buying and selling rows
    // send the 3 given to the event. Rows such as "trade" pass a recorder and still expect an
    // empty journal, which proves the callback stays silent. "buy the populars" passes nullptr
    // only to reach the fourth argument.
    const std::vector<Case> cases = {
        {"get", Constants::MN_EXCHANGE, [&] { return rt::make<ExchangeGetInfoEvent>(record("get")); }, "exchange/get",
         u"exchange1", 0, R"({"harbor_id":5})", "get:ok"},
        {"populars", Constants::MN_EXCHANGE, [&] { return rt::make<ExchangeGetPopularsEvent>(record("pop")); },
         "exchange/get_populars", u"exchange7", 7, R"({"harbor_id":5})", "pop:ok"},
        {"trade", Constants::MN_EXCHANGE, [&] { return rt::make<ExchangeTradeEvent>(deal(), true, record("trade")); },
         "exchange/trade", u"exchange2", 2,
         R"({"purchase":[{"commodity_id":12,"price":80,"amount":5,"cost":0}],)"
         R"("sell":[{"commodity_id":7,"price":150,"amount":3,"cost":100}],"auto_cd":true,"auto_token":true})",
         ""},
        {"buy all", Constants::MN_EXCHANGE, [&] { return rt::make<ExchangeAutoPurchaseEvent>(3, false, record("buy")); },
         "exchange/auto_purchase", u"exchange4", 4,
         R"({"harbor_id":3,"auto_cd":false,"auto_token":true,"is_purchase_populay":false})", ""},
        {"buy the populars", Constants::MN_EXCHANGE,
         [] { return rt::make<ExchangeAutoPurchaseEvent>(3, true, nullptr, true); }, "exchange/auto_purchase",
         u"exchange4", 4, R"({"harbor_id":3,"auto_cd":true,"auto_token":true,"is_purchase_populay":true})", ""},
        {"sell all", Constants::MN_EXCHANGE, [&] { return rt::make<ExchangeAutoSellEvent>(3, record("sell")); },
         "exchange/auto_sell", u"exchange3", 3, R"({"harbor_id":3,"auto_cd":true,"auto_token":true})", ""},
        {"trade all", Constants::MN_EXCHANGE, [&] { return rt::make<ExchangeAutoTradeEvent>(3, record("all")); },
         "exchange/auto_trade", u"exchange5", 5, R"({"harbor_id":3})", ""},
        {"information", Constants::MN_EXCHANGE, [&] { return rt::make<ExchangeInformationEvent>(record("info")); },
         "exchange/get_info", u"exchange6", 6, "{}", ""},
        {"market on main", Constants::MAIN, [&] { return rt::make<ExchangeGetMarketEvent>(record("market")); },
         "exchange/get_market", u"exchange8", 0, "{}", "market:ok"},
        {"shop on main", Constants::MAIN, [&] { return rt::make<ExchangeGetShopEvent>(record("shop")); }, "shop/get",
         u"exchange9", 0, "{}", "shop:ok"},
        {"shop on the exchange", Constants::MN_EXCHANGE, [&] { return rt::make<ExchangeGetShopEvent>(record("shop")); },
         "shop/get", u"exchange9", 0, "{}", "shop:ok"},
        {"shop purchase on main", Constants::MAIN,
         [&] { return rt::make<ExchangeShopPurchaseEvent>(4, false, record("bought")); }, "shop/purchase", u"exchange10",
         0, R"({"id":4,"auto_cd":false,"auto_token":true})", ""},
        {"shop refresh on main", Constants::MAIN, [&] { return rt::make<ExchangeShopRefreshEvent>(record("refresh")); },
         "shop/refresh", u"exchange11", 0, "{}", ""},
        {"shop refresh on the exchange", Constants::MN_EXCHANGE, [] { return rt::make<ExchangeShopRefreshEvent>(); },
         "shop/refresh", u"exchange11", 0, "{}", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, entries of the row before would count towards this one.
        journal.clear();
        exchange(c.action, GameReply().result(), c.channel, c.make());
        // The server's list grows over the whole test, so the last entry is the one belonging to
        // this row.
        EXPECT_EQ(server.requests().back().path, std::string("/") + c.action);
        EXPECT_EQ(sentParameters(), c.parameters);
        // The service is looked up by requester name and its monitor must hold this action and
        // module id, which ties the request to that requester and not merely to the right path.
        const auto monitor = game::net::Service::getInstance(c.requester)->monitorNetVO();
        EXPECT_EQ(u8(monitor->action), c.action);
        EXPECT_EQ(monitor->moduleID, c.moduleId);
        // Joins the entries with spaces, so a command calling back twice would read "get:ok
        // get:ok" and fail against "get:ok".
        std::string seen;
        for (const auto& j : journal) seen += (seen.empty() ? "" : " ") + j;
        EXPECT_EQ(seen, c.journal);
    }
    // A failure still calls back where the command calls back at all.
    journal.clear();
    exchange("exchange/get_market", GameReply().error("ERROR_TEST", "TIP", "no"), Constants::MAIN,
             rt::make<ExchangeGetMarketEvent>(record("market")));
    // Comparing the whole vector also proves that the callback ran exactly once.
    EXPECT_EQ(journal, std::vector<std::string>{"market:failed"});
}

// Sends events on the channel where nobody should listen. It cannot use exchange(), which would
// wait for a reply that is never due. The shop's get and refresh events have no row here because
// the parameter test shows them working on both channels.
TEST_F(ExchangeCommandsTest, TheExchangeEventsAreNotHeardOnMainNorTheMarketOnTheExchange) {
    struct Case {
        const char* name;
        const char16_t* channel;
        std::function<rt::Ref<MvcEvent>()> make;
    };
    const std::vector<Case> cases = {
        {"get on main", Constants::MAIN, [] { return rt::make<ExchangeGetInfoEvent>(); }},
        {"trade on main", Constants::MAIN, [] { return rt::make<ExchangeTradeEvent>(deal(), false); }},
        {"market on the exchange", Constants::MN_EXCHANGE, [] { return rt::make<ExchangeGetMarketEvent>(); }},
        {"shop purchase on the exchange", Constants::MN_EXCHANGE, [] { return rt::make<ExchangeShopPurchaseEvent>(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MvcEventDispatcher::dispatchEvent(c.channel, c.make());
    }
    // Gives a request sent by mistake time to reach the server; checking for an empty list
    // straight after the dispatch could pass too early.
    settle();
    EXPECT_TRUE(server.requests().empty());
}

// Takes each command through three replies in a row: one without the optional keys, one with them,
// and one error. What one reply leaves in the model is the starting point for the next, so the
// order matters.
TEST_F(ExchangeCommandsTest, TheExchangeRepliesStoreTheStateAndTheirOptionalKeys) {
    // One rising entry and no falling ones, so a stored copy is recognised by soareds having
    // length 1.
    const std::string markets = R"({"soareds":[{"harbor_id":7,"id":42}],"slumps":[]})";
    struct Case {
        const char* name;
        const char* action;
        const char16_t* channel;
        // A factory rather than a ready event, as each row dispatches three times and every
        // dispatch gets a new event.
        std::function<rt::Ref<MvcEvent>()> make;
        // False for buying all and trading all: their replies carry "markets" in this test as
        // well, yet the trends in the model must stay the same object.
        bool readsMarkets;
    };
    const std::vector<Case> cases = {
        {"get", "exchange/get", Constants::MN_EXCHANGE, [] { return rt::make<ExchangeGetInfoEvent>(); }, true},
        {"populars", "exchange/get_populars", Constants::MN_EXCHANGE, [] { return rt::make<ExchangeGetPopularsEvent>(); }, true},
        {"trade", "exchange/trade", Constants::MN_EXCHANGE, [] { return rt::make<ExchangeTradeEvent>(deal(), false); }, true},
        {"sell all", "exchange/auto_sell", Constants::MN_EXCHANGE, [] { return rt::make<ExchangeAutoSellEvent>(5); }, true},
        {"buy all", "exchange/auto_purchase", Constants::MN_EXCHANGE, [] { return rt::make<ExchangeAutoPurchaseEvent>(5, false); },
         false},
        {"trade all", "exchange/auto_trade", Constants::MN_EXCHANGE, [] { return rt::make<ExchangeAutoTradeEvent>(5); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Known starting values for every row: a markets object recognised by its address, 11
        // seconds, and no exchange state. A value left by the row before can then not pass for one
        // stored by this reply.
        const auto oldMarkets = rt::make<game::vo::exchange::MarketMainVO>();
        main->exchangeMarkets(oldMarkets);
        main->refreshLeftSeconds(11);
        main->exchangeInfoVO(nullptr);
        // Without the optional keys: only the state.
        exchange(c.action, GameReply().raw("cargo_spaces", "100").raw("profit_multiply", "1000")
                               .raw("cargoes", R"([{"id":5,"cost":3}])"),
                 c.channel, c.make());
        // The state was cleared above, so finding one here means this reply created it. ASSERT
        // stops the test before the null pointer would be used below.
        ASSERT_TRUE(main->exchangeInfoVO());
        EXPECT_EQ(main->exchangeInfoVO()->profit_multiply, 1000u);
        EXPECT_EQ(main->exchangeInfoVO()->cargoes()->length(), 1);
        EXPECT_EQ(main->refreshLeftSeconds(), 11);
        EXPECT_EQ(main->exchangeMarkets().get(), oldMarkets.get());
        // With them.
        exchange(c.action, GameReply().raw("cargoes", "[]").raw("refresh_left_seconds", "300").raw("markets", markets),
                 c.channel, c.make());
        // The first reply had one cargo and this one has none, so 0 shows that the new state took
        // the place of the old.
        EXPECT_EQ(main->exchangeInfoVO()->cargoes()->length(), 0);
        EXPECT_EQ(main->refreshLeftSeconds(), 300);
        // Only some commands read the trends. For those the address must differ from the starting
        // object; for the others it must still be the same.
        if (c.readsMarkets) {
            ASSERT_NE(main->exchangeMarkets().get(), oldMarkets.get());
            EXPECT_EQ(main->exchangeMarkets()->soareds->length(), 1);
        } else {
            EXPECT_EQ(main->exchangeMarkets().get(), oldMarkets.get());
        }
        // A failure stores nothing.
        const auto held = main->exchangeInfoVO();
        // The error reply carries a full payload on purpose. Its 9 seconds differ from the stored
        // 300, so storing any of it would show in the checks below.
        exchange(c.action, GameReply().raw("cargoes", "[]").raw("refresh_left_seconds", "9").error("ERROR_TEST", "TIP"),
                 c.channel, c.make());
        EXPECT_EQ(main->exchangeInfoVO().get(), held.get());
        EXPECT_EQ(main->refreshLeftSeconds(), 300);
    }
}

// The bonus arrives once, at the top of the reply, and ends up on the cargo lines: 1200 beside the
// harbours becomes profit_multiply 1200 on the line of commodity 5 in harbour 1. Harbour 2 has no
// "cargoes" key and still counts as an entry.
TEST_F(ExchangeCommandsTest, TheTradeInformationAndTheMarketTrends) {
    exchange("exchange/get_info",
             GameReply().raw("profit_multiply", "1200").raw("harbors", R"([{"harbor_id":1,"cargoes":[{"id":5}]},{"harbor_id":2}])"),
             Constants::MN_EXCHANGE, rt::make<ExchangeInformationEvent>());
    ASSERT_TRUE(main->exchangeInformationVO());
    ASSERT_EQ(main->exchangeInformationVO()->length(), 2);
    auto harbour = main->exchangeInformationVO()->getValueByKey(rt::Value(1u)).as<game::vo::exchange::ExchangeInformationSimpleVO>();
    EXPECT_EQ(harbour->cargolItemHashMap->getValueByIndex(0).as<game::vo::exchange::CargolItemVO>()->profit_multiply, 1200u);
    // Without a bonus: 0 on every line.
    exchange("exchange/get_info", GameReply().raw("harbors", R"([{"harbor_id":1,"cargoes":[{"id":5}]}])"),
             Constants::MN_EXCHANGE, rt::make<ExchangeInformationEvent>());
    // Looked up again in the model, since the variable still points at the harbour found before
    // the second reply.
    harbour = main->exchangeInformationVO()->getValueByKey(rt::Value(1u)).as<game::vo::exchange::ExchangeInformationSimpleVO>();
    EXPECT_EQ(harbour->cargolItemHashMap->getValueByIndex(0).as<game::vo::exchange::CargolItemVO>()->profit_multiply, 0u);

    // The market: stored with "markets"; without, nothing changes and the callback still hears true.
    bool heard = false;
    exchange("exchange/get_market", GameReply().raw("markets", R"({"slumps":[{"harbor_id":7,"category_id":3}]})"),
             Constants::MAIN, rt::make<ExchangeGetMarketEvent>());
    // Kept to compare addresses after the next reply, which has no "markets" key.
    const auto trends = main->exchangeMarkets();
    ASSERT_TRUE(trends);
    EXPECT_EQ(trends->slumps->length(), 1);
    // The flag becomes true only if the callback reports success and also receives a data object.
    exchange("exchange/get_market", GameReply(), Constants::MAIN,
             rt::make<ExchangeGetMarketEvent>([&heard](bool ok, const rt::Ref<rt::DynObject>& data) { heard = ok && data; }));
    EXPECT_EQ(main->exchangeMarkets().get(), trends.get());
    EXPECT_TRUE(heard);
}

// Two requests are under way at once, so the events are dispatched directly and both replies are
// scripted beforehand. They travel on different requesters, exchange8 for the market and exchange7
// for the popular goods.
TEST_F(ExchangeCommandsTest, TheMarketAndThePopularsSentTogetherAreBothAnswered) {
    replyTo("exchange/get_market", GameReply().raw("markets", R"({"soareds":[]})"));
    replyTo("exchange/get_populars", GameReply().raw("cargoes", R"([{"id":5}])"));
    std::vector<std::string> heard;
    MvcEventDispatcher::dispatchEvent(Constants::MAIN, rt::make<ExchangeGetMarketEvent>(
                                                           [&heard](bool ok, const rt::Ref<rt::DynObject>&) {
                                                               if (ok) heard.push_back("market");
                                                           }));
    MvcEventDispatcher::dispatchEvent(Constants::MN_EXCHANGE, rt::make<ExchangeGetPopularsEvent>(
                                                                  [&heard](bool ok, const rt::Ref<rt::DynObject>&) {
                                                                      if (ok) heard.push_back("populars");
                                                                  }));
    // Waits for both replies together with a plain 2; handled is not raised, so a later exchange()
    // in this test would need it set first.
    ASSERT_TRUE(waitForCalls("reply", 2));
    // The replies may arrive in either order, so the names are sorted before they are compared.
    std::sort(heard.begin(), heard.end());
    EXPECT_EQ(heard, (std::vector<std::string>{"market", "populars"}));
    EXPECT_TRUE(main->exchangeMarkets());
    EXPECT_EQ(main->exchangeInfoVO()->cargoes()->length(), 1);
}

// Both rows send the same popular-goods purchase and differ in the error type alone, so that type
// decides whether the current world game is cleared.
TEST_F(ExchangeCommandsTest, AFinishedPopularActivityEndsOnlyOnItsOwnErrorType) {
    struct Case {
        const char* type;
        bool ended;
    };
    const std::vector<Case> cases = {{"ERROR_POPULAR_FINISH", true}, {"ERROR_NOT_ENOUGH_COINS", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // A new game for every row, because the first row ends with it cleared.
        main->currentWorldGameSimpleVO(rt::make<game::vo::main::WorldGameVO>());
        exchange("exchange/auto_purchase", GameReply().error(c.type, "TIP"), Constants::MN_EXCHANGE,
                 rt::make<ExchangeAutoPurchaseEvent>(5, false, nullptr, true));
        EXPECT_EQ(!main->currentWorldGameSimpleVO(), c.ended);
    }
}

// The popular goods tab in its purchase view: the purchase button's request is refused as
// "ERROR_POPULAR_FINISH" and the tab turns to its no-activity view.
TEST_F(ExchangeCommandsTest, AFinishedPopularActivityTurnsThePopularTabToItsNoActivityView) {
    // The text the tab must show once the activity is over; the end of the test compares against
    // it.
    language["1500306"] = "No activity";
    // A cut-down layout with just the two controls this test looks at. Their names are those of
    // the tab's fields, and the layout has to be in place before the tab is created and started.
    Constants::UIC_EXCHANGE() = rt::XML::parse(uR"(<Exchange><popularsTab>
        <text name="worningTxt" property='{"x": 20, "y": 180}'/>
        <button name="_allPurchaseBtn" property='{"x": 430, "y": 330}'/></popularsTab></Exchange>)");
    auto games = rt::make<game::utils::HashMap>();
    // A popular-goods game in harbour 5, the same harbour as the role from SetUp.
    games->add(rt::Value(game::vo::main::WorldGameVO::getInstanceByObject(rt::JSON::parse(
        R"({"id": 1, "category": "GAME_CATEGORY_POPULAR", "harbor_id": 5, "left": 100, "left_seconds": 600,
            "me": {"quantity": 1}, "ranks": []})"))));
    main->worldGameHashMap(games);
    // One record with 3 of 5 tokens serves both the exchange and the popular cooldown, so a change
    // to it is seen through both.
    auto record = rt::make<game::vo::main::CoolDownSimpleVO>();
    record->tokens = 3;
    record->token_total = 5;
    const auto& coolDown = MainModelLocator::getInstance()->coolDown;
    coolDown->exchange(record);
    coolDown->popular(record);

    auto tab = rt::make<game::module::exchange::PopularsTab>();
    // Scripted before startup(), because starting the tab is what requests the popular goods. That
    // request bypasses exchange(), so the wait below raises handled by hand.
    replyTo("exchange/get_populars", GameReply().raw("cargo_spaces", "100").raw("cargoes", "[]").raw("specialties", "[]"));
    tab->startup();
    ASSERT_TRUE(waitForCalls("reply", ++handled));
    // Stops here if the layout did not produce both controls, as the lines below use them
    // directly.
    ASSERT_TRUE(tab->worningTxt && tab->_allPurchaseBtn);
    // The hidden text and the visible button mark the purchase view. Checking them first proves
    // that the later switch was caused by the refusal.
    ASSERT_FALSE(tab->worningTxt->visible()) << "the purchase view";
    ASSERT_TRUE(tab->_allPurchaseBtn->visible());

    replyTo("exchange/auto_purchase", GameReply().error("ERROR_POPULAR_FINISH", "TIP"));
    // Clicks the real button, so the whole path is covered: the tab's listener, the request, the
    // error reply and the tab's reaction to it.
    tab->_allPurchaseBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    ASSERT_TRUE(waitForCalls("reply", ++handled));
    EXPECT_FALSE(main->currentWorldGameSimpleVO());
    EXPECT_TRUE(tab->worningTxt->visible());
    EXPECT_EQ(tab->worningTxt->htmlText().toUtf8(), "No activity");
    EXPECT_FALSE(tab->_allPurchaseBtn->visible());
    // The tab has also let go of its harbour, going back to 0.
    EXPECT_EQ(tab->harborId(), 0u);
    tab->reset();
}

// Follows the shop through four replies and keeps the state object after each success, so that
// new, carried over and shared parts can be told apart by address.
TEST_F(ExchangeCommandsTest, TheShopsRepliesAndTheHeldLists) {
    exchange("shop/get",
             GameReply().raw("refresh_golds", "20").raw("shelf", R"([{"id":1},{"id":2},{"id":3}])")
                 .raw("best_shelf", R"([{"id":9}])").raw("logs", R"([{"message":"a"}])"),
             Constants::MAIN, rt::make<ExchangeGetShopEvent>());
    const auto first = main->shopInfoVO();
    ASSERT_TRUE(first);
    EXPECT_EQ(ids(first->shelf), "1,2,3");

    // A purchase with a shelf and a log: the new state has them, the old one takes them too.
    exchange("shop/purchase", GameReply().raw("shelf", R"([{"id":2},{"id":3}])").raw("logs", R"([{"message":"a"},{"message":"b"}])"),
             Constants::MAIN, rt::make<ExchangeShopPurchaseEvent>(1));
    const auto second = main->shopInfoVO();
    ASSERT_NE(second.get(), first.get());
    EXPECT_EQ(ids(second->shelf), "2,3");
    EXPECT_EQ(second->logs->length(), 2);
    // The purchase reply had no "best_shelf", so the new state carries on the very list of the old
    // one.
    EXPECT_EQ(second->best_shelf.get(), first->best_shelf.get());
    // Whoever still holds the first state sees the new shelf: first->shelf read "1,2,3" before the
    // purchase and is now the same array as the second state's, "2,3".
    EXPECT_EQ(first->shelf.get(), second->shelf.get());

    // A refresh without a shelf keeps the shelf on show (and the logs and featured rows).
    exchange("shop/refresh", GameReply().raw("refresh_golds", "30"), Constants::MAIN, rt::make<ExchangeShopRefreshEvent>());
    const auto third = main->shopInfoVO();
    // 30 replaces the 20 of the first reply, which shows that the refresh was stored even though
    // it brought no shelf.
    EXPECT_EQ(third->refresh_golds, 30u);
    EXPECT_EQ(ids(third->shelf), "2,3");
    EXPECT_EQ(third->logs.get(), second->logs.get());

    // A failure stores nothing.
    exchange("shop/purchase", GameReply().raw("shelf", "[]").error("ERROR_TEST", "TIP"), Constants::MAIN,
             rt::make<ExchangeShopPurchaseEvent>(2));
    EXPECT_EQ(main->shopInfoVO().get(), third.get());
    // The refused purchase carried an empty shelf. Had it been written into the held state, this
    // would read "" instead of "2,3", even with the state object itself unchanged.
    EXPECT_EQ(ids(third->shelf), "2,3");
}

}  // namespace
