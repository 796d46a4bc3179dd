// The corsair requests against the scripted game server: what each sends on the corsair
// channel, what its reply leaves in the corsair model (with and without each key, and after a
// failure), the change stamps, the wanted entries' titles and reward texts, and bad data.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/GameWiring.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/controls/CorsairController.h"
#include "game/events/corsair/CorsairAttackEvent.h"
#include "game/events/corsair/CorsairGatDataEvent.h"
#include "game/events/corsair/CorsairPlunderEvent.h"
#include "game/events/corsair/CorsairUpGradeBuffEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/corsair/CorsairModelLocator.h"
#include "game/mvc/control/FrontController.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/utils/bind/DataChangeEvent.h"
#include "game/vo/corsair/CorsairRouteVO.h"
#include "game/vo/corsair/CorsairSingleVO.h"
#include "game/vo/corsair/CorsairVO.h"
#include "game/vo/corsair/RouteStaticVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "support/GameServerFixture.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/SingletonChecks.h"
#include "support/UiFixture.h"

namespace {

using game::common::Constants;
using game::module::corsair::CorsairModelLocator;
using game::mvc::control::MvcEvent;
using game::mvc::control::MvcEventDispatcher;
using game::vo::corsair::CorsairSingleVO;
using testsupport::GameReply;
namespace ev = game::events::corsair;

// Checked at compile time, so a breach stops the build and not a test run.
static_assert(ClosedSingleton<CorsairModelLocator>);

// The second route is sparse on purpose of comparison: its loot is a text, its ship route is 0 and
// it has no role, while the first has each of these in full.
const char* kRoutes = R"([{"id":1,"harbor_start_id":2,"harbor_target_id":3,"profit":50,"loot":400,"is_allow_plunder":true,
                           "ship_route_id":11,"role":{"uid":"u1","nickname":"Ann","level":12,"flagship_id":7}},
                          {"id":2,"loot":"90","ship_route_id":0}])";
// Rank 2 is in the static title table set up below and rank 9 is not, so the two rows take their
// titles from different places.
const char* kCorsairs = R"([{"rank":2,"title":"ignored","is_allow_attack":1,"role":{"uid":"w2","nickname":"Bo"},
                             "rewards":{"changes":[{"type":"GOLD","amount":12000,"title":" gold"}]}},
                            {"rank":9,"title":"Nameless","rewards":{"changes":[]}}])";

// Fixture for the requests on the corsair channel. Besides the replies it records the name of each
// changed value the corsair model announces, so tests can check which views would be woken and in
// what order.
class CorsairCommandsTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        game::wireClient();
        ui = testsupport::TestUI::install();
        auto res = testsupport::JsonResource::install();
        // The tables have to be in place before initStaticData reads them. Route 11, ranks 1 and
        // 2, miracle 5 and item 8 are the known ids; tests use 12, 9 and 6 as unknown ones.
        res->json[u"CorsairRouteStaticData"] =
            testsupport::json(R"({"routes":[{"id":11,"start_x":100,"start_y":300,"end_x":300,"end_y":200}]})");
        res->json[u"NotorietyStaticData"] = testsupport::json(R"([{"rank":1,"title":"Pest"},{"rank":2,"title":"Feared"}])");
        res->json[u"MiraclesStaticData"] = testsupport::json(R"([{"id":5,"title":"Atlantis"}])");
        res->json[u"ItemStaticData"] = testsupport::json(R"({"chests":[{"item_id":8,"title":"Rum","name":"rum"}]})");
        game::common::StaticData::getInstance()->initStaticData();
        settle();
        game::mvc::control::FrontController::install<game::controls::CorsairController>();
        // Listens on the model for the whole test. The names are appended in the order of the
        // changes and are cleared only where a test does so itself.
        vo()->addEventListener(game::utils::bind::DataChangeEvent::CHANGE, [this](rt::Event& e) {
            if (auto* change = dynamic_cast<game::utils::bind::DataChangeEvent*>(&e)) woken.push_back(change->valueName.toUtf8());
        });
    }
    const rt::Ref<game::vo::corsair::CorsairVO>& vo() { return CorsairModelLocator::getInstance()->corsairVO; }
    // Unlike a count read from the log, handled grows by one per call, so each exchange has to
    // bring exactly one reply. The attack that also fetches its battle is therefore the last
    // exchange of its test. The settle at the end lets follow-up work finish before the checks.
    void exchange(const std::string& action, const GameReply& reply, const rt::Ref<MvcEvent>& event) {
        replyTo(action, reply);
        MvcEventDispatcher::dispatchEvent(Constants::MN_CORSAIR, event);
        ASSERT_TRUE(waitForCalls("reply", ++handled)) << action;
        settle();
    }
    void getData(const GameReply& reply) { exchange("corsair/getdata", reply, rt::make<ev::CorsairGatDataEvent>()); }

    rt::Ref<testsupport::TestUI> ui;
    std::vector<std::string> woken;
    // Number of replies awaited so far in this test, starting from none.
    std::size_t handled = 0;
};

TEST_F(CorsairCommandsTest, EachRequestSendsItsActionAndParametersOnTheCorsairChannel) {
    struct Case {
        const char* action;
        std::function<rt::Ref<MvcEvent>()> make;
        const char* parameters;
    };
    // The events carry a route or user and the auto_cd flag. The auto_token of true is not among
    // their arguments; the expected text shows that it is sent in any case.
    const std::vector<Case> table = {
        {"corsair/getdata", [] { return rt::make<ev::CorsairGatDataEvent>(); }, "{}"},
        {"corsair/plunder", [] { return rt::make<ev::CorsairPlunderEvent>(7, false); },
         R"({"route_id":7,"auto_token":true,"auto_cd":false})"},
        {"corsair/plunder", [] { return rt::make<ev::CorsairPlunderEvent>(3, true); },
         R"({"route_id":3,"auto_token":true,"auto_cd":true})"},
        {"corsair/attack", [] { return rt::make<ev::CorsairAttackEvent>(u"w2", true); },
         R"({"user_id":"w2","auto_token":true,"auto_cd":true})"},
        {"corsair/upgrade_buff", [] { return rt::make<ev::CorsairUpGradeBuffEvent>(); }, "{}"},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.action);
        exchange(c.action, GameReply(), c.make());
        EXPECT_EQ(server.requests().back().path, std::string("/") + c.action);
        EXPECT_EQ(sentParameters(), c.parameters);
    }
    // Five empty replies have been handled by now, and the list was never cleared, so a single
    // change from one of them would show here.
    EXPECT_TRUE(woken.empty()) << "replies without their keys change nothing";
}

TEST_F(CorsairCommandsTest, TheDataReplyReplacesEachMapItHoldsAndMovesItsStamp) {
    struct Case {
        const char* what;
        GameReply reply;
        std::vector<std::string> woken;
        // Totals in the model after the row, not the number of rows in the reply.
        std::size_t routes, corsairs, roles;  // sizes afterwards (kept from the full reply when absent)
    };
    // The rows build on each other and must keep their order. After the full reply the sizes are
    // 2, 2 and 1; the empty route list makes the first 0, the object sent in place of a list
    // changes nothing, and the later rows empty the corsairs and raise the roles to 2. The failure
    // at the end carries good routes and an empty enemy list, and neither is taken.
    const std::vector<Case> table = {
        {"every key", GameReply().raw("routes", kRoutes).raw("corsairs", kCorsairs).raw("enemies", R"([{"uid":"u1"}])")
                          .raw("buff", R"({"buff_level":3})").raw("harbors", "[]"),
         {"corsairRouteFlag", "corsairsFlag", "rolesFlag", "corsairUpGradeBuff"}, 2, 2, 1},
        {"no key", GameReply(), {}, 2, 2, 1},
        {"empty routes", GameReply().raw("routes", "[]"), {"corsairRouteFlag"}, 0, 2, 1},
        {"routes that are no list (refused: the held routes stay)", GameReply().raw("routes", R"({"id":1})"), {}, 0, 2, 1},
        {"only the wanted list", GameReply().raw("corsairs", "[]"), {"corsairsFlag"}, 0, 0, 1},
        {"only the enemies", GameReply().raw("enemies", R"([{"uid":"a"},{"uid":"b"}])"), {"rolesFlag"}, 0, 0, 2},
        {"a failure with every key", GameReply().raw("routes", kRoutes).raw("enemies", "[]").error("ERROR_X", "corsair/getdata"),
         {}, 0, 0, 2},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        woken.clear();
        getData(c.reply);
        // The order counts too: routes, corsairs, roles, then the buff. The harbours in the full
        // reply announce nothing on this model.
        EXPECT_EQ(woken, c.woken);
        ASSERT_TRUE(vo()->corsairRoute && vo()->corsairs && vo()->roles);
        EXPECT_EQ(vo()->corsairRoute->length(), c.routes);
        EXPECT_EQ(vo()->corsairs->length(), c.corsairs);
        EXPECT_EQ(vo()->roles->length(), c.roles);
    }
}

TEST_F(CorsairCommandsTest, RoutesKeepTheReplyOrderAndTheirOwners) {
    EXPECT_FALSE(vo()->corsairRoute) << "null until the first reply";
    getData(GameReply().raw("routes", kRoutes).raw("harbors", R"([{"harbor_id":4}])"));
    const auto& routes = vo()->corsairRoute;
    ASSERT_EQ(routes->length(), 2u);
    // The map is keyed by the numeric route id, so the lookup uses a number and not the text "1".
    const auto first = routes->getValueByKey(rt::Value(1u)).as<game::vo::corsair::CorsairRouteVO>();
    ASSERT_TRUE(first && first->role);
    EXPECT_EQ(first->loot, 400u);
    EXPECT_TRUE(first->is_allow_plunder);
    EXPECT_EQ(first->ship_route_id, 11u);
    EXPECT_EQ(first->role->nickname.toUtf8(), "Ann");
    // The reply has no route_index, and NaN marks it as not set; 0 could be mistaken for a real
    // index.
    EXPECT_TRUE(std::isnan(first->route_index));
    const auto second = routes->getValueByKey(rt::Value(2u)).as<game::vo::corsair::CorsairRouteVO>();
    ASSERT_TRUE(second);
    // Sent as the text "90" and stored as a number.
    EXPECT_EQ(second->loot, 90u);
    EXPECT_FALSE(second->role) << "a route without an owner has none";
    EXPECT_TRUE(game::model::MainModelLocator::getInstance()->main->harborsVO()) << "the harbour list is replaced";
}

TEST_F(CorsairCommandsTest, TwoDataRepliesInOneMillisecondBothWakeTheViews) {
    getData(GameReply().raw("routes", "[]"));
    // The same empty list again: nothing in the content differs, so it is the moved stamp that has
    // to wake the views a second time.
    getData(GameReply().raw("routes", "[]"));
    EXPECT_EQ(woken, (std::vector<std::string>{"corsairRouteFlag", "corsairRouteFlag"}));
}

TEST_F(CorsairCommandsTest, WantedEntriesTakeTheStaticTitleAndTheirFirstRewardText) {
    // A null title or intro in a row expects a null string, which is kept apart from an empty one:
    // no rewards key gives null, rewards that yield no text give "".
    struct Case {
        const char* what;
        const char* row;
        const char* title;   // null: a null title
        const char* intro;   // null: a null text
        bool attack;
    };
    // The first change that gives a text wins, and those that give none are passed over: HONOUR is
    // skipped and GOLD gives amount and title, 12000 and "G" making "12000G". Miracle 6 is
    // unknown, so the chest after it supplies "Rumx3". An item shows its amount from 2 upwards, so
    // 1 gives plain "Rum". A bare text in place of an object still produces an entry, with null
    // strings and no attack.
    const std::vector<Case> table = {
        {"a known rank takes the static title", R"({"rank":2,"title":"theirs","is_allow_attack":true})", "Feared", nullptr, true},
        {"an unknown rank takes the reply's title", R"({"rank":9,"title":"Nameless"})", "Nameless", nullptr, false},
        {"an unknown rank without a title", R"({"rank":9})", nullptr, nullptr, false},
        {"gold after an unknown kind",
         R"({"rank":1,"rewards":{"changes":[{"type":"HONOUR","amount":5,"title":"x"},{"type":"GOLD","amount":12000,"title":"G"}]}})",
         "Pest", "12000G", false},
        {"a miracle", R"({"rank":1,"rewards":{"changes":[{"type":"MIRACLE","id":5}]}})", "Pest", "Atlantis", false},
        {"an unknown miracle, then an item", R"({"rank":1,"rewards":{"changes":[{"type":"MIRACLE","id":6},{"type":"CHEST","id":8,"amount":3}]}})",
         "Pest", "Rumx3", false},
        {"an item of amount 1", R"({"rank":1,"rewards":{"changes":[{"type":"CHEST","id":8,"amount":1}]}})", "Pest", "Rum", false},
        {"an item of amount 2", R"({"rank":1,"rewards":{"changes":[{"type":"CHEST","id":8,"amount":2}]}})", "Pest", "Rumx2", false},
        {"no change yields a text", R"({"rank":1,"rewards":{"changes":[{"type":"SHIP","id":1}]}})", "Pest", "", false},
        {"rewards without changes", R"({"rank":1,"rewards":{}})", "Pest", "", false},
        {"not an object", R"("rank")", nullptr, nullptr, false},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        const auto entry = CorsairSingleVO::getInstanceByObject(testsupport::json(c.row));
        ASSERT_TRUE(entry);
        // Comparing with a null pointer is not possible, so the null rows are checked through
        // isNull.
        if (c.title) EXPECT_EQ(entry->title.toUtf8(), c.title);
        else EXPECT_TRUE(entry->title.isNull());
        if (c.intro) EXPECT_EQ(entry->rewards_intro.toUtf8(), c.intro);
        else EXPECT_TRUE(entry->rewards_intro.isNull());
        EXPECT_EQ(entry->is_allow_attack, c.attack);
    }
}

TEST_F(CorsairCommandsTest, TheStaticRouteTableAnswersItsOwnEntries) {
    // Id 11 was loaded from the static table in SetUp.
    const auto known = game::vo::corsair::RouteStaticVO::of(11);
    ASSERT_TRUE(known);
    EXPECT_EQ(known->end_y, 200);
    // For a known id the builder hands back the table's own object, so the comparison is by
    // identity, although this row holds no more than an id and a start_x.
    EXPECT_EQ(game::vo::corsair::RouteStaticVO::getInstanceByObject(testsupport::json(R"({"id":11,"start_x":1})")), known);
    // An unknown id gives a new object built from the row: a negative coordinate is kept and the
    // text "9" becomes the number 9.
    const auto fresh = game::vo::corsair::RouteStaticVO::getInstanceByObject(testsupport::json(R"({"id":12,"start_x":-4,"end_y":"9"})"));
    EXPECT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->start_x, -4);
    EXPECT_EQ(fresh->end_y, 9);
    EXPECT_FALSE(game::vo::corsair::RouteStaticVO::of(12)) << "the builder does not add to the table";
}

TEST_F(CorsairCommandsTest, ThePlunderKeepsItsBattleIdAndTheSameIdWakesNothing) {
    EXPECT_EQ(vo()->corsairBattle().toUtf8(), "");
    // The id is sent as a number and held as the text "55".
    exchange("corsair/plunder", GameReply().raw("battle_id", "55"), rt::make<ev::CorsairPlunderEvent>(1, false));
    EXPECT_EQ(vo()->corsairBattle().toUtf8(), "55");
    EXPECT_EQ(woken, (std::vector<std::string>{"corsairBattle"}));
    // The same id, now sent as a text, compares equal to the one held, so the type in the reply
    // makes no difference and no change is announced.
    exchange("corsair/plunder", GameReply().raw("battle_id", R"("55")"), rt::make<ev::CorsairPlunderEvent>(1, false));
    exchange("corsair/plunder", GameReply(), rt::make<ev::CorsairPlunderEvent>(1, false));
    // A failed reply with a new id must leave "55" in place; otherwise the sea map would play a
    // battle from a refused plunder.
    exchange("corsair/plunder", GameReply().raw("battle_id", R"("56")").error("ERROR_CD", "corsair/plunder"),
             rt::make<ev::CorsairPlunderEvent>(1, false));
    EXPECT_EQ(woken.size(), 1u) << "the same id, a reply without one and a failure wake nothing";
    EXPECT_EQ(vo()->corsairBattle().toUtf8(), "55");
    EXPECT_TRUE(ui->calls("showFight").empty()) << "the plunder's battle waits for the sea map's scene";
}

TEST_F(CorsairCommandsTest, TheAttackPlaysItsBattleAtOnce) {
    // First a success without an id, then a failure with one: neither is enough alone to show a
    // battle.
    exchange("corsair/attack", GameReply(), rt::make<ev::CorsairAttackEvent>(u"w2", true));
    exchange("corsair/attack", GameReply().raw("battle_id", R"("b9")").error("ERROR_X", "corsair/attack"),
             rt::make<ev::CorsairAttackEvent>(u"w2", true));
    EXPECT_TRUE(ui->calls("showFight").empty());
    // The shown battle fetches its report, so that request needs a scripted answer as well. It is
    // an error here, and the call to showFight is recorded all the same.
    replyTo("battle/show", GameReply().error("ERROR_X", "battle/show"));
    exchange("corsair/attack", GameReply().raw("battle_id", R"("b9")"), rt::make<ev::CorsairAttackEvent>(u"w2", true));
    EXPECT_EQ(ui->calls("showFight"), (std::vector<std::string>{"null|b9"}));
    // The id went straight to the battle view and was not left in the value that the plunder uses.
    EXPECT_EQ(vo()->corsairBattle().toUtf8(), "") << "an attack is no plunder";
}

TEST_F(CorsairCommandsTest, TheBuffReplyReplacesTheBuffAsSent) {
    // Before any buff has arrived, a reply without the key must leave the value unset and not put
    // an empty object there.
    exchange("corsair/upgrade_buff", GameReply(), rt::make<ev::CorsairUpGradeBuffEvent>());
    EXPECT_TRUE(vo()->corsairUpGradeBuff().isNullish());
    exchange("corsair/upgrade_buff", GameReply().raw("buff", R"({"buff_level":4,"buff_max_level":5})"),
             rt::make<ev::CorsairUpGradeBuffEvent>());
    // The buff is kept as a plain dynamic object, so its level is read by property name and
    // converted to a number.
    EXPECT_EQ(rt::toNumber(rt::getProperty(vo()->corsairUpGradeBuff(), u"buff_level")), 4);
    // The failure offers level 5; the held level stays 4.
    exchange("corsair/upgrade_buff", GameReply().raw("buff", R"({"buff_level":5})").error("ERROR_GOLD", "corsair/upgrade_buff"),
             rt::make<ev::CorsairUpGradeBuffEvent>());
    EXPECT_EQ(rt::toNumber(rt::getProperty(vo()->corsairUpGradeBuff(), u"buff_level")), 4);
    // Of the three replies just the second one counts as a change.
    EXPECT_EQ(woken, (std::vector<std::string>{"corsairUpGradeBuff"}));
}

}  // namespace
