// The lists the model locators build (ModelLists) from a command's reply, a part of it and a
// kept battle reply: each list is read as a server writes it (keyed by index too) and through its
// rows' record, so a list holding one junk row beside a good one is refused with one failure
// logged (naming the reply's action, the key and the row) and the model keeps the list it held;
// a good list is taken, and null is no list.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/GameWiring.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/controls/CorsairController.h"
#include "game/controls/FleetController.h"
#include "game/events/assistent/AssistentGetDataEvent.h"
#include "game/events/assistent/AssistentGetGameListEvent.h"
#include "game/events/corps/CorpsPurchasePropsEvent.h"
#include "game/events/corps/CorpsUsePropsEvent.h"
#include "game/events/corsair/CorsairGatDataEvent.h"
#include "game/events/fleet/FormationEvent.h"
#include "game/events/guild/GuildGetGamesEvent.h"
#include "game/events/guild/GuildWorshipInfoEvent.h"
#include "game/events/item/gift/ItemsGetDaysPacksEvent.h"
#include "game/events/shipyard/create/ShipyardGetDesignInfoEvent.h"
#include "game/events/shipyard/shipbuilding/ShipsEvent.h"
#include "game/events/task/main/GetMainTaskListEvent.h"
#include "game/model/AssistentModelLocator.h"
#include "game/model/CorpsModelLocator.h"
#include "game/vo/corps/ItemCorpsVO.h"
#include "game/model/FleetModelLocator.h"
#include "game/model/GuildModelLocator.h"
#include "game/model/ItemModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/model/ShipyardModelLocator.h"
#include "game/model/TaskModelLocator.h"
#include "game/module/corps/CorpsInfo.h"
#include "game/module/corsair/CorsairModelLocator.h"
#include "game/mvc/control/FrontController.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/vo/PageData.h"
#include "game/vo/assistent/AssistentVO.h"
#include "game/vo/corps/CorpsVO.h"
#include "game/vo/corsair/CorsairVO.h"
#include "game/vo/fleet/FormationVO.h"
#include "game/vo/guild/GuildVO.h"
#include "game/vo/item/GiftListVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/shipyard/ShipsVO.h"
#include "game/vo/task/MainTaskVO.h"
#include "rt/DynObject.h"
#include "support/GameServerFixture.h"
#include "support/Json.h"
#include "support/JsonResource.h"

namespace modellistrows {

using game::common::Constants;
using game::mvc::control::MvcEvent;
using testsupport::GameReply;

// The list a model holds for one place: which object, and how many rows.
struct Held {
    const void* list = nullptr;
    int rows = -1;
};
template <class Map>
Held heldOf(const rt::Ref<Map>& map) {
    return map ? Held{map.get(), map->length()} : Held{};
}

// One place a list is read: the request, the key (as the failure names it), the reply made of a
// list, and the list the model holds. A good row is `naming` and `rest`; field is a field of its
// value object that is a number or a text (an object there is junk).
struct Place {
    const char* name;
    const char* action;
    const char16_t* channel;
    std::function<rt::Ref<MvcEvent>()> event;
    const char* key;
    std::function<GameReply(const std::string& list)> reply;
    std::string naming;  // "\"id\":1"; empty for a record named by no field
    std::string rest;
    const char* field;
    std::function<Held()> held;
    // Its readers leave an empty row (null, {}, []) out and read the rest.
    bool leavesOutEmptyRows = false;
};

rt::Ref<game::vo::main::MainVO> mainVO() { return game::model::MainModelLocator::getInstance()->main; }

class ModelListRowsTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        game::wireClient();
        auto res = testsupport::JsonResource::install();
        for (const char16_t* table : {u"ShipsStaticData", u"FormationsStaticData", u"SkillsStaticData", u"CorpsStaticData",
                                      u"CorsairRouteStaticData", u"NotorietyStaticData"})
            res->json[table] = testsupport::json("[]");
        res->json[u"ItemStaticData"] = testsupport::json(
            R"({"maps":[],"chests":[],"props":[],"fragments":[],"equipments":[],"stuffs":[],"designs":[],
                "spirits":[],"books":[],"potentials":[],"exps":[],"corps":[]})");
        game::common::StaticData::getInstance()->initStaticData();
        settle();
        game::mvc::control::FrontController::install<game::controls::CorsairController>();
        game::mvc::control::FrontController::install<game::controls::FleetController>();
        game::module::corps::CorpsInfo::PREPARE_SECONDS = 0;
        mainVO()->role(rt::make<game::vo::main::RoleVO>());
    }
    void exchange(const Place& p, const std::string& list) {
        replyTo(p.action, p.reply(list));
        const std::size_t handled = callsNamed("reply").size();
        game::mvc::control::MvcEventDispatcher::dispatchEvent(p.channel, p.event());
        ASSERT_TRUE(waitForCalls("reply", handled + 1)) << p.action;
        settle();
    }
    std::vector<std::string> failures(const std::string& key) const {
        std::vector<std::string> out;
        for (const std::string& line : logLines())
            if (line.find("step failed: " + key + " ") != std::string::npos) out.push_back(line);
        return out;
    }
};

std::vector<Place> places() {
    namespace ev = game::events;
    using game::model::CorpsModelLocator;
    const auto corps = [] { return CorpsModelLocator::getInstance()->corpsVO; };
    // A kept battle reply ("corps"), applied on the spot and again as the views start up.
    const auto battle = [](const char* key) {
        return [key](const std::string& list) {
            return GameReply().raw("corps", std::string(R"({"fort_id":1,"left_sailors":5,")") + key + "\":" + list + "}");
        };
    };
    const auto useProps = [] { return rt::make<ev::corps::CorpsUsePropsEvent>(u"p1", u"u2"); };
    const auto plain = [](const char* key) {
        return [key](const std::string& list) { return GameReply().raw(key, list); };
    };
    return {
        {"corsair routes", "corsair/getdata", Constants::MN_CORSAIR, [] { return rt::make<ev::corsair::CorsairGatDataEvent>(); },
         "routes", plain("routes"), R"("id":1)", R"("loot":400,"role":{"uid":"u1"})", "profit",
         [] { return heldOf(game::module::corsair::CorsairModelLocator::getInstance()->corsairVO->corsairRoute); }},
        {"wanted corsairs", "corsair/getdata", Constants::MN_CORSAIR, [] { return rt::make<ev::corsair::CorsairGatDataEvent>(); },
         "corsairs", plain("corsairs"), R"("rank":2)", R"("is_allow_attack":true,"role":{"uid":"w2"})", "title",
         [] { return heldOf(game::module::corsair::CorsairModelLocator::getInstance()->corsairVO->corsairs); }},
        {"bought props", "corps/purchase_props", Constants::MAIN, [] { return rt::make<ev::corps::CorpsPurchasePropsEvent>(false); },
         "props", plain("props"), R"("role_item_id":"cp1","item_id":9401)", R"("amount":2)", "level",
         [corps] { return heldOf(corps()->propsHashMap()); }, true},
        {"kept forts", "corps/use_props", Constants::MAIN, useProps, "forts", battle("forts"), R"("fort_id":2)",
         R"("category":"FORT_OUTER_DEFENCE")", "is_allow_enter", [corps] { return heldOf(corps()->fortsHashMap()); }, true},
        {"kept guild ranking", "corps/use_props", Constants::MAIN, useProps, "ranks", battle("ranks"), R"("rank":1)",
         R"("guild_id":5,"title":"Sea Wolves")", "bloods", [corps] { return heldOf(corps()->ranksHashMap()); }, true},
        {"kept member ranking", "corps/use_props", Constants::MAIN, useProps, "members", battle("members"), R"("rank":1)",
         R"("role":{"uid":"c1"})", "quantity", [corps] { return heldOf(corps()->members()); }, true},
        {"kept effects", "corps/use_props", Constants::MAIN, useProps, "effects", battle("effects"), "",
         R"("effect":"EFFECT_ATTACK_ADD","add":5)", "effect_value", [] { return heldOf(mainVO()->role()->effects); }},
        {"main tasks", "tasks/main", Constants::MN_TASK, [] { return rt::make<ev::task::main::GetMainTaskListEvent>(); },
         "tasks", plain("tasks"), R"("role_task_id":"rt1")", R"("task_id":1,"status":"ACCEPT")", "rare",
         [] { return heldOf(game::model::TaskModelLocator::getInstance()->main->taskList->showList()); }},
        {"ships for sale", "shipyard/ships", Constants::MN_SHIPYARD, [] { return rt::make<ev::shipyard::shipbuilding::ShipsEvent>(); },
         "shipsells", plain("shipsells"), R"("ship_id":2)", R"("price":8000,"spaces":[{"space_id":1,"category":"SAILOR"}])", "level",
         [] { return heldOf(game::model::ShipyardModelLocator::getInstance()->sellShips->shipList->showList()); }},
        {"catalogue stuffs", "shipyard/design_info", Constants::MN_SHIPYARD,
         [] { return rt::make<ev::shipyard::create::ShipyardGetDesignInfoEvent>(); }, "stuffs", plain("stuffs"),
         R"("item_id":7001)", R"("role_item_id":"rs1")", "amount",
         [] { return heldOf(game::model::ShipyardModelLocator::getInstance()->sellShips->shipStuffsHashMap()); }},
        {"catalogue designs", "shipyard/design_info", Constants::MN_SHIPYARD,
         [] { return rt::make<ev::shipyard::create::ShipyardGetDesignInfoEvent>(); }, "designs", plain("designs"), "",
         R"("item_id":8002,"role_item_id":"rd1")", "sails",
         [] { return heldOf(game::model::ShipyardModelLocator::getInstance()->sellShips->shipDesignsHashMap()); }},
        {"assistant tasks", "assistant/get_data", Constants::MN_ASSISTENT, [] { return rt::make<ev::assistent::AssistentGetDataEvent>(); },
         "missions", plain("missions"), R"("task_id":201)", R"("completes":0)", "total",
         [] { return heldOf(game::model::AssistentModelLocator::getInstance()->assistentVO->assistentTaskHashMap()); }},
        {"assistant offers", "assistant/get_data", Constants::MN_ASSISTENT, [] { return rt::make<ev::assistent::AssistentGetDataEvent>(); },
         "redeem_list", plain("redeem_list"), R"("task_id":202)", R"("category":"daily_202")", "golds",
         [] { return heldOf(game::model::AssistentModelLocator::getInstance()->assistentVO->assistentRedeemHashMap()); }},
        {"assistant calendar", "assistant/games", Constants::MN_ASSISTENT,
         [] { return rt::make<ev::assistent::AssistentGetGameListEvent>(false); }, "game_list", plain("game_list"), "",
         R"("name":"A_ARENA","category":"GAME_CATEGORY_ARENA")", "title",
         [] { return heldOf(game::model::AssistentModelLocator::getInstance()->assistentVO->assistentGameList()); }},
        {"company calendar", "guilds/games", Constants::MAIN, [] { return rt::make<ev::guild::GuildGetGamesEvent>(); }, "games",
         plain("games"), "", R"("category":"GAME_CATEGORY_CORPS_BID")", "time", [] { return heldOf(mainVO()->guildGameHashMap()); }},
        {"formations", "fleet/formation", Constants::MN_FLEET, [] { return rt::make<ev::fleet::FormationEvent>(); }, "formations",
         plain("formations"), R"("formation_id":1)", R"("slots":[])", "skill_id",
         [] { return heldOf(game::model::FleetModelLocator::getInstance()->formationVO->formationList()); }},
        {"worship log", "guilds/worshipinfo", Constants::MN_GUILD, [] { return rt::make<ev::guild::GuildWorshipInfoEvent>(); },
         "worship_logs", plain("worship_logs"), "", R"("message":"Ada worshipped")", "time",
         [] { return heldOf(game::model::GuildModelLocator::getInstance()->guildVO->guildWorshipHashmap()); }},
        {"day packs", "items/get_days_packs", Constants::MAIN, [] { return rt::make<ev::item::gift::ItemsGetDaysPacksEvent>(); },
         "days_packs", plain("days_packs"), R"("pack_id":"day1")", R"("title":"Day 1")", "role_days",
         [] { return heldOf(game::model::ItemModelLocator::getInstance()->giftListVO->giftDayHashMap()); }},
    };
}

TEST_F(ModelListRowsTest, AListWithOneJunkRowIsRefusedOnceAndTheHeldListStays) {
    for (const Place& p : places()) {
        const std::string comma = p.naming.empty() ? "" : ",";
        const std::string good = "{" + p.naming + comma + p.rest + "}";
        std::vector<std::pair<std::string, std::string>> junk = {
            {"a text", R"("x")"}, {"a number", "7"}, {"a list", "[]"},
            {"a field as an object", "{" + p.naming + comma + p.rest + ",\"" + p.field + "\":{}}"},
        };
        // A row gives its naming field, or, for a record named by no field, one of its fields.
        junk.emplace_back("an empty object", "{}");
        junk.emplace_back("a row without its naming field", p.naming.empty() ? std::string(R"({"other":1})") : "{" + p.rest + "}");
        SCOPED_TRACE(p.name);
        exchange(p, R"({"1":)" + good + R"(,"0":)" + good + "}");
        EXPECT_EQ(p.held().rows, 2) << "a list keyed by index gives the rows its array gives";
        exchange(p, "[" + good + "," + good + "]");
        const Held before = p.held();
        ASSERT_EQ(before.rows, 2) << "a good list is taken";
        for (const auto& [form, row] : junk) {
            if (p.leavesOutEmptyRows && (row == "[]" || row == "{}")) continue;
            SCOPED_TRACE(form);
            const auto logged = failures(p.key).size();
            exchange(p, "[" + good + "," + row + "]");
            game::model::CorpsModelLocator::getInstance()->initEnterData();  // a kept reply, applied again
            const auto lines = failures(p.key);
            ASSERT_EQ(lines.size(), logged + 1);
            // A kept battle reply is applied by the model, which names it so.
            const bool kept = std::string(p.action) == "corps/use_props";
            EXPECT_NE(lines.back().find(kept ? "the kept battle reply corps" : p.action), std::string::npos) << lines.back();
            EXPECT_NE(lines.back().find("at [1]"), std::string::npos) << lines.back();
            const Held after = p.held();
            EXPECT_EQ(after.list, before.list);
            EXPECT_EQ(after.rows, 2);
        }
        // null is no list, nothing logged: the list held is emptied (the kept battle reply
        // replaces its forts and rankings only by rows that change a held one, so it keeps them).
        const auto logged = failures(p.key).size();
        exchange(p, "null");
        EXPECT_EQ(failures(p.key).size(), logged) << "null";
        const bool guarded = std::string(p.action) == "corps/use_props" && std::string(p.key) != "effects";
        EXPECT_EQ(p.held().rows, guarded ? 2 : 0) << "null";
        // An empty row its readers leave out costs nothing of the rest, nothing logged.
        if (p.leavesOutEmptyRows)
            for (const char* row : {"null", "{}", "[]"}) {
                SCOPED_TRACE(std::string("an empty row ") + row);
                exchange(p, "[" + good + "," + row + "]");
                game::model::CorpsModelLocator::getInstance()->initEnterData();
                EXPECT_EQ(failures(p.key).size(), logged);
                EXPECT_GE(p.held().rows, 1);
            }
    }
}

// An owned prop is named by its owned-item id, a prop without one (none, or an empty text) by its
// item id: each is filed under that key. A prop with neither, or an owned-item id of another kind,
// is none, and the list held stays.
TEST_F(ModelListRowsTest, AnOwnedPropIsNamedByItsOwnedItemIdElseByItsItemId) {
    const auto all = places();
    const Place& bought = *std::ranges::find_if(all, [](const Place& p) { return std::string(p.name) == "bought props"; });
    const auto keys = [] {
        std::vector<std::string> out;
        const auto& props = game::model::CorpsModelLocator::getInstance()->corpsVO->propsHashMap();
        for (int i = 0; props && i < props->length(); ++i)
            if (const auto prop = props->getValueByIndex(i).as<game::vo::corps::ItemCorpsVO>())
                out.push_back(rt::toString(prop->hashMapKey()).toUtf8());
        return out;
    };
    struct Case {
        const char* name;
        std::string props;
        std::vector<std::string> keys;  // empty: refused, the held list stays
    };
    const std::vector<Case> cases = {
        {"owned, and by item id alone", R"([{"role_item_id":"cp1","item_id":9401},{"item_id":9402},{"role_item_id":"","item_id":9403}])",
         {"cp1", "9402", "9403"}},
        {"owned without its item id", R"([{"role_item_id":"cp2","amount":1}])", {"cp2"}},
        {"neither id", R"([{"item_id":9401},{"role_item_id":"","amount":2}])", {}},
        {"an owned-item id of another kind", R"([{"item_id":9401},{"role_item_id":{},"item_id":9402}])", {}},
        {"an item id of no id", R"([{"item_id":9401},{"item_id":"x"}])", {}},
    };
    exchange(bought, R"([{"item_id":9400}])");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = keys();
        const auto logged = failures("props").size();
        exchange(bought, c.props);
        EXPECT_EQ(keys(), c.keys.empty() ? before : c.keys);
        EXPECT_EQ(failures("props").size(), logged + (c.keys.empty() ? 1 : 0));
        if (!c.keys.empty()) exchange(bought, R"([{"item_id":9400}])");
    }
}

}  // namespace modellistrows
