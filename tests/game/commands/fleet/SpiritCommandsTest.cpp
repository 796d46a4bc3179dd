// The ten spirit requests against the scripted game server: what each sends on which channel,
// what the replies hand to the fleet window's spirit tab and leave in the main and fleet
// models, the divination replies with no board and with the board open, and the conversion's
// edits of the item lists.
#include "game/utils/debug/Debug.h"
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "assets/SymbolRegistry.h"
#include "game/GameWiring.h"
#include "game/commands/fleet/spirit/SpiritConversionCommand.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/common/UIManager.h"
#include "game/controls/FleetController.h"
#include "game/controls/MainController.h"
#include "game/events/fleet/spirit/SpiritChangeCardEvent.h"
#include "game/events/fleet/spirit/SpiritConversionEvent.h"
#include "game/events/fleet/spirit/SpiritDivineInfoEvent.h"
#include "game/events/fleet/spirit/SpiritFeedShipEvent.h"
#include "game/events/fleet/spirit/SpiritGetDataEvent.h"
#include "game/events/fleet/spirit/SpiritRefreshShipEvent.h"
#include "game/events/fleet/spirit/SpiritSelectCardEvent.h"
#include "game/events/fleet/spirit/SpiritStartDivineEvent.h"
#include "game/events/fleet/spirit/SpiritTakeCardEvent.h"
#include "game/events/fleet/spirit/SpiritUpgradeEvent.h"
#include "game/model/FleetModelLocator.h"
#include "game/model/ItemModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/WindowSkins.h"
#include "game/module/fleet/Fleet.h"
#include "game/module/fleet/spirit/CardMovieItem.h"
#include "game/module/fleet/spirit/ChangeCardSprite.h"
#include "game/module/fleet/spirit/DivinationPanel.h"
#include "game/module/fleet/spirit/SpiritCardItem.h"
#include "game/module/fleet/spirit/SpiritTab.h"
#include "game/components/velmarComponents/List.h"
#include "game/vo/shipyard/SpiritCardVO.h"
#include "rt/MouseEvent.h"
#include "rt/XML.h"
#include "support/SymbolFixture.h"
#include "game/module/item/ItemsTab.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/vo/PageData.h"
#include "game/vo/fleet/SpiritDivinationPerfectVO.h"
#include "game/vo/fleet/SpiritSelectCardVO.h"
#include "game/vo/item/ItemListVO.h"
#include "game/vo/item/ItemSpiritVO.h"
#include "game/vo/item/ItemStuffVO.h"
#include "game/vo/item/ItemFragmentVO.h"
#include "game/vo/main/MainVO.h"
#include "game/display/GameTextField.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "support/GameServerFixture.h"
#include "../RefusedRecords.h"
#include "support/Json.h"
#include "support/JsonResource.h"

namespace {

using game::common::Constants;
using game::mvc::control::MvcEvent;
using game::mvc::control::MvcEventDispatcher;
using game::vo::shipyard::ShipSimpleVO;
using testsupport::GameReply;
using testsupport::json;
namespace ev = game::events::fleet::spirit;
using game::module::fleet::spirit::DivinationPanel;
using game::commands::fleet::spirit::SpiritConversionCommand;

// Runs the spirit requests from event to reply and checks what reaches the server, the models, the
// spirit tab, the divination board and the kept inventory. The base fixture installs both
// controllers and offers exchange, which scripts a reply, dispatches an event and waits on a
// running count of handled replies. Two derived fixtures add to it: one opens the board, whose own
// request joins that count, the other fills the inventory that the conversion edits. The inventory
// and the conversion flag are static, so both are reset before and after each test.
rt::Ref<rt::Array> locks(std::initializer_list<const char16_t*> keys) {
    auto a = rt::make<rt::Array>();
    for (const char16_t* k : keys) a->push(rt::Value(k));
    return a;
}

// The text null marks an absent map, which differs from the empty text an empty map gives; an
// entry that is not a ship shows as a question mark. Joining the ids lets one comparison cover
// order and membership.
std::string idsOf(const rt::Ref<game::utils::HashMap>& ships) {
    if (!ships) return "null";
    std::string out;
    for (int i = 0; i < ships->length(); ++i) {
        auto s = ships->getValueByIndex(i).as<ShipSimpleVO>();
        out += (i ? "," : "") + (s ? s->role_ship_id.toUtf8() : std::string("?"));
    }
    return out;
}

class SpiritCommandsTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        game::wireClient();
        auto res = testsupport::JsonResource::install();
        for (const char16_t* table : {u"ShipsStaticData", u"SkillsStaticData"}) res->json[table] = json("[]");
        res->json[u"SpiritsStaticData"] = json(R"({"cards": [{"id": "", "card_id": 7, "name": "CARD_007"}], "groups": []})");
        res->json[u"ItemStaticData"] = json(R"({"equipments": [], "stuffs": [{"item_id": 5}], "fragments": [], "spirits": []})");
        // Reads the tables set just above, so they have to be in the resource first. Card 7 is the
        // one spirit card known at this point and item 5 the one stuff.
        game::common::StaticData::getInstance()->initStaticData();
        settle();
        // Both controllers are needed because the conversion is dispatched on MAIN and the other
        // spirit requests on MN_FLEET.
        game::mvc::control::FrontController::install<game::controls::FleetController>();
        game::mvc::control::FrontController::install<game::controls::MainController>();
        SpiritConversionCommand::IS_CONVERSION = false;
        game::module::item::ItemsTab::itemData = nullptr;
    }
    // The static inventory and flag outlive the fixture object, so they are cleared here as well
    // as in SetUp; later tests in the same program then start without them.
    void TearDown() override {
        game::module::item::ItemsTab::itemData = nullptr;
        SpiritConversionCommand::IS_CONVERSION = false;
        GameServerFixture::TearDown();
    }
    // The fleet window as its opener leaves it in the UI manager, and its spirit tab.
    rt::Ref<game::module::fleet::spirit::SpiritTab> fleetWindow() {
        rt::Ref<game::module::fleet::Fleet> w;
        // The window is created inside the callback, while the window skins are in place, and
        // carried out through w. It is then stored in the UI manager's modules, where the tests
        // with a window expect the replies to find it.
        testsupport::makeWithWindowSkins([&w] { w = game::module::fleet::Fleet::instance(); });
        game::common::UIManager::getInstance()->modules().fleet = w;
        return w->spiritTab();
    }
    // The counter is raised before the wait, so each call waits for the total it should have
    // reached. Board tests also raise it for the opening request and for clicks; skipping it for
    // an answered request would make the next wait return too early.
    void exchange(const char16_t* channel, const std::string& action, const GameReply& r, const rt::Ref<MvcEvent>& e) {
        replyTo(action, r);
        MvcEventDispatcher::dispatchEvent(channel, e);
        ASSERT_TRUE(waitForCalls("reply", ++handled)) << action;
    }
    // Three ships in the main model, the second selected.
    void threeShips() {
        main()->ships(main()->getShipSimpledHashMap(
            json(R"([{"role_ship_id": "a"}, {"role_ship_id": "b", "level": 2}, {"role_ship_id": "c"}])")));
        // The selected ship is the map's own object at index 1, not a copy, so ship b is selected
        // and is also the only one with a level, 2.
        main()->selectShip(main()->ships()->getValueByIndex(1).as<ShipSimpleVO>());
    }
    // Paths of the requests so far, in the order recorded and with their leading slash, so back
    // gives the latest.
    std::vector<std::string> paths() const {
        std::vector<std::string> out;
        for (const auto& r : server.requests()) out.push_back(r.path);
        return out;
    }
    static const rt::Ref<game::vo::main::MainVO>& main() { return game::model::MainModelLocator::getInstance()->main; }
    std::size_t handled = 0;
};

TEST_F(SpiritCommandsTest, EachRequestSendsItsParametersInOrderOnItsChannel) {
    const struct {
        const char16_t* channel;
        const char* action;
        // A function rather than a finished event, so each row's event is created when that row
        // runs.
        std::function<rt::Ref<MvcEvent>()> event;
        const char* params;
    } rows[] = {
        {Constants::MN_FLEET, "spirit/get_data", [] { return rt::make<ev::SpiritGetDataEvent>(); }, "{}"},
        {Constants::MAIN, "spirit/conversion", [] { return rt::make<ev::SpiritConversionEvent>(u"i9", true); },
         R"({"role_item_id":"i9","all":true})"},
        {Constants::MN_FLEET, "spirit/feed_ship", [] { return rt::make<ev::SpiritFeedShipEvent>(u"rs1", 50); },
         R"({"role_ship_id":"rs1","spirit":50})"},
        {Constants::MN_FLEET, "spirit/refresh", [] { return rt::make<ev::SpiritRefreshShipEvent>(locks({u"e1", u"e3"}), u"rs1", true); },
         R"({"role_ship_id":"rs1","locks":["e1","e3"],"gold_refresh":true})"},
        {Constants::MN_FLEET, "spirit/refresh", [] { return rt::make<ev::SpiritRefreshShipEvent>(nullptr, u"rs1"); },
         R"({"role_ship_id":"rs1","locks":[],"gold_refresh":false})"},
        {Constants::MN_FLEET, "spirit/upgrade", [] { return rt::make<ev::SpiritUpgradeEvent>(u"rs1", u"i4"); },
         R"({"role_ship_id":"rs1","role_item_id":"i4"})"},
        {Constants::MN_FLEET, "spirit/divineinfo", [] { return rt::make<ev::SpiritDivineInfoEvent>(); }, "{}"},
        {Constants::MN_FLEET, "spirit/start_divine", [] { return rt::make<ev::SpiritStartDivineEvent>(true); }, R"({"autoCD":true})"},
        {Constants::MN_FLEET, "spirit/take_card", [] { return rt::make<ev::SpiritTakeCardEvent>(3); }, R"({"lattice":3})"},
        {Constants::MN_FLEET, "spirit/select_card", [] { return rt::make<ev::SpiritSelectCardEvent>(true, 2); },
         R"({"change_card":true,"lattice":2})"},
        {Constants::MN_FLEET, "spirit/select_card", [] { return rt::make<ev::SpiritSelectCardEvent>(false, 5); },
         R"({"change_card":false,"lattice":5})"},
        {Constants::MN_FLEET, "spirit/change_card", [] { return rt::make<ev::SpiritChangeCardEvent>(); }, "{}"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.params);
        exchange(r.channel, r.action, GameReply(), r.event());
        EXPECT_EQ(paths().back(), std::string("/") + r.action);
        // The text is compared as a whole, so key order counts too. The refresh event takes its
        // locks first but sends role_ship_id first, and a null lock list goes out as an empty
        // array.
        EXPECT_EQ(sentParameters(), r.params);
    }
}

TEST_F(SpiritCommandsTest, TheRequestsReachNothingOnTheOtherChannel) {
    // The two channels are swapped on purpose: the conversion belongs on MAIN and the feeding on
    // MN_FLEET. No reply is scripted, since the check is that no request leaves at all.
    MvcEventDispatcher::dispatchEvent(Constants::MN_FLEET, rt::make<ev::SpiritConversionEvent>(u"i9"));
    MvcEventDispatcher::dispatchEvent(Constants::MAIN, rt::make<ev::SpiritFeedShipEvent>(u"rs1", 5));
    settle();
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(SpiritCommandsTest, TheRepliesHandTheirDataToTheSpiritTab) {
    auto tab = fleetWindow();
    ASSERT_TRUE(tab);
    threeShips();  // the locks are kept for the selected ship
    if (!main()->role()) main()->role(rt::make<game::vo::main::RoleVO>());
    main()->role()->vip = 1;
    main()->role()->spirit = 0;
    // What the tab shows: its spirit items with their amounts, and the refresh's cost line (with
    // no lock: the spirit price, or the gold price where a VIP level of gold_refresh_vip may pay).
    const auto shown = [&] {
        std::string items;
        const auto& held = tab->spiritData();
        for (int i = 0; held && i < held->length(); ++i) {
            const auto item = held->getValueByIndex(i).as<game::vo::item::ItemSpiritVO>();
            items += (i ? "," : "") + item->role_item_id.toUtf8() + "x" + std::to_string(item->amount);
        }
        tab->getNormailString();
        return items + " | " + tab->normalText->text().toUtf8();
    };
    // Asks the tab about three fixed ids and joins those it holds. e2 is sent only with a failing
    // refresh, so its appearance would show that a failed reply had stored its locks.
    const auto stored = [&] {
        std::string out;
        for (const char16_t* id : {u"e1", u"e2", u"e3"})
            if (tab->isInLockArray(id)) out += rt::String(id).toUtf8();
        return out;
    };
    const auto getData = [] { return rt::make<ev::SpiritGetDataEvent>(); };
    exchange(Constants::MN_FLEET, "spirit/get_data",
             GameReply().raw("gold_refresh_vip", "2")
                 .raw("spirits", R"([{"item_id": 1, "role_item_id": "s1", "amount": 1}, {"item_id": 2, "role_item_id": "i4", "amount": 2}])")
                 .raw("refresh_require", R"([{"lock": 0, "require_spirit": 5, "require_gold": 7}, {"lock": 1, "require_spirit": 9}])"),
             getData());
    // The row for lock 0 asks for 5 spirit or 7 gold. The role has VIP 1 and gold refreshing opens
    // at 2, so the spirit price is the one shown.
    EXPECT_EQ(shown(), "s1x1,i4x2 | 5") << "VIP 1 below the gold refresh's 2: the spirit price";
    // An empty price table or a reply without the keys changes nothing.
    exchange(Constants::MN_FLEET, "spirit/get_data", GameReply().raw("refresh_require", "[]"), getData());
    EXPECT_EQ(shown(), "s1x1,i4x2 | 5");
    exchange(Constants::MN_FLEET, "spirit/get_data", GameReply(), getData());
    EXPECT_EQ(shown(), "s1x1,i4x2 | 5");
    // The locks sent are kept; the upgrade uses one spirit item up.
    exchange(Constants::MN_FLEET, "spirit/refresh", GameReply(), rt::make<ev::SpiritRefreshShipEvent>(locks({u"e1", u"e3"}), u"b"));
    EXPECT_EQ(stored(), "e1e3");
    exchange(Constants::MN_FLEET, "spirit/upgrade", GameReply(), rt::make<ev::SpiritUpgradeEvent>(u"b", u"i4"));
    // The reply was empty, so the drop of i4 from 2 to 1 comes from the item id the request
    // carried, not from data the server sent.
    EXPECT_EQ(shown(), "s1x1,i4x1 | 5");
    // A failed reply hands nothing over.
    exchange(Constants::MN_FLEET, "spirit/get_data", GameReply().raw("gold_refresh_vip", "0").error("E", "TIP"), getData());
    EXPECT_EQ(shown(), "s1x1,i4x1 | 5");
    exchange(Constants::MN_FLEET, "spirit/refresh", GameReply().error("E", "TIP"), rt::make<ev::SpiritRefreshShipEvent>(locks({u"e2"}), u"b"));
    EXPECT_EQ(stored(), "e1e3");
    exchange(Constants::MN_FLEET, "spirit/upgrade", GameReply().error("E", "TIP"), rt::make<ev::SpiritUpgradeEvent>(u"b", u"i4"));
    EXPECT_EQ(shown(), "s1x1,i4x1 | 5");
    // A gold refresh open from VIP 0: the gold price.
    exchange(Constants::MN_FLEET, "spirit/get_data", GameReply().raw("gold_refresh_vip", "0"), getData());
    // VIP 1 now reaches the required 0, so the line changes from 5 to 7 with the same price table.
    // The items stay, as this reply has no spirits key.
    EXPECT_EQ(shown(), "s1x1,i4x1 | 7");
    // Values of the wrong kind arrive as empty data: no spirit items, the price table kept.
    exchange(Constants::MN_FLEET, "spirit/get_data", GameReply().raw("spirits", R"("x")").raw("refresh_require", "7"), getData());
    // The two wrong values are treated differently: a text in place of the spirits empties the
    // item list, while a number in place of the price table leaves the earlier prices, so 7 is
    // still shown.
    EXPECT_EQ(shown(), " | 7");
}

// The lines of the trace output with that tag ("[tag] " cut off).
std::vector<std::string> spiritLogLines(const std::vector<std::string>& lines, const std::string& tag) {
    std::vector<std::string> out;
    for (const auto& l : lines)
        if (l.rfind("[" + tag + "] ", 0) == 0) out.push_back(l.substr(tag.size() + 3));
    return out;
}

// The debug console's text; "" while it was never made.
std::string spiritConsole() {
    return game::utils::debug::Debug::exists() ? game::utils::debug::Debug::text().toUtf8() : std::string();
}

TEST_F(SpiritCommandsTest, ListsOfAnotherShapeAreNotedInTheLog) {
    ASSERT_TRUE(fleetWindow());
    // An object keyed by a and a plain text are both refused as lists. Each key is checked on its
    // own, so one reply gives two lines, spirits first.
    exchange(Constants::MN_FLEET, "spirit/get_data", GameReply().raw("spirits", R"({"a": 1})").raw("refresh_require", R"("x")"),
             rt::make<ev::SpiritGetDataEvent>());
    EXPECT_EQ(spiritLogLines(logLines(), "spirit/get_data"),
              (std::vector<std::string>{"spirits is not a list", "refresh_require is not a list"}));
    EXPECT_EQ(spiritConsole().find("is not a list"), std::string::npos) << "no console over the game";
}

TEST_F(SpiritCommandsTest, TheShipRepliesReplaceTheShipInACopyAndSelectIt) {
    const struct {
        const char* action;
        std::function<rt::Ref<MvcEvent>()> event;
    } commands[] = {
        {"spirit/feed_ship", [] { return rt::make<ev::SpiritFeedShipEvent>(u"b", 50); }},
        {"spirit/refresh", [] { return rt::make<ev::SpiritRefreshShipEvent>(locks({}), u"b"); }},
        {"spirit/upgrade", [] { return rt::make<ev::SpiritUpgradeEvent>(u"b", u"i4"); }},
    };
    // The run without a window has to come first, because fleetWindow leaves the window in the UI
    // manager and the loop does not take it out again.
    for (const bool withWindow : {false, true}) {
        if (withWindow) fleetWindow();
        for (const auto& c : commands) {
            SCOPED_TRACE(std::string(c.action) + (withWindow ? " with window" : " without window"));
            threeShips();
            // Holding the old map keeps its address in use, so the inequality below really means
            // that a second map was made.
            const auto before = main()->ships();
            exchange(Constants::MN_FLEET, c.action, GameReply().raw("ship", R"({"role_ship_id": "b", "level": 9})"), c.event());
            const auto after = main()->ships();
            ASSERT_TRUE(after);
            EXPECT_NE(after.get(), before.get());
            EXPECT_EQ(idsOf(after), "a,b,c");
            ASSERT_TRUE(main()->selectShip());
            EXPECT_EQ(main()->selectShip()->level, 9u);
            // The new ship takes the place of b at index 1 and the selection points at that same
            // object, so list and selection cannot drift apart.
            EXPECT_EQ(after->getValueByIndex(1).as<ShipSimpleVO>().get(), main()->selectShip().get());

            // A ship the list lacks is selected, not added; a failed reply changes nothing.
            exchange(Constants::MN_FLEET, c.action, GameReply().raw("ship", R"({"role_ship_id": "x"})"), c.event());
            EXPECT_EQ(idsOf(main()->ships()), "a,b,c");
            EXPECT_EQ(main()->selectShip()->role_ship_id.toUtf8(), "x");
            const auto ship = main()->selectShip();
            // The error reply carries a ship that is in the list, so only the failure can be the
            // reason that the selection stays on x.
            exchange(Constants::MN_FLEET, c.action, GameReply().raw("ship", R"({"role_ship_id": "a"})").error("E", "TIP"), c.event());
            EXPECT_EQ(main()->selectShip().get(), ship.get());
        }
    }
}

TEST_F(SpiritCommandsTest, WithNoBoardOnlyTheStartClearsTheSelectedCard) {
    const auto& fleet = game::model::FleetModelLocator::getInstance();
    const struct {
        const char* action;
        std::function<rt::Ref<MvcEvent>()> event;
        GameReply reply;
        bool cleared;
    } rows[] = {
        {"spirit/divineinfo", [] { return rt::make<ev::SpiritDivineInfoEvent>(); },
         GameReply().raw("perfect", R"({"group_id": 1})").raw("is_allow_take_card", "true"), false},
        {"spirit/take_card", [] { return rt::make<ev::SpiritTakeCardEvent>(1); },
         GameReply().raw("perfect", R"({"group_id": 1})").raw("cards", "[]"), false},
        {"spirit/select_card", [] { return rt::make<ev::SpiritSelectCardEvent>(false, 1); },
         GameReply().raw("select_card", R"({"card_id": 7})"), false},
        {"spirit/change_card", [] { return rt::make<ev::SpiritChangeCardEvent>(); },
         GameReply().raw("select_card", R"({"card_id": 7})"), false},
        {"spirit/start_divine", [] { return rt::make<ev::SpiritStartDivineEvent>(); }, GameReply(), true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.action);
        // Each row gets its own selection, so the address check shows that this very object was
        // kept, even after a row that cleared it.
        const auto selected = rt::make<game::vo::fleet::SpiritSelectCardVO>();
        const auto perfect = fleet->spiritDivinationPerfectVO;
        fleet->spiritSelectCardVO = selected;
        exchange(Constants::MN_FLEET, r.action, r.reply, r.event());
        EXPECT_EQ(fleet->spiritSelectCardVO.get(), r.cleared ? nullptr : selected.get());
        EXPECT_EQ(fleet->spiritDivinationPerfectVO.get(), perfect.get());
    }
    // A failed start keeps the card.
    const auto selected = rt::make<game::vo::fleet::SpiritSelectCardVO>();
    fleet->spiritSelectCardVO = selected;
    exchange(Constants::MN_FLEET, "spirit/start_divine", GameReply().error("E", "TIP"), rt::make<ev::SpiritStartDivineEvent>());
    EXPECT_EQ(fleet->spiritSelectCardVO.get(), selected.get());
}

// The divination replies with the board open: what each hands to the board and its change panel.
class SpiritBoardRepliesTest : public SpiritCommandsTest {
protected:
    void SetUp() override {
        SpiritCommandsTest::SetUp();
        assets::SymbolRegistry::install();
        testsupport::defineSymbols(R"([{"name": "test.Card", "kind": "MovieClip", "bounds": [0, 0, 80, 110]}])");
        // Later checks rest on numbers in this layout: card3 stands at x 200, where the turning
        // card starts, and the change panel's card at x 470, where a take from that panel starts.
        game::common::Constants::UIC_FLEET() = rt::XML::parse(uR"(<Fleet><divinationPanel flyMovie="0.5" delayFlyMovie="0"
              flyX="270" flyY="120" changeCardX="470" changeCardY="200">
            <displayObject view="test.Card" name="card1"/><displayObject view="test.Card" name="card2"/>
            <displayObject view="test.Card" name="card3" property='{"x": 200}'/><displayObject view="test.Card" name="card4"/>
            <displayObject view="test.Card" name="card5"/>
            <openCardMovie><cardMovieItem><openCard/><closeCard view="test.Card"/></cardMovieItem></openCardMovie>
            <spiritCardItem><config width="80" height="110"/></spiritCardItem></divinationPanel>
            <changeCardSprite><button style="buyButton" name="okBtn"/><button style="buyButton" name="goldBtn"/></changeCardSprite></Fleet>)");
        res()->json[u"SpiritsStaticData"] = json(R"({"cards": [{"id": "", "card_id": 7, "name": "CARD_007", "spirit": 70},
            {"id": "", "card_id": 8, "name": "CARD_008", "spirit": 80}], "groups": []})");
        // The static data is read a second time because the base fixture already read a table with
        // card 7 alone; now card 8 is known too, and both cards carry a spirit value.
        game::common::StaticData::getInstance()->initStaticData();
        // Opening the board sends this request by itself, so the reply has to be scripted before
        // show. Its flag is what makes the five places selectable at the start of each board test.
        replyTo("spirit/divineinfo", GameReply().raw("is_allow_take_card", "true"));
        // The board is made with the window skins, as the fleet window is.
        auto skins = rt::make<testsupport::FixtureConfig>();
        testsupport::defineWindowSkins(*skins);
        auto& config = game::common::CommonNew::config();
        // The current configuration is copied, replaced by the skins only while the board is
        // built, and put back afterwards, so the tests run with their usual texts.
        const auto texts = config;
        config = skins;
        DivinationPanel::show();
        config = texts;
        advance(1000);
        // The opening request is counted here like an exchange; without this step the first
        // exchange of a board test would be satisfied by the opening reply.
        ASSERT_TRUE(waitForCalls("reply", ++handled));
        board = DivinationPanel::instance();
        ASSERT_TRUE(board && board->card3);
    }
    static rt::Ref<testsupport::JsonResource> res() { return testsupport::JsonResource::install(); }
    // Lets a place on the board start the request through its click listener instead of
    // dispatching the event directly, so the board's own state before the reply is tested as well.
    // It shares the running count with exchange.
    void clickPlace(const rt::Ref<rt::DisplayObject>& place, const std::string& action, const GameReply& reply) {
        replyTo(action, reply);
        place->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
        ASSERT_TRUE(waitForCalls("reply", ++handled)) << action;
    }
    rt::Ref<DivinationPanel> board;
};

TEST_F(SpiritBoardRepliesTest, TheInformationReplyKeepsOrClearsTheSelectionAndOpensOnlyWithItsFlag) {
    const auto& fleet = game::model::FleetModelLocator::getInstance();
    ASSERT_TRUE(board->card3->visible()) << "the choice of the opening reply";
    fleet->spiritSelectCardVO = rt::make<game::vo::fleet::SpiritSelectCardVO>();
    // The flag is switched off by hand so that the next reply, which does not carry it, can show
    // that it neither opens nor closes anything.
    board->is_allow_take_card(false);
    exchange(Constants::MN_FLEET, "spirit/divineinfo", GameReply().raw("divine_require_military", "5"), rt::make<ev::SpiritDivineInfoEvent>());
    EXPECT_FALSE(fleet->spiritSelectCardVO) << "no selection in the reply: none kept";
    EXPECT_TRUE(board->card3->visible()) << "without the flag nothing opens";
    exchange(Constants::MN_FLEET, "spirit/divineinfo",
             GameReply().raw("select_card", R"({"card_id": 7, "lattice": 3})").raw("is_allow_take_card", "false"),
             rt::make<ev::SpiritDivineInfoEvent>());
    ASSERT_TRUE(fleet->spiritSelectCardVO);
    EXPECT_EQ(fleet->spiritSelectCardVO->lattice, 3u);
    // The same places were visible just before, so it is this reply's explicit false that hides
    // them.
    EXPECT_FALSE(board->card3->visible()) << "the deck view";
    EXPECT_EQ(board->cardList()->numChildren(), 0) << "the bundled table holds no deck cards 1 to 5";
}

TEST_F(SpiritBoardRepliesTest, ASelectionTurnsTheCardIntoTheChangePanelAndARefreshChangesItThere) {
    board->is_allow_change_card = true;
    const auto& panel = board->changeCard();
    // A failed selection keeps the choice clickable.
    clickPlace(board->card3, "spirit/select_card", GameReply().error("E", "TIP"));
    // After an error the place stays visible and the choice stays open, so the same card can be
    // clicked again, which the next line does.
    EXPECT_TRUE(board->card3->visible());
    EXPECT_TRUE(board->is_allow_take_card());
    clickPlace(board->card3, "spirit/select_card", GameReply().raw("select_card", R"({"card_id": 7, "lattice": 3})").raw("change_card_gold", "9"));
    EXPECT_EQ(panel->refresh_need_gold, 9u);
    ASSERT_TRUE(panel->getCard());
    EXPECT_EQ(panel->getCard()->card_id, 7u);
    EXPECT_FALSE(board->card3->visible()) << "the card leaves its place";
    EXPECT_TRUE(board->cardMovieItem->visible());
    // 200 is the x of card3 in the layout, so the moving card starts exactly where the clicked one
    // stood.
    EXPECT_EQ(board->cardMovieItem->x(), 200);
    advance(2500);  // the turn and the flight to the panel
    EXPECT_FALSE(board->cardMovieItem->visible());
    EXPECT_TRUE(panel->visible()) << "the change panel shows the card";

    // The first argument, true, marks a change of the card already chosen, so the movement happens
    // inside the change panel and not from a place on the board.
    exchange(Constants::MN_FLEET, "spirit/select_card", GameReply().raw("select_card", R"({"card_id": 8, "lattice": 3})"),
             rt::make<ev::SpiritSelectCardEvent>(true, 3));
    EXPECT_TRUE(panel->cardMovieItem->visible()) << "a refresh turns the card in the panel";
    advance(2000);
    // Read only after the time has advanced, when the turn has had time to finish and the panel
    // holds card 8.
    EXPECT_EQ(panel->getCard()->card_id, 8u);
    // Card 99 is not in the static table, so no card can be made from it and the panel ends up
    // with none.
    exchange(Constants::MN_FLEET, "spirit/change_card", GameReply().raw("select_card", R"({"card_id": 99, "lattice": 3})"),
             rt::make<ev::SpiritChangeCardEvent>());
    EXPECT_FALSE(panel->getCard()) << "an unknown card still reaches changeCard, as none";

    // The confirmation's take flies the card from the panel.
    panel->setCard(game::vo::shipyard::SpiritCardVO::getInstanceByObject(json(R"({"card_id": 8})")));
    exchange(Constants::MN_FLEET, "spirit/take_card", GameReply().raw("cards", R"([{"id": "k1", "card_id": 8}])"),
             rt::make<ev::SpiritTakeCardEvent>(3));
    ASSERT_TRUE(board->newCardData && board->cardData);
    // With changing allowed, the new cards are also the board's whole set, so both fields point to
    // one map.
    EXPECT_EQ(board->newCardData.get(), board->cardData.get()) << "change mode: both";
    EXPECT_FALSE(panel->visible());
    EXPECT_TRUE(board->cardMovieItem->visible());
    EXPECT_EQ(board->cardMovieItem->x(), 470) << "from the change panel";
    advance(2000);
    ASSERT_EQ(board->list()->numChildren(), 1);
}

TEST_F(SpiritBoardRepliesTest, ATakeWithoutCardsStartsNothingAndUnknownCardsShowTheirOwnFields) {
    // A marked map is put in the board so that a later address check can tell whether the reply
    // without cards replaced it.
    const auto held = rt::make<game::utils::HashMap>();
    board->cardData = held;
    clickPlace(board->card3, "spirit/take_card", GameReply().raw("role", R"({"uid": "u1", "spirit": 9})"));
    EXPECT_TRUE(board->card3->visible()) << "no cards: no movie";
    EXPECT_FALSE(board->cardMovieItem->visible());
    EXPECT_TRUE(board->is_allow_take_card()) << "the places stay clickable";
    // The role part of the reply is taken over although there are no cards, so the two parts are
    // handled independently.
    ASSERT_TRUE(board->role);
    EXPECT_EQ(board->cardData.get(), held.get());

    clickPlace(board->card3, "spirit/take_card", GameReply().raw("cards", R"([{"id": "z", "card_id": 99, "spirit": 4}])"));
    ASSERT_TRUE(board->newCardData);
    EXPECT_FALSE(board->is_allow_take_card());
    advance(3000);
    ASSERT_EQ(board->list()->numChildren(), 1);
    auto cell = rt::as<game::module::fleet::spirit::SpiritCardItem>(board->list()->getChildAt(0));
    ASSERT_TRUE(cell && cell->vo);
    // Card 99 has no static row, so the cell falls back on what the server sent: spirit 4 and an
    // empty name. The lack of a name is noted once in the log and no picture is loaded.
    EXPECT_EQ(cell->vo->spirit, 4u) << "the card's own fields";
    EXPECT_EQ(cell->vo->name.toUtf8(), "");
    EXPECT_EQ(spiritLogLines(logLines(), "SpiritCardItem"), (std::vector<std::string>{"spirit card 99 has no name: no picture"}));
    EXPECT_EQ(spiritConsole().find("has no name"), std::string::npos) << "no console over the game";
}

// Each form of junk where the board's selected card or its perfect group belongs is refused with
// one failure logged: the selection and the target held stay and nothing is played or drawn for
// them; the good record is applied as before. The perfect group is named by no field.
TEST_F(SpiritBoardRepliesTest, ARecordThatIsNoneIsRefusedAndTheHeldOneKept) {
    const auto& fleet = game::model::FleetModelLocator::getInstance();
    struct Place {
        const char* action;
        std::function<rt::Ref<MvcEvent>()> event;
        // good is the valid record; unnamed and fieldAsObject are handed to the helper that builds
        // the junk forms. applied is the expected state after the good record, written as
        // card:lattice of the selection, a space, then group:card of the target, with a dash for
        // none.
        std::string key, good, unnamed, fieldAsObject, applied;
        // What refused junk leaves: the selection and the target held (an information reply
        // without a selection clears the selection, as it always does).
        std::string kept = "7:1 1:5";
    };
    const std::string card = R"({"card_id":8,"lattice":3,"card_reputation":0,"change_card_gold":10})";
    const std::string perfect = R"({"group_id":2,"card_id":7,"lattice_info":[{"lattice":1,"times":0}]})";
    const std::vector<Place> places = {
        {"spirit/select_card", [] { return rt::make<ev::SpiritSelectCardEvent>(false, 3); }, "select_card", card,
         "", R"({"card_id":8,"lattice":{}})", "8:3 1:5"},
        {"spirit/change_card", [] { return rt::make<ev::SpiritChangeCardEvent>(); }, "select_card", card, "",
         R"({"card_id":8,"change_card_gold":{}})", "8:3 1:5"},
        {"spirit/divineinfo", [] { return rt::make<ev::SpiritDivineInfoEvent>(); }, "select_card", card, "",
         R"({"card_id":8,"card_reputation":{}})", "8:3 1:5"},
        {"spirit/divineinfo", [] { return rt::make<ev::SpiritDivineInfoEvent>(); }, "perfect", perfect, "",
         R"({"group_id":{},"card_id":7})", "- 2:7", "- 1:5"},
        {"spirit/take_card", [] { return rt::make<ev::SpiritTakeCardEvent>(3); }, "perfect", perfect, "",
         R"({"group_id":2,"card_id":{}})", "7:1 2:7"},
        // The group's cells: a cell's lattice of another kind is none; cells that are no list are none.
        {"spirit/take_card", [] { return rt::make<ev::SpiritTakeCardEvent>(3); }, "perfect",
         R"({"group_id":2,"card_id":7,"lattice_info":"x"})", "", R"({"group_id":2,"card_id":7,"lattice_info":[{"lattice":{}}]})",
         "7:1 2:7"},
    };
    // Builds the same notation from the fleet model. The state set before each form, card 7 in
    // lattice 1 and group 1 with card 5, reads as 7:1 1:5.
    const auto held = [&] {
        const auto& chosen = fleet->spiritSelectCardVO;
        const auto& target = fleet->spiritDivinationPerfectVO;
        return (chosen ? std::to_string(chosen->card_id) + ":" + std::to_string(chosen->lattice) : std::string("-")) + " " +
               (target ? std::to_string(target->group_id) + ":" + std::to_string(target->card_id) : std::string("-"));
    };
    for (const Place& place : places) {
        auto forms = refusedrecords::objectForms(place.unnamed, place.fieldAsObject);
        // The good record is added to the junk forms, so that it runs under the same starting
        // state and proves the key is read at all.
        forms.push_back({"good", place.good});
        for (const auto& form : forms) {
            SCOPED_TRACE(std::string(place.action) + " " + place.key + ": " + form.name);
            // Selection and target are set anew for each form, as a good record replaces them and
            // some information replies clear the selection.
            auto chosen = rt::make<game::vo::fleet::SpiritSelectCardVO>();
            chosen->card_id = 7;
            chosen->lattice = 1;
            fleet->spiritSelectCardVO = chosen;
            auto target = rt::make<game::vo::fleet::SpiritDivinationPerfectVO>();
            target->group_id = 1;
            target->card_id = 5;
            fleet->spiritDivinationPerfectVO = target;
            board->is_allow_change_card = true;
            // Only log lines written after this point are examined, so failures from earlier forms
            // are not counted again.
            const std::size_t from = logLines().size();
            exchange(Constants::MN_FLEET, place.action, GameReply().raw(place.key, form.json), place.event());
            const bool good = form.name == "good";
            EXPECT_EQ(held(), good ? place.applied : place.kept);
            refusedrecords::expectFailures(refusedrecords::failuresSince(logLines(), from), good, place.key);
            // Gives the movies of a good reply time to end, so that none is still running when the
            // next form starts.
            advance(3000);  // what a good reply plays
        }
    }
}

// The conversion against the inventory reply the item window keeps.
class SpiritConversionTest : public SpiritCommandsTest {
protected:
    // Sets the static inventory the conversion edits. The text must be a JSON object, since the
    // result is taken as one.
    void inventory(const char* text) { game::module::item::ItemsTab::itemData = json(text).as<rt::DynObject>(); }
    // Writes the rows as id, x, amount, in list order. The key must hold an array by the time this
    // is called; for lists written as keyed objects that is so after a conversion has run. A row
    // without an amount prints as undefined.
    std::string listOf(const char16_t* key) const {
        auto list = game::module::item::ItemsTab::itemData->get(key).as<rt::Array>();
        std::string out;
        for (std::size_t i = 0; i < list->length(); ++i) {
            auto row = list->get(i).as<rt::DynObject>();
            out += (i ? "," : "") + rt::toString(row->get(u"role_item_id")).toUtf8() + "x" +
                   rt::toString(row->get(u"amount")).toUtf8();
        }
        return out;
    }
    void convert(const char16_t* id, bool all, const GameReply& reply = GameReply()) {
        exchange(Constants::MAIN, "spirit/conversion", reply, rt::make<ev::SpiritConversionEvent>(id, all));
    }
    static const rt::Ref<game::vo::item::ItemListVO>& cheat() {
        return game::model::ItemModelLocator::getInstance()->cheatItemsList;
    }
};

TEST_F(SpiritConversionTest, StacksLoseOneOrGoAndTheRebuiltEntryIsSelected) {
    const rt::Value untouched(u"keep");
    const struct {
        const char16_t* id;
        bool all;
        const char* stuffs;
        const char* fragments;
        const char* selected;  // "stuff", "fragment" or "kept"
    } rows[] = {
        {u"s3", false, "s3x2,s1x1", "f2x2,f1x1", "stuff"},
        {u"s1", false, "s3x3", "f2x2,f1x1", "kept"},
        {u"f2", false, "s3x3,s1x1", "f2x1,f1x1", "fragment"},
        {u"f1", false, "s3x3,s1x1", "f2x2", "kept"},
        {u"f2", true, "s3x3,s1x1", "f1x1", "kept"},
        {u"zz", false, "s3x3,s1x1", "f2x2,f1x1", "kept"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(rt::String(r.id).toUtf8() + (r.all ? " all" : ""));
        inventory(R"({"equipments": [], "stuffs": [{"role_item_id": "s3", "item_id": 5, "amount": 3}, {"role_item_id": "s1", "amount": 1}],
            "fragments": [{"role_item_id": "f2", "amount": 2}, {"role_item_id": "f1", "amount": 1}]})");
        // The marker text is selected again before each row, so kept means that the conversion did
        // not touch the selection in this very row.
        cheat()->selectItem(untouched);
        convert(r.id, r.all);
        EXPECT_EQ(listOf(u"stuffs"), r.stuffs);
        EXPECT_EQ(listOf(u"fragments"), r.fragments);
        const std::string kind = cheat()->selectItem().is<game::vo::item::ItemStuffVO>()      ? "stuff"
                                 : cheat()->selectItem().is<game::vo::item::ItemFragmentVO>() ? "fragment"
                                 : rt::toString(cheat()->selectItem()) == u"keep"              ? "kept"
                                                                                           : "other";
        EXPECT_EQ(kind, r.selected);
        EXPECT_TRUE(SpiritConversionCommand::IS_CONVERSION);
        // Lowered by hand so that each row has to raise it again. It is raised for the unknown id
        // too, so it tells that a conversion was answered, not that an item was removed.
        SpiritConversionCommand::IS_CONVERSION = false;
    }
    // The rebuilt stuff carries the lowered amount.
    inventory(R"({"equipments": [], "stuffs": [{"role_item_id": "s3", "item_id": 5, "amount": 3}]})");
    convert(u"s3", false);
    auto stuff = cheat()->selectItem().as<game::vo::item::ItemStuffVO>();
    ASSERT_TRUE(stuff);
    EXPECT_EQ(stuff->amount, 2u);
}

// The kept inventory's lists are read as a server writes a list, as the common update reads
// them: keyed by index (in order, reversed, with gaps) they give the array's rows in index order,
// {} and [] none; the conversion takes its stack out of them as out of the array.
TEST_F(SpiritConversionTest, TheKeptListsAreReadAsWritten) {
    const struct {
        const char* name;
        const char* stuffs;
        const char* left;  // the stuffs after s3 lost one
    } forms[] = {
        {"an array", R"([{"role_item_id": "s3", "amount": 3}, {"role_item_id": "s1", "amount": 1}])", "s3x2,s1x1"},
        {"keyed in order", R"({"0": {"role_item_id": "s3", "amount": 3}, "1": {"role_item_id": "s1", "amount": 1}})", "s3x2,s1x1"},
        {"keyed reversed", R"({"1": {"role_item_id": "s1", "amount": 1}, "0": {"role_item_id": "s3", "amount": 3}})", "s3x2,s1x1"},
        {"keyed with gaps", R"({"0": {"role_item_id": "s3", "amount": 3}, "5": {"role_item_id": "s1", "amount": 1}})", "s3x2,s1x1"},
        {"{}", "{}", ""},
        {"[]", "[]", ""},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        // The form's text is set in as the value of stuffs. The joined string is a temporary that
        // lives until the end of this statement, and inventory parses it within the call.
        inventory((std::string(R"({"equipments": {}, "fragments": {"0": {"role_item_id": "f1", "amount": 1}}, "stuffs": )") +
                   form.stuffs + "}")
                      .c_str());
        cheat()->selectItem(rt::Value(u"keep"));
        convert(u"s3", false);
        EXPECT_EQ(listOf(u"stuffs"), form.left);
        EXPECT_EQ(listOf(u"fragments"), "f1x1");
        // s3 exists in the four filled forms, where the lowered stack is selected as a stuff. In
        // the two empty ones there is nothing to rebuild, so the marker stays.
        EXPECT_EQ(cheat()->selectItem().is<game::vo::item::ItemStuffVO>(), std::string(form.left) != "") << "the lowered stack";
        // A second conversion on the same inventory: f1 has one unit, so its row goes and the list
        // is empty. It shows that the lists can still be read after the first conversion has been
        // through them.
        convert(u"f1", false);
        EXPECT_EQ(listOf(u"fragments"), "");
    }
}

TEST_F(SpiritConversionTest, TheEquipmentLeavesBothListsAndAFailureStillRaisesTheFlag) {
    // e1 and e2 are placed both in the role's equipment and in the kept inventory, because the
    // conversion has to take the item out of each.
    main()->equipments(main()->getEquipmentsHashMap(json(R"([{"role_item_id": "e1"}, {"role_item_id": "e2"}])")));
    const auto before = main()->equipments();
    inventory(R"({"equipments": [{"role_item_id": "e1", "item_id": 31, "amount": 1},
                                 {"role_item_id": "e2", "item_id": 31, "amount": 1}], "stuffs": []})");
    convert(u"e1", false);
    ASSERT_TRUE(main()->equipments());
    // The role's equipment is replaced by a new map without e1 instead of being edited in place;
    // the old one is held in before so that the addresses can be compared.
    EXPECT_NE(main()->equipments().get(), before.get());
    EXPECT_EQ(main()->equipments()->length(), 1);
    EXPECT_EQ(listOf(u"equipments"), "e2x1");
    ASSERT_TRUE(cheat()->itemList->showList());
    EXPECT_EQ(cheat()->itemList->showList()->length(), 1);

    SpiritConversionCommand::IS_CONVERSION = false;
    convert(u"e2", false, GameReply().error("E", "TIP"));
    // The error leaves both lists as they were but still raises the flag, so code that waits on it
    // is released after a failure as well.
    EXPECT_TRUE(SpiritConversionCommand::IS_CONVERSION);
    EXPECT_EQ(main()->equipments()->length(), 1);
    EXPECT_EQ(listOf(u"equipments"), "e2x1");

    // Without a kept inventory only the role's equipment changes; an inventory without stuffs
    // is left alone.
    for (const char* kept : {"", R"({"equipments": [{"role_item_id": "e2"}]})"}) {
        SCOPED_TRACE(kept);
        main()->equipments(main()->getEquipmentsHashMap(json(R"([{"role_item_id": "e2"}])")));
        // An empty text stands for no kept inventory; it is not parsed, and the static pointer is
        // set to null instead.
        if (*kept) inventory(kept);
        else game::module::item::ItemsTab::itemData = nullptr;
        convert(u"e2", false);
        EXPECT_EQ(main()->equipments()->length(), 0);
        // The row of e2 is still there although the role's equipment has lost it. It was written
        // without an amount, which is why the text ends in undefined.
        if (*kept) { EXPECT_EQ(listOf(u"equipments"), "e2xundefined"); }  // no stuffs: left alone
    }
}

}  // namespace
