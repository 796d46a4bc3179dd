// The action menus of the option panel, clicked through the input driver: what each entry sends
// to the game server, the chat server, the item module's channel, the spirit decompose
// confirmation, the alerts and the tips, for the selection the view stored.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "assets/SymbolRegistry.h"
#include "game/components/Button.h"
#include "rt/MouseEvent.h"
#include "game/common/CommonNew.h"
#include "game/common/Config.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/controls/ChurchController.h"
#include "game/controls/MainController.h"
#include "game/events/item/item/ItemIntegrateEvent.h"
#include "game/events/item/item/OpenChestItemEvent.h"
#include "game/model/ItemModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/model/PartnersModelLocator.h"
#include "game/module/PayPanel.h"
#include "game/display/GameTextField.h"
#include "game/module/fleet/spirit/SpiritDecomposePanel.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/mvc/control/FrontController.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ChatControl.h"
#include "game/utils/GoogleGuideManager.h"
#include "game/vo/church/BlessVO.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/item/ItemChestVO.h"
#include "game/vo/item/ItemFragmentVO.h"
#include "game/vo/item/ItemListVO.h"
#include "game/vo/item/ItemStuffVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/partners/PartnersVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/DynObject.h"
#include "rt/Function.h"
#include "rt/InputDriver.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "game/module/WindowSkins.h"
#include "support/GameServerFixture.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/TcpTestServer.h"

using game::module::gameUI::chatnew::ChatUserOptionTipPanel;
using Panel = ChatUserOptionTipPanel;
using game::module::fleet::spirit::SpiritDecomposePanel;

namespace {

// Builds the option panel's menus for a stored selection, clicks an entry by its display path and
// checks what came out. The order is fixed: store the selection, build the menu with the matching
// init call, then click. Results arrive in the fixture's list of recorded calls (alerts, tips,
// replies, and the item events added here) or as requests at the loopback game server. A second
// fixture adds a TCP chat server and compares everything it received, beginning with the key
// below.
constexpr const char* kKey = "chat-key-9";

class ChatActionMenusTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        // The game area is the stage, as the client's stage resize sets it (the menus centre on it).
        game::common::CommonNew::gameStageWidth() = rt::Stage::getInstance()->stageWidth();
        game::common::CommonNew::gameStageHeight() = rt::Stage::getInstance()->stageHeight();
        // Stands in for the interface document with just the parts used here; it is set before the
        // panel is made in the last step. The numbered widths and heights size the menus'
        // backgrounds.
        game::common::Constants::UIC_GAME_UI() = rt::XML::parse(
            uR"(<GameUI><payPanel><text name="infoText"/></payPanel><chatNew><chatUserOptionTipPanel><optionText property='{"x": 10}'/>)"
            uR"(<config width8="100" height8="80" width12="90" height12="55" height7="30"/></chatUserOptionTipPanel></chatNew>)"
            uR"(<spiritDecompose><config width="360" height="210"/><text name="titleText" property='{"width": 300, "height": 20}'/>)"
            uR"(<text name="spiritValueText"/><button name="okBtn"/><button name="cancelBtn"/><spiritIcon/><checkBox/></spiritDecompose></GameUI>)");
        auto res = testsupport::JsonResource::install();
        // Item 77 is in two tables: the later one (stuffs) names the built item.
        res->json[u"ItemStaticData"] = testsupport::json(R"({"equipments": [{"item_id": 77, "title": "Sword", "rare": 3}],
            "stuffs": [{"item_id": 77, "title": "Plank", "rare": 4}], "fragments": [], "spirits": [],
            "blessings": [{"item_id": 6002, "title": "Grace", "rare": 2}]})");
        // These two tables stay empty, but are put in place before the static data is loaded from
        // the resource.
        for (const char16_t* table : {u"ShipsStaticData", u"SkillsStaticData"}) res->json[table] = testsupport::json("[]");
        game::common::StaticData::getInstance()->initStaticData();
        settle();
        for (auto [id, text] : std::vector<std::pair<const char*, const char*>>{
                 {"1400368", "Decompose {0} for {1}?"}, {"1400411", "equipped"}, {"71001904", "short"},
                 {"71001905", "vip too low"}, {"1200013", "Pay?"}, {"1200012", "level too low"}, {"380023", "in use"},
                 {"610040", "Sell {0}?"}, {"380101", "Price"}, {"610096", "Dismiss?"}, {"610098", "Gone."},
                 {"200390", "Lock"}, {"200391", "Unlock"}})
            language[id] = text;
        // The controllers turn the menus' events into server requests; without them a click would
        // end at the dispatcher.
        game::mvc::control::FrontController::install<game::controls::MainController>();
        game::mvc::control::FrontController::install<game::controls::ChurchController>();
        main = game::model::MainModelLocator::getInstance()->main;
        role = rt::make<game::vo::main::RoleVO>();
        // The chest cases turn on this level: one that requires 20 opens, one that requires 21 is
        // refused.
        role->level = 20;
        role->vip = 2;
        main->role(role);
        items = rt::make<game::vo::item::ItemListVO>();
        game::model::ItemModelLocator::getInstance()->cheatItemsList = items;
        // Equal to the role's VIP level, so paying gold for missing pieces is just allowed; a role
        // of VIP 1 is refused.
        game::model::ItemModelLocator::getInstance()->integrate_vip = 2;
        partners = rt::make<game::vo::partners::PartnersVO>();
        game::model::PartnersModelLocator::getInstance()->partnersVO = partners;
        // Item events are written into the same list as alerts and tips, so a test can compare the
        // last record whatever kind it is.
        for (const char16_t* channel : {game::common::Constants::MN_ITEM})
            game::mvc::control::MvcEventDispatcher::getInstance(channel)->addEventListener(
                game::events::item::item::ItemIntegrateEvent::EVENT_ID, [this](rt::Event& e) {
                    auto* i = dynamic_cast<game::events::item::item::ItemIntegrateEvent*>(&e);
                    record("item:integrate|" + i->role_item_id.toUtf8() + "|" + (i->is_use_gold ? "gold" : "no gold"));
                });
        game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_ITEM)
            ->addEventListener(game::events::item::item::OpenChestItemEvent::EVENT_ID, [this](rt::Event& e) {
                auto* c = dynamic_cast<game::events::item::item::OpenChestItemEvent*>(&e);
                record("item:chest|" + c->role_item_id.toUtf8() + "|" + (c->take_all ? "all" : "one"));
            });
        // Taken last, when layout, texts and models are ready.
        panel = Panel::getInstance();
    }
    // The entry clicked as a player clicks it, once the menu is in sight.
    void click(const char16_t* entry) {
        // Gives the opened menu time to be in place before the driver looks for the entry.
        advance(400);
        rt::String path = entry;
        // Goes from the panel up to the stage, putting each parent's name in front, so the path
        // reads from the outermost container down to the entry. The stage itself is left out.
        for (rt::Ref<rt::DisplayObject> o = panel; o && o != rt::Stage::getInstance(); o = o->parent())
            path = o->name() + u"." + path;
        rt::Stage::getInstance()->input().clickOn(path);
    }
    // The request of that action, answered, with its own parameters; "none" when none left.
    std::string request(const std::string& action) {
        replyTo(action, testsupport::GameReply());
        // The wait gets the running total of replies, so a second request in one test is not
        // satisfied by the reply to the first.
        if (!waitForCalls("reply", ++replies, 3000)) return "none";
        return action + " " + sentParameters();
    }
    // The newest alert since the calls were last cleared, as text, buttons and options joined by
    // bars, or an empty string if none was shown.
    std::string lastAlert() const {
        const auto shown = callsNamed("alert.show");
        return shown.empty() ? "" : shown.back();
    }
    // The ship id decides between spare and worn: "0" and an empty id are spare, any other id used
    // here is worn and cannot be decomposed.
    rt::Ref<game::vo::fleet::EquipmentRoleSimpleVO> equipment(const char16_t* shipId) {
        auto e = rt::make<game::vo::fleet::EquipmentRoleSimpleVO>();
        e->role_item_id = u"e1";
        e->title = u"Sabre";
        e->rare = 1;
        e->spirit = 4;
        e->role_ship_id = shipId;
        return e;
    }
    // Five pieces are needed for one item 77, so an amount of 5 is enough and 2 is short. A price
    // of 0 means that the missing pieces cannot be bought. The spirit of 3 is for one piece.
    rt::Ref<game::vo::item::ItemFragmentVO> fragment(std::uint32_t amount, std::uint32_t price) {
        auto f = rt::make<game::vo::item::ItemFragmentVO>();
        f->role_item_id = u"f1";
        f->title = u"Shard";
        f->rare = 2;
        f->amount = amount;
        f->fragments = 5;
        f->spirit = 3;
        f->integrate_price = price;
        f->synthetic_id = 77;
        return f;
    }

    rt::Ref<game::vo::main::MainVO> main;
    rt::Ref<game::vo::main::RoleVO> role;
    rt::Ref<game::vo::item::ItemListVO> items;
    rt::Ref<game::vo::partners::PartnersVO> partners;
    rt::Ref<Panel> panel;
    // Replies waited for so far in this test; it goes up with every wait and is not reset by
    // clearCalls.
    std::size_t replies = 0;
};

// The confirmation is asked unless the player has switched it off, and either way one request with
// the item's id and the "all" flag goes out. The last part checks the refusal for equipment worn
// on a ship.
TEST_F(ChatActionMenusTest, DecomposingAsksOrSendsAtOnce) {
    auto settings = game::module::gameUI::setting::AutoBuySettingManager::getInstance();
    using Setting = game::module::gameUI::setting::AutoBuySettingManager;
    struct Case {
        const char* what;
        std::function<void()> select;
        std::function<void()> build;
        const char16_t* entry;
        bool skip;                 // the player's "do not ask again"
        std::string question;      // the confirmation's title ("" = none asked)
        std::string sent;          // after the confirmation's OK (or at once)
    };
    // The name's colour follows the rarity: 1 is black for the sabre, 2 is green for the shard.
    const std::string sabre = "<font color='#000000'>Sabre</font>";
    const std::string shard = "<font color='#36c411'>Shard</font>";
    const std::string spirit = "<font color='#0b7200'>";
    // For the whole stack the question multiplies: 5 pieces at 3 spirit each make 15, and the name
    // gets "5X" in front. The request carries no amount, only "all" set to true.
    const std::vector<Case> cases{
        {"worn on ship \"0\" counts as spare", [&] { main->selectedEquipments(equipment(u"0")); },
         [&] { panel->initDisplayOptionTipPanel(true); }, u"setDisplay_1", false,
         "Decompose " + sabre + " for " + spirit + "4</font>?", R"(spirit/conversion {"role_item_id":"e1","all":false})"},
        {"an empty ship id too", [&] { main->selectedEquipments(equipment(u"")); },
         [&] { panel->initDisplayOptionTipPanel(true); }, u"setDisplay_1", true, "",
         R"(spirit/conversion {"role_item_id":"e1","all":false})"},
        {"one fragment", [&] { main->selectedFragment = fragment(5, 0); },
         [&] { panel->initIntegrateOptionTipPanel2(); }, u"integrateIem_1", false,
         "Decompose " + shard + " for " + spirit + "3</font>?", R"(spirit/conversion {"role_item_id":"f1","all":false})"},
        {"all five fragments", [&] { main->selectedFragment = fragment(5, 0); },
         [&] { panel->initIntegrateOptionTipPanel2(); }, u"integrateIem_2", false,
         "Decompose 5X" + shard + " for " + spirit + "15</font>?", R"(spirit/conversion {"role_item_id":"f1","all":true})"},
        {"a stuff", [&] {
             // This item has rarity 0, while the table's Plank has 4. The black name expected in
             // the question shows that the selection's own rarity is used.
             auto stuff = rt::make<game::vo::item::ItemStuffVO>();
             stuff->role_item_id = u"s1";
             stuff->title = u"Plank";
             stuff->rare = 0;
             stuff->spirit = 9;
             items->selectItem(rt::Value(stuff));
         },
         [&] { panel->initStuffOptionTipPanel(); }, u"setDecompose_0", false,
         "Decompose <font color='#000000'>Plank</font> for " + spirit + "9</font>?",
         R"(spirit/conversion {"role_item_id":"s1","all":false})"},
    };
    // The confirmation made with the window skins, as the client has them.
    testsupport::makeWithWindowSkins([] { SpiritDecomposePanel::getInstance(); });
    // Looks only at a panel that already exists, and counts as not asking when there is none.
    const auto asking = [] {
        const auto p = SpiritDecomposePanel::existing();
        return p && p->isShow();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set in every round, because the setting would otherwise carry over: the second case
        // turns the question off and the third needs it again.
        settings->setAutoSetting(Setting::ITEM_DECOMPOSE, Setting::FUNCTION, c.skip);
        c.select();
        c.build();
        // Makes sure that no question is left open from the round before, which would make the
        // check after the click meaningless.
        ASSERT_FALSE(asking());
        // Prepared before the click, since a case without a question sends its request at once.
        replyTo("spirit/conversion", testsupport::GameReply());
        click(c.entry);
        if (c.question.empty()) {
            EXPECT_FALSE(asking()) << "no question";
        } else {
            ASSERT_TRUE(asking());
            const auto question = SpiritDecomposePanel::existing();
            EXPECT_EQ(question->titleText->htmlText().toUtf8(), c.question);
            EXPECT_FALSE(panel->isShow()) << "the menu closed on the click";
            // Time for the question to open before OK is pressed; the same wait follows so that it
            // has closed before the next check.
            advance(1000);
            question->okBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
            advance(1000);
            EXPECT_FALSE(asking()) << "OK closed the question";
        }
        // The first case waits for one reply, the second for two and so on, as the calls are not
        // cleared between rounds.
        ASSERT_TRUE(waitForCalls("reply", ++replies, 3000));
        EXPECT_EQ("spirit/conversion " + sentParameters(), c.sent);
    }

    // Worn on a ship: refused with the tip, nothing asked or sent.
    main->selectedEquipments(equipment(u"s9"));
    // The menu is the same as for spare equipment; the refusal comes only when the entry is
    // clicked.
    panel->initDisplayOptionTipPanel(true);
    click(u"setDisplay_1");
    EXPECT_FALSE(asking());
    // The tip appears with a delay, so the clock has to move before the calls are read.
    advance(600);
    EXPECT_FALSE(callsNamed("feedback").empty());
    EXPECT_NE(calls().back().find("equipped"), std::string::npos) << calls().back();
}

// With 5 pieces needed, 5 in hand are joined without gold. With 2 in hand the price decides first:
// at 0 there is only a tip, at 20 the VIP level is looked at, and level 1 against the needed 2
// brings an alert. For chests the level is compared, then entry 0 opens one and entry 1 the whole
// stack.
TEST_F(ChatActionMenusTest, IntegratingAndChests) {
    struct Case {
        const char* what;
        std::function<void()> select;
        std::function<void()> build;
        const char16_t* entry;
        std::string seen;  // the last record: an item event, a tip or an alert
    };
    // Makes a chest with the given level and selects it in one go; only the level matters to the
    // outcome, so the id is always the same.
    auto chest = [&](std::uint32_t level) {
        auto c = rt::make<game::vo::item::ItemChestVO>();
        c->role_item_id = u"c1";
        c->require_level = level;
        items->selectItem(rt::Value(c));
    };
    const std::vector<Case> cases{
        {"exactly the pieces needed", [&] { items->selectItem(rt::Value(fragment(5, 20))); },
         [&] { panel->initIntegrateOptionTipPanel(); }, u"integrateIem_0", "item:integrate|f1|no gold"},
        {"short and not for sale", [&] { items->selectItem(rt::Value(fragment(2, 0))); },
         [&] { panel->initIntegrateOptionTipPanel(); }, u"integrateIem_0", "feedback:short|"},
        {"short below the VIP level", [&] {
             // Lowered after the loop has set it to 2, so it holds for this case alone.
             items->selectItem(rt::Value(fragment(2, 20)));
             role->vip = 1;
         },
         [&] { panel->initIntegrateOptionTipPanel(); }, u"integrateIem_0", "alert.show:vip too low|OK|false|alert3"},
        {"a chest above the role's level", [&] { chest(21); }, [&] { panel->initOpenChestOptionTipPanel(); },
         u"openChest_0", "feedback:level too low|"},
        {"one chest", [&] { chest(20); }, [&] { panel->initOpenChestOptionTipPanel(); }, u"openChest_0",
         "item:chest|c1|one"},
        {"every chest of the stack", [&] { chest(1); }, [&] { panel->initOpenChestOptionTipPanel(); }, u"openChest_1",
         "item:chest|c1|all"},
    };
    for (const auto& c : cases) {
        // Puts back the level that the VIP case lowers; it must come before select, which may
        // change it again.
        role->vip = 2;
        c.select();
        c.build();
        // Cleared after the menu is built, so the last record can only come from the click.
        clearCalls();
        click(c.entry);
        advance(600);
        // Has to stop the test here, because back() on an empty list is undefined.
        ASSERT_FALSE(calls().empty()) << c.what;
        EXPECT_EQ(calls().back(), c.seen) << c.what;
    }
}

TEST_F(ChatActionMenusTest, ShortOfPiecesTheGoldPaysWithTheLaterTablesName) {
    // The pay panel made with the window skins, as the client has them.
    assets::SymbolRegistry::install();
    // A second configuration that only knows the window skins; it takes the place of the one with
    // the texts for as long as the pay panel is being made.
    auto skins = rt::make<testsupport::FixtureConfig>();
    testsupport::defineWindowSkins(*skins);
    // A reference, so that assigning to it swaps the client's configuration itself and not a local
    // copy.
    auto& config = game::common::CommonNew::config();
    const auto texts = config;
    config = skins;
    // Called for its effect: the one panel is made now, while the skins are in place, and the
    // menu's click finds it ready.
    game::module::PayPanel::getInstance();
    // The texts must be back before the menu is built, as its entries and the panel's message read
    // them.
    config = texts;
    // 2 of 5 pieces, a price of 20 and a VIP level that is just high enough: none of the refusals
    // applies, so the click leads to payment.
    items->selectItem(rt::Value(fragment(2, 20)));
    panel->initIntegrateOptionTipPanel2();
    click(u"integrateIem_0");
    ASSERT_TRUE(game::module::PayPanel::getInstance()->stage()) << "the pay panel opened";
    const auto info = game::module::PayPanel::getInstance()->infoText;
    ASSERT_TRUE(info);
    // Name and colour belong to the item to be built, found in the tables by id 77, and not to the
    // fragment, which is called Shard.
    EXPECT_NE(info->htmlText().toUtf8().find("<font color='#cd91ff'><b>Plank</b></font>"), std::string::npos)
        << "stuffs come after equipments: " << info->htmlText().toUtf8();
}

// A ship in a formation slot or on a route is refused with a tip before any question. A free ship
// brings up the price question, and only OK sends the sale.
TEST_F(ChatActionMenusTest, SellingAShip) {
    auto ship = rt::make<game::vo::shipyard::ShipSimpleVO>();
    ship->role_ship_id = u"9";
    ship->title = u"Hind";
    ship->rare = 1;
    ship->sell_price = 1200;
    // Selected once; the rounds below change this same object, and the menu reads the new slot and
    // route from it.
    main->selectShip(ship);
    struct Case {
        const char* what;
        std::uint32_t slot, route;
        const char* press;   // "" = no alert expected
        std::string sent;
    };
    // A slot of 2 or a route of 3 is enough alone to block the sale; both have to be 0 for the
    // question to appear.
    for (const auto& c : {Case{"in a formation slot", 2, 0, "", "none"}, Case{"on a route", 0, 3, "", "none"},
                          Case{"cancelled", 0, 0, "Cancel", "none"},
                          Case{"sold", 0, 0, "OK", R"(shipyard/ship_sell {"role_ship_id":"9"})"}}) {
        SCOPED_TRACE(c.what);
        ship->slot = c.slot;
        ship->route_id = c.route;
        // Without this, the alert of an earlier round would still be the last one when a later
        // round expects none.
        clearCalls();
        panel->initDisplayShipOptionTipPanel();
        click(u"setDisplayShip_2");
        advance(600);
        // An empty string in press marks the rounds where the tip is expected instead of the
        // alert.
        if (*c.press) {
            ASSERT_EQ(lastAlert(), "alert.show:Sell <font color='#000000'><b>Hind</b></font>?\nPrice <font color='#0b7200'>1200</font>|OK,Cancel|true|alert3");
            pressAlertButton(c.press);
        } else {
            EXPECT_TRUE(lastAlert().empty());
            EXPECT_EQ(calls().back(), "feedback:in use|");
        }
        if (c.sent == "none") {
            // Lets any pending work finish first; a missing reply would prove nothing if a request
            // could still be on its way.
            settle();
            EXPECT_TRUE(callsNamed("reply").empty());
        } else {
            EXPECT_EQ(request("shipyard/ship_sell"), c.sent);
            // A completed sale is also noted for the guide.
            EXPECT_EQ(game::utils::GoogleGuideManager::getInstance()->sellShip, u"1");
        }
    }
}

// The title goes into an alert that renders markup, so its special characters have to be escaped,
// or a name could bring its own link or bold text into the question.
TEST_F(ChatActionMenusTest, ThePartnersNameInTheDismissQuestionIsShownAsWritten) {
    auto partner = rt::make<game::vo::partners::PartnerSimpleVO>();
    partner->role_partner_id = u"p7";
    partner->rare = 1;
    partners->seletePartner(partner);
    const struct {
        const char* title;
        const char* escaped;
    } cases[] = {{"<a href='event:x'>Bob</a>", "&lt;a href=&apos;event:x&apos;&gt;Bob&lt;/a&gt;"},
                 {"<b>Bob</b>", "&lt;b&gt;Bob&lt;/b&gt;"},
                 {"R&D &amp; Co", "R&amp;D &amp;amp; Co"}};
    for (const auto& c : cases) {
        // Changed on the selected partner itself, so no new selection is needed, only a newly
        // built menu.
        partner->title = rt::String::fromUtf8(c.title);
        panel->initDisplayPartnerOptionTipPanel(true);
        click(u"setDisplayPartner_1");
        EXPECT_EQ(lastAlert(), std::string("alert.show:Dismiss?\n<font color='#FFFFFF'>") + c.escaped +
                                   "</font>\nGone.|OK,Cancel|true|alert3");
        // Closes the alert without dismissing, so the same partner can be used in the next round.
        pressAlertButton("Cancel");
    }
}

// The flag of the partner menu adds the dismiss entry; the blessing menu names its lock entry
// after what the click will do.
TEST_F(ChatActionMenusTest, PartnersAndBlessings) {
    auto partner = rt::make<game::vo::partners::PartnerSimpleVO>();
    partner->role_partner_id = u"p7";
    partner->title = u"Ana";
    partner->rare = 1;
    partners->seletePartner(partner);
    panel->initDisplayPartnerOptionTipPanel(false);
    EXPECT_FALSE(panel->getChildByName(u"setDisplayPartner_1")) << "one entry without canDismiss";
    // The background takes its height from the layout's entry for the short menu.
    EXPECT_EQ(panel->optionBG->height(), 30);
    panel->initDisplayPartnerOptionTipPanel(true);
    click(u"setDisplayPartner_1");
    ASSERT_EQ(lastAlert(), "alert.show:Dismiss?\n<font color='#FFFFFF'>Ana</font>\nGone.|OK,Cancel|true|alert3")
        << "a partner of rarity 1 keeps its colour";
    pressAlertButton("OK");
    EXPECT_EQ(request("partners/dismiss"), R"(partners/dismiss {"role_partner_id":"p7"})");

    auto bless = rt::make<game::vo::church::BlessVO>();
    bless->role_item_id = u"b3";
    // The blessing carries no name of its own; title and rarity are looked up by this id in the
    // table loaded in SetUp.
    bless->item_id = 6002;
    // The label and the request both turn the current state round: a locked blessing offers
    // "Unlock" and sends false, an unlocked one offers "Lock" and sends true.
    for (bool locked : {true, false}) {
        // Set before the menu is built, because the label is chosen then.
        bless->lock = locked;
        main->selectBless(bless);
        panel->initDisplayBlessingOptionTipPanel();
        auto entry = rt::as<rt::TextField>(panel->getChildByName(u"setDisplayBless_1"));
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->text().toUtf8(), locked ? "Unlock" : "Lock");
        click(u"setDisplayBless_1");
        EXPECT_EQ(request("items/change_lock"),
                  std::string(R"(items/change_lock {"lock":)") + (locked ? "false" : "true") + R"(,"role_item_id":"b3"})");
    }
}

// The shares go into the world chat as share lines.
class ChatShareTest : public ChatActionMenusTest {
protected:
    // Address, port and key must be set before connChat uses them. The setup then waits until the
    // chat server has received the whole key, which comes first on the connection, so every test
    // can skip exactly that many bytes.
    void SetUp() override {
        ChatActionMenusTest::SetUp();
        auto config = game::common::Config::getInstance();
        config->chatServerAddr = u"127.0.0.1";
        config->chatServerPort = static_cast<std::uint32_t>(chat.port());
        config->chatServerKey = rt::String::fromUtf8(kKey);
        game::net::ChatControl::getInstance()->connChat();
        ASSERT_TRUE(runUntil([] { return game::net::ChatControl::getInstance()->connected(); }));
        ASSERT_TRUE(chat.waitForReceived(0, std::string(kKey).size()));
    }
    // Belongs to the single test, so what it received starts empty each time.
    testsupport::TcpTestServer chat;
};

// A share line holds the kind, then the id, the title and the rarity of what was selected.
// Equipment, ship and partner give their own title and rarity, while the blessing takes Grace and
// 2 from the table by its item id.
TEST_F(ChatShareTest, EachKindIsOneShareLine) {
    auto ship = rt::make<game::vo::shipyard::ShipSimpleVO>();
    ship->role_ship_id = u"9";
    ship->title = u"Hind";
    ship->rare = 2;
    auto partner = rt::make<game::vo::partners::PartnerSimpleVO>();
    partner->role_partner_id = u"p7";
    partner->title = u"Ana";
    partner->rare = 5;
    auto bless = rt::make<game::vo::church::BlessVO>();
    bless->role_item_id = u"b3";
    bless->item_id = 6002;
    struct Case {
        std::function<void()> build;
        const char16_t* entry;
        std::string line;
    };
    const std::vector<Case> cases{
        {[&] {
             main->selectedEquipments(equipment(u"0"));
             panel->initDisplayOptionTipPanel();
         },
         u"setDisplay_0", "DISPLAY0DISPLAY_EQUIP@e1|Sabre|1"},
        {[&] {
             main->selectShip(ship);
             panel->initDisplayShipOptionTipPanel();
         },
         u"setDisplayShip_0", "DISPLAY0DISPLAY_SHIP@9|Hind|2"},
        {[&] {
             partners->seletePartner(partner);
             panel->initDisplayPartnerOptionTipPanel();
         },
         u"setDisplayPartner_0", "DISPLAY0DISPLAY_PARTNER@p7|Ana|5"},
        {[&] {
             main->selectBless(bless);
             panel->initDisplayBlessingOptionTipPanel();
         },
         u"setDisplayBless_0", "DISPLAY0DISPLAY_BLESS@b3|Grace|2"},
    };
    // Grows with every case, so each comparison covers the whole stream so far: a repeated,
    // missing or reordered line would show up.
    std::string expected;
    for (const auto& c : cases) {
        c.build();
        click(c.entry);
        EXPECT_FALSE(panel->isShow());
        expected += R"({"type":1,"body":"0|)" + c.line + R"("})";
        // TCP may deliver a line in pieces, so the test waits for the full length before it
        // compares.
        ASSERT_TRUE(chat.waitForReceived(0, std::string(kKey).size() + expected.size()));
        EXPECT_EQ(chat.received(0).substr(std::string(kKey).size()), expected);
    }
    // Without a selection the entry only closes the menu.
    main->selectedEquipments(nullptr);
    panel->initDisplayOptionTipPanel();
    click(u"setDisplay_0");
    EXPECT_FALSE(panel->isShow());
    // Waits 200 ms for a single byte more than expected; running out of time is the passing
    // result.
    EXPECT_FALSE(chat.waitForReceived(0, std::string(kKey).size() + expected.size() + 1, 200));
}

}  // namespace
