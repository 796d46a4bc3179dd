// The golden boat offer and the golden equipment sale against the scripted game server: each
// request's action, channel and exact parameters; where the offer and sale replies are written
// and when they open their panels; the purchases' effects on the panels, the HUD and the golden
// flags; failures; the OK button held while a purchase is pending; and the channel the sale
// shares with the captain take-off.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "../../module/information/ServerPanelConfig.h"
#include "game/GameWiring.h"
#include "game/commands/fleet/FleetGetGoldenBoatCommand.h"
#include "game/commands/fleet/FleetTakeGoldenBoatCommand.h"
#include "game/commands/fleet/FleetTakeGoldenEquipCommand.h"
#include "game/commands/fleet/SellEquipActivityCommand.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/List.h"
#include "game/controls/FleetController.h"
#include "game/display/GameTextField.h"
#include "game/events/fleet/FleetTakeOffPartnerEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/worldActivity/goldenBoat/GoldenBoatPanel.h"
#include "game/module/gameUI/worldActivity/goldenBoat/SellEquipPanel.h"
#include "game/mvc/control/FrontController.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "rt/MouseEvent.h"
#include "rt/XML.h"
#include "support/FakeGameUI.h"
#include "support/GameServerFixture.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"
#include "support/UiFixture.h"

namespace {

using game::common::Constants;
using game::module::gameUI::worldActivity::goldenBoat::GoldenBoatPanel;
using game::module::gameUI::worldActivity::goldenBoat::SellEquipPanel;
using game::mvc::control::MvcEvent;
using game::mvc::control::MvcEventDispatcher;
using game::vo::main::WorldGameVO;
using testsupport::GameReply;
namespace cmd = game::commands::fleet;
namespace ev = game::events::fleet;

// Plays the golden boat offer, its purchase and the equipment sale from the event to the panels,
// with a scripted server on one side and a recording HUD on the other. SetUp puts one world game
// record into both the boat and the equipment slot of the main model, so offer and sale replies
// write to the same object the tests read. A test scripts a reply, then either sends an event or
// presses a panel's OK button, waits for the reply to be handled, and settles before it looks at
// the panel, the record, the HUD calls and the golden flags.
class GoldenBoatCommandsTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        game::wireClient();
        testsupport::installServerPanelConfig(language);
        game::common::Constants::UIC_GAME_UI() = rt::XML::parseUtf8(
            testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/GameUI.xml"));
        auto res = testsupport::JsonResource::install();
        res->json[u"ShipsStaticData"] = testsupport::json(R"([{"ship_id": 3, "title": "Galleon", "rare": 4}])");
        res->json[u"ItemStaticData"] = testsupport::json(R"({"chests": [], "props": [], "fragments": [], "maps": [],
            "stuffs": [], "designs": [], "spirits": [], "potentials": [], "books": [], "exps": [], "corps": [],
            "blessings": [], "equipments": [{"item_id": 2146, "title": "Golden cannon", "rare": 5, "place": "WEAPON"}]})");
        // The two tables must be in the resource before this call reads them. Ship 3 is the only
        // ship they define, so it is the only ship id with which an offer can open its panel.
        game::common::StaticData::getInstance()->initStaticData();
        settle();
        ui = testsupport::TestUI::install();
        hud = rt::make<testsupport::FakeGameUI>();
        hud->makeParts();
        ui->gameUI = hud;
        auto& locator = *game::model::MainModelLocator::getInstance();
        // Both flags sit in the shared locator and are set by successful purchases, so they are
        // lowered here to keep one test's purchase from satisfying the next test's check.
        locator.is_goldship_exists = false;
        locator.is_goldequip_exists = false;
        if (!main()->role()) main()->role(rt::make<game::vo::main::RoleVO>());
        boat = rt::make<WorldGameVO>();
        boat->game_id = 41;
        boat->category = u"GAME_CATEGORY_GOLDEN_BOAT";
        boat->left = 1;
        boat->left_seconds = 3600;
        main()->goldenBoatWorldGameSimpleVO(boat);
        main()->goldequipWorldGameSimpleVO(boat);
    }
    void TearDown() override {
        // The fake HUD is taken out of the UI before the base fixture is torn down, so that
        // nothing run during the teardown reaches it through the UI.
        ui->gameUI = nullptr;
        GameServerFixture::TearDown();
    }
    static const rt::Ref<game::vo::main::MainVO>& main() { return game::model::MainModelLocator::getInstance()->main; }
    // Settling after the reply lets the work that follows it finish, such as opening a panel,
    // before the caller asserts. The channel is a parameter because the captain take-off travels
    // on MN_FLEET while the golden events use MAIN.
    void exchange(const std::string& action, const GameReply& reply, const rt::Ref<MvcEvent>& event,
                  const rt::String& channel = Constants::MAIN) {
        replyTo(action, reply);
        send(event, channel);
        settle();
    }
    void send(const rt::Ref<MvcEvent>& event, const rt::String& channel = Constants::MAIN) {
        // The count is taken before the dispatch, so the wait asks for exactly one further reply.
        // Presses on a panel also cause replies, and a count read afresh stays right however many
        // of those came in between.
        const std::size_t before = callsNamed("reply").size();
        MvcEventDispatcher::dispatchEvent(channel, event);
        ASSERT_TRUE(waitForCalls("reply", before + 1));
    }
    // Both arguments are raw JSON text, so a ship id that is to be a string must bring its own
    // quotes. The defaults give an offer that opens the panel: ship 3 is in the static table and
    // require_vip is present.
    void offer(const std::string& ship = R"("3")", const std::string& golds = "888.7") {
        exchange("fleet/get_golden_boat",
                 GameReply().raw("require_vip", "3").raw("golds", golds).raw("ship_id", ship).raw("partner_id", R"("94")"),
                 rt::make<ev::FleetGetGoldenBoatEvent>(u"41"));
    }
    // A closed panel object is kept and can still be found, so existence alone does not mean that
    // it is on screen; it must also have a parent and report itself as shown.
    static bool shown(const rt::Ref<game::module::BuyBasicSinglePanel>& panel) {
        return panel && panel->parent() && panel->isShow();
    }
    static void press(const rt::Ref<game::components::Button>& button) {
        button->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    }
    // Counts over the whole test, failed requests included. The server records paths with a
    // leading slash, so fleet/take_golden_boat is looked up as /fleet/take_golden_boat.
    int requestsTo(const std::string& action) const {
        int n = 0;
        for (const auto& r : server.requests()) n += r.path == "/" + action;
        return n;
    }
    // Counts exact matches in the HUD's call list, which grows until a test clears it.
    int hudCount(const std::string& call) const {
        int n = 0;
        for (const auto& c : hud->calls) n += c == call;
        return n;
    }

    std::map<std::string, std::string> language;
    rt::Ref<testsupport::TestUI> ui;
    rt::Ref<testsupport::FakeGameUI> hud;
    rt::Ref<WorldGameVO> boat;
};

TEST_F(GoldenBoatCommandsTest, EachRequestSendsItsActionOnItsChannelWithItsExactParameters) {
    struct Case {
        const char* action;
        const game::common::ServiceList::Record* record;
        const char16_t* channel;
        // The event is built by a function so that it is created when its case runs, not while the
        // table is being filled.
        std::function<rt::Ref<MvcEvent>()> event;
        const char* params;
    };
    const std::vector<Case> cases = {
        {"fleet/get_golden_boat", &cmd::FleetGetGoldenBoatCommand::RECORD, u"fleet20",
         [] { return rt::make<ev::FleetGetGoldenBoatEvent>(u"41"); }, R"({"game_id":"41"})"},
        {"fleet/take_golden_boat", &cmd::FleetTakeGoldenBoatCommand::RECORD, u"fleet21",
         [] { return rt::make<ev::FleetTakeGoldenBoatEvent>(u"41"); }, R"({"game_id":"41"})"},
        {"fleet/get_golden_equip", &cmd::SellEquipActivityCommand::RECORD, u"fleet23",
         [] { return rt::make<ev::FleetGetGoldenEquipEvent>(); }, "{}"},
        {"fleet/take_golden_equip", &cmd::FleetTakeGoldenEquipCommand::RECORD, u"fleet24",
         [] { return rt::make<ev::FleetTakeGoldenEquipEvent>(); }, R"({"game_id":""})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        exchange(c.action, GameReply(), c.event());
        EXPECT_EQ(server.requests().back().path, std::string("/") + c.action);
        EXPECT_EQ(sentParameters(), c.params);
        // Both sides are made into strings so that their text is compared and not the addresses of
        // two literals. This channel is the one in the command's record and is a different thing
        // from the dispatcher channel the event went out on.
        EXPECT_EQ(rt::String(c.record->channel), rt::String(c.channel));
    }
}

TEST_F(GoldenBoatCommandsTest, AnOfferOpensThePanelOnlyForAShipOfTheStaticTable) {
    struct Case {
        const char* name;
        std::string reply;          // JSON members of the reply
        bool hasRecord;
        std::uint32_t target;       // the record's target_id after the reply
        // NaN stands for a price that was not written, since 0 could be a real one. NaN is unequal
        // even to itself, so the check below has to ask isnan instead of comparing.
        double gold;                // the record's buy_gold (NaN: not written)
        bool opens;
    };
    const double none = std::nan("");
    // The cases stop at successive points. Without require_vip the whole reply is ignored. With an
    // id of x or 0 the price 300 is written but target_id stays 0. Id 9 is written as the target,
    // yet no such ship is in the table, so nothing opens. The offered case has to stay last,
    // because the checks after the loop read its record and its panel.
    const std::vector<Case> cases = {
        {"noRequireVip", R"("golds": 300, "ship_id": "3")", true, 0, none, false},
        {"shipNotANumber", R"("require_vip": 1, "golds": 300, "ship_id": "x")", true, 0, 300, false},
        {"shipZero", R"("require_vip": 1, "golds": 300, "ship_id": "0")", true, 0, 300, false},
        {"shipNotInTable", R"("require_vip": 1, "golds": 300, "ship_id": "9")", true, 9, 300, false},
        {"noRecord", R"("require_vip": 1, "golds": 300, "ship_id": "3")", false, 0, none, false},
        {"offered", R"("require_vip": 3, "golds": 888.7, "ship_id": "3", "partner_id": "94")", true, 3, 888.7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new record per case starts with target_id 0 and an unwritten price. In the case
        // without a record this object is never put in the boat slot, so it shows that nothing was
        // written to it.
        boat = rt::make<WorldGameVO>();
        boat->game_id = 41;
        boat->category = u"GAME_CATEGORY_GOLDEN_BOAT";
        main()->goldenBoatWorldGameSimpleVO(c.hasRecord ? boat : nullptr);
        auto window = rt::make<rt::Sprite>();
        ui->openWindow(window);
        GameReply reply;
        const auto members = testsupport::json("{" + c.reply + "}").as<rt::DynObject>();
        // Each member is turned back into JSON text, which keeps its kind: the string id goes out
        // with quotes and the number 300 without them.
        for (const auto& key : members->keys()) reply.raw(key.toUtf8(), rt::JSON::stringify(members->get(key)).toUtf8());
        exchange("fleet/get_golden_boat", reply, rt::make<ev::FleetGetGoldenBoatEvent>(u"41"));
        EXPECT_EQ(boat->target_id, c.target);
        if (std::isnan(c.gold))
            EXPECT_TRUE(std::isnan(boat->buy_gold));
        else
            EXPECT_DOUBLE_EQ(boat->buy_gold, c.gold);
        EXPECT_EQ(shown(GoldenBoatPanel::existing()), c.opens);
        EXPECT_EQ(window->parent() != nullptr, !c.opens) << "only an opened offer closes the windows";
        // Cancelling hides the panel but does not discard it, which is why existing still returns
        // it after the loop.
        if (auto panel = GoldenBoatPanel::existing()) panel->cancelHandler(nullptr);
        ui->closeAllWindow();
    }
    auto panel = GoldenBoatPanel::existing();
    ASSERT_TRUE(panel);
    EXPECT_EQ(boat->ship_id, u"3");
    EXPECT_EQ(boat->partner_id, u"94");
    EXPECT_DOUBLE_EQ(boat->require_vip, 3);
}

TEST_F(GoldenBoatCommandsTest, APurchaseClosesTheOfferAndLeadsToTheEquipmentSale) {
    offer();
    auto panel = GoldenBoatPanel::existing();
    ASSERT_TRUE(shown(panel));
    // The price 888.7 is cut to 888 for display; rounding would give 889. The record itself keeps
    // the fraction.
    EXPECT_EQ(panel->goldText1->text(), u"888") << "the price is the integer part";
    ASSERT_TRUE(panel->selectShip);
    EXPECT_EQ(panel->selectShip->ship_id, 3u);

    // A failure: nothing changes, the panel stays open and OK works again.
    replyTo("fleet/take_golden_boat", GameReply().error("ERROR", "fleet/take_golden_boat", "no gold"));
    press(panel->okBtn);
    // The count is read after the press, so this wait relies on the reply being handled only after
    // the press has returned.
    ASSERT_TRUE(waitForCalls("reply", callsNamed("reply").size() + 1));
    settle();
    EXPECT_TRUE(shown(panel));
    EXPECT_TRUE(panel->okBtn->enabled());
    EXPECT_FALSE(game::model::MainModelLocator::getInstance()->is_goldship_exists);
    EXPECT_EQ(hudCount("hideGoldenBoat"), 0);

    // The record of HUD calls is emptied here so that the counts below belong to the successful
    // purchase alone.
    hud->calls.clear();
    replyTo("fleet/take_golden_boat", GameReply());
    press(panel->okBtn);
    ASSERT_TRUE(waitForCalls("reply", callsNamed("reply").size() + 1));
    settle();
    EXPECT_FALSE(shown(panel));
    EXPECT_EQ(hudCount("hideGoldenBoat"), 1);
    EXPECT_GE(hudCount("showGiftBtn"), 1);
    EXPECT_TRUE(game::model::MainModelLocator::getInstance()->is_goldship_exists);
    // The failed and the successful purchase each sent one request: after a failure, pressing OK
    // again sends a new one.
    EXPECT_EQ(requestsTo("fleet/take_golden_boat"), 2);
}

TEST_F(GoldenBoatCommandsTest, ASecondPressWhileThePurchaseIsPendingSendsNothing) {
    offer();
    auto panel = GoldenBoatPanel::existing();
    ASSERT_TRUE(panel);
    // The gate holds the reply back at the server, which keeps the purchase pending while the
    // extra presses are made.
    replyTo("fleet/take_golden_boat", GameReply().http().gated("buy"));
    press(panel->okBtn);
    press(panel->okBtn);
    // Calling the handler directly goes round the disabled button, so the single request counted
    // below shows that the panel itself refuses a second purchase while one is pending.
    panel->confirmFunction();
    EXPECT_FALSE(panel->okBtn->enabled());
    // Closed while the purchase is pending: the reply still reaches the kept panel.
    panel->cancelHandler(nullptr);
    server.releaseGate("buy");
    ASSERT_TRUE(waitForCalls("reply", callsNamed("reply").size() + 1));
    settle();
    EXPECT_EQ(requestsTo("fleet/take_golden_boat"), 1);
    EXPECT_FALSE(panel->purchasePending());
    EXPECT_TRUE(game::model::MainModelLocator::getInstance()->is_goldship_exists);

    // Reopened by a new offer: OK works.
    offer();
    EXPECT_TRUE(panel->okBtn->enabled());

    // Under the request lock nothing goes out, so nothing holds OK.
    setLocked(true);
    press(panel->okBtn);
    EXPECT_TRUE(panel->okBtn->enabled());
    EXPECT_FALSE(panel->purchasePending());
    setLocked(false);
    settle();
    // Still 1 after unlocking: the press made under the lock was dropped, not queued for later.
    EXPECT_EQ(requestsTo("fleet/take_golden_boat"), 1);
}

TEST_F(GoldenBoatCommandsTest, TheSaleOpensItsPanelWhileTheGoldenBoatGameExists) {
    // After the server closed the golden-boat world game: the values are written, nothing opens.
    main()->goldenBoatWorldGameSimpleVO(nullptr);
    auto window = rt::make<rt::Sprite>();
    ui->openWindow(window);
    exchange("fleet/get_golden_equip", GameReply().raw("require_vip", "2").raw("golds", "500"),
             rt::make<ev::FleetGetGoldenEquipEvent>());
    // The sale writes to the equipment slot's record, which is still this boat; only the boat slot
    // was emptied. That empty slot is what keeps the panel from opening.
    EXPECT_DOUBLE_EQ(boat->require_vip, 2);
    EXPECT_DOUBLE_EQ(boat->buy_gold, 500);
    EXPECT_FALSE(SellEquipPanel::exists());
    EXPECT_TRUE(window->parent()) << "no window closed";

    // A reply without require_vip is ignored.
    main()->goldenBoatWorldGameSimpleVO(boat);
    // With no require_vip the 900 is not taken, and the 500 of the reply before stays.
    exchange("fleet/get_golden_equip", GameReply().raw("golds", "900"), rt::make<ev::FleetGetGoldenEquipEvent>());
    EXPECT_DOUBLE_EQ(boat->buy_gold, 500);
    EXPECT_FALSE(SellEquipPanel::exists());

    exchange("fleet/get_golden_equip", GameReply().raw("require_vip", "2").raw("golds", "500"),
             rt::make<ev::FleetGetGoldenEquipEvent>());
    auto panel = SellEquipPanel::existing();
    ASSERT_TRUE(shown(panel));
    EXPECT_FALSE(window->parent()) << "every window closed";
    EXPECT_EQ(panel->goldText1->text(), u"500");

    // A failed purchase changes nothing; a successful one hides the icon and keeps the panel.
    replyTo("fleet/take_golden_equip", GameReply().error("ERROR", "fleet/take_golden_equip", "no gold"));
    press(panel->okBtn);
    ASSERT_TRUE(waitForCalls("reply", callsNamed("reply").size() + 1));
    settle();
    EXPECT_FALSE(game::model::MainModelLocator::getInstance()->is_goldequip_exists);
    EXPECT_TRUE(panel->okBtn->enabled());
    replyTo("fleet/take_golden_equip", GameReply());
    press(panel->okBtn);
    ASSERT_TRUE(waitForCalls("reply", callsNamed("reply").size() + 1));
    settle();
    EXPECT_TRUE(game::model::MainModelLocator::getInstance()->is_goldequip_exists);
    EXPECT_EQ(hudCount("hideSellEquip"), 1);
    EXPECT_TRUE(shown(panel)) << "the sale panel stays open";
    EXPECT_TRUE(panel->okBtn->enabled()) << "another purchase may be sent";
}

TEST_F(GoldenBoatCommandsTest, ACaptainTakeOffReplacesAPendingSaleRequestOnTheSharedChannel) {
    // The take-off event travels on MN_FLEET, so its controller has to be installed for this test;
    // the golden events work on MAIN without it.
    game::mvc::control::FrontController::install<game::controls::FleetController>();
    replyTo("fleet/get_golden_equip", GameReply().raw("require_vip", "2").raw("golds", "700").http().gated("sale"));
    // Dispatched directly because the reply is gated: send would wait for a reply that cannot come
    // yet.
    MvcEventDispatcher::dispatchEvent(Constants::MAIN, rt::make<ev::FleetGetGoldenEquipEvent>());
    exchange("fleet/take_off_partner", GameReply(), rt::make<ev::FleetTakeOffPartnerEvent>(u"s2", u"p1"),
             Constants::MN_FLEET);
    server.releaseGate("sale");
    settle();
    // The record is new in SetUp and its price unwritten. Had the released reply been applied,
    // buy_gold would be 700 and the panel would exist.
    EXPECT_TRUE(std::isnan(boat->buy_gold)) << "the replaced sale request's reply is never applied";
    EXPECT_FALSE(SellEquipPanel::exists());
}

}  // namespace
