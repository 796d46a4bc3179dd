// The golden boat offer and the golden equipment sale on the bundled layout and the manual clock:
// the column's two icons (the offer's gate, its count toward a deadline, its click; the sale's
// click), the column's rows for them, the offer panel (list, pages, selection, price and VIP tip,
// partner placement and tips, the bindings while open, the owned ship), the sale panel's cells
// with an item missing from the table, and what a destroyed icon or panel leaves behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../BundledUiFixture.h"
#include "game/common/SceneName.h"
#include "game/common/StaticData.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/core/PageEvent.h"
#include "game/events/fleet/FleetGetGoldenBoatEvent.h"
#include "game/events/fleet/FleetGetGoldenEquipEvent.h"
#include "game/events/fleet/FleetTakeGoldenBoatEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/ShipInfoToolTip.h"
#include "game/module/gameUI/worldActivity/activity/ActivityList.h"
#include "game/module/gameUI/worldActivity/activity/SellEquipActivity.h"
#include "game/module/gameUI/worldActivity/goldenBoat/GoldenBoat.h"
#include "game/module/gameUI/worldActivity/goldenBoat/GoldenBoatPanel.h"
#include "game/module/gameUI/worldActivity/goldenBoat/SellEquipPanel.h"
#include "game/module/item/ItemList.h"
#include "game/module/partners/PatnerTipPanel.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Connections.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Singleton.h"
#include "rt/Stage.h"
#include "support/FakeGameUI.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/SeenViews.h"

namespace {

using game::module::gameUI::worldActivity::activity::ActivityIcon;
using game::module::gameUI::worldActivity::activity::ActivityList;
using game::module::gameUI::worldActivity::activity::SellEquipActivity;
using game::module::gameUI::worldActivity::goldenBoat::GoldenBoat;
using game::module::gameUI::worldActivity::goldenBoat::GoldenBoatPanel;
using game::module::gameUI::worldActivity::goldenBoat::SellEquipPanel;
using game::vo::main::WorldGameVO;
using game::vo::shipyard::ShipSimpleVO;
using Icon = ActivityList::Icon;

// Stands a fake HUD in the bundled layout and logs the fleet requests in sent. The model locator
// and the static data are singletons that outlive a test, so SetUp sets again the role, scene and
// bought flags that the icons' gates read.
class GoldenBoatTest : public BundledUiFixture {
protected:
    void SetUp() override {
        BundledUiFixture::SetUp();
        hud = rt::make<testsupport::FakeGameUI>();
        hud->makeParts();
        ui->gameUI = hud;
        auto role = rt::make<game::vo::main::RoleVO>();
        role->level = 40;
        role->is_addicted_verified = true;
        main()->role(role);
        main()->nowScene(game::common::SceneName::MAIN_CITY);
        // Owning the ship makes the icon set the first flag by itself, so a value from an earlier
        // test could hide the boat here.
        locator().is_goldship_exists = false;
        locator().is_goldequip_exists = false;
        auto res = testsupport::JsonResource::install();
        // Ship 3 carries markup in its title so that a test can see it escaped, and its rarity of
        // 4 picks the colour of its name.
        res->json[u"ShipsStaticData"] = testsupport::json(R"([
            {"ship_id": 3, "title": "Galleon <b>", "rare": 4}, {"ship_id": 4, "title": "Brig", "rare": 1}])");
        res->json[u"PartnersStaticData"] = testsupport::json(R"([{"partner_id": 94, "candidate_id": 94, "title": "Anne", "header": "h94", "rare": 3}])");
        // Item 2147 is left out between 2146 and 2148: the sale panel looks for it and has to cope
        // with its absence.
        res->json[u"ItemStaticData"] = testsupport::json(R"({"chests": [], "props": [], "fragments": [], "maps": [],
            "stuffs": [], "designs": [], "spirits": [], "potentials": [], "books": [], "exps": [], "corps": [],
            "blessings": [], "equipments": [
              {"item_id": 2146, "name": "golden_cannon", "title": "Golden cannon", "rare": 5, "place": "WEAPON"},
              {"item_id": 2148, "name": "golden_figurehead", "title": "Golden figurehead", "rare": 5, "place": "HEAD"},
              {"item_id": 2149, "name": "golden_poop", "title": "Golden poop deck", "rare": 5, "place": "POOP"}]})");
        // The JSON tables must be installed before this call, which loads the static data from
        // them.
        game::common::StaticData::getInstance()->initStaticData();
        advance(10);
        channel = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN);
        // Boat requests are written with the game's id after a colon, such as
        // "fleetGetGoldenBoatEvent:58". The equipment request matches neither cast and stays a
        // bare type.
        for (const char16_t* type : {game::events::fleet::FleetGetGoldenBoatEvent::EVENT_ID,
                                     game::events::fleet::FleetTakeGoldenBoatEvent::EVENT_ID,
                                     game::events::fleet::FleetGetGoldenEquipEvent::EVENT_ID})
            listeners.add(*channel, type, [this](rt::Event& e) {
                std::string line = e.type().toUtf8();
                if (auto get = dynamic_cast<game::events::fleet::FleetGetGoldenBoatEvent*>(&e)) line += ":" + get->game_id.toUtf8();
                if (auto take = dynamic_cast<game::events::fleet::FleetTakeGoldenBoatEvent*>(&e)) line += ":" + take->game_id.toUtf8();
                sent.push_back(line);
            });
    }
    void TearDown() override {
        // The listeners point into this fixture, so they are dropped before the HUD and the base
        // fixture go.
        listeners.clear();
        ui->gameUI = nullptr;
        hud = nullptr;
        BundledUiFixture::TearDown();
    }
    static game::model::MainModelLocator& locator() { return *game::model::MainModelLocator::getInstance(); }
    static const rt::Ref<game::vo::main::MainVO>& main() { return locator().main; }
    // The defaults pass the icon's gate: an hour left, one still to buy, the right category. A
    // test changes the one value it is about. The id 58 is what shows up in the sent lines.
    static rt::Ref<WorldGameVO> boat(std::uint32_t leftSeconds = 3600, std::int32_t left = 1,
                                     const char16_t* category = u"GAME_CATEGORY_GOLDEN_BOAT") {
        auto g = rt::make<WorldGameVO>();
        g->game_id = 58;
        g->category = category;
        g->left = left;
        g->left_seconds = leftSeconds;
        return g;
    }
    static rt::Ref<ShipSimpleVO> ship(std::uint32_t id, const char16_t* title = u"Ship") {
        auto s = rt::make<ShipSimpleVO>();
        s->ship_id = id;
        s->title = title;
        return s;
    }
    // Makes n ships with ids counting up from firstId: ships(3, 20) gives 20, 21 and 22. ships(1,
    // 3) makes a player who owns ship 3, the target of the offer in these tests.
    static rt::Ref<game::utils::HashMap> ships(std::uint32_t n, std::uint32_t firstId = 10) {
        auto map = rt::make<game::utils::HashMap>();
        for (std::uint32_t i = 0; i < n; ++i) {
            auto s = ship(firstId + i);
            s->role_ship_id = u"rs" + rt::toString(rt::Value(firstId + i));
            map->add(rt::Value(s));
        }
        return map;
    }
    // Asks by the key of the class, not by icon, so a count left running by an earlier icon would
    // show here too.
    static bool timerHeld() { return game::utils::MyTimerManager::getInstance()->hasEventListenerByKey(GoldenBoat::KEY); }
    // Sends the event straight to the target, so neither the pointer's position nor what lies over
    // the target matters.
    static void fire(const rt::Ref<rt::DisplayObject>& target, const rt::String& type) {
        target->dispatchEvent(rt::make<rt::MouseEvent>(type));
    }
    // The offer of the static ship 3 with partner 94, as the offer reply opens it.
    rt::Ref<GoldenBoatPanel> offer(double gold = 888, double vip = 3) {
        auto record = boat();
        record->buy_gold = gold;
        record->require_vip = vip;
        record->ship_id = u"3";
        record->partner_id = u"94";
        record->target_id = 3;
        main()->goldenBoatWorldGameSimpleVO(record);
        auto offered = rt::make<game::utils::HashMap>();
        // Offers the table's own entry for ship 3, so title and rarity are the static ones and not
        // those of the ship() helper.
        offered->add(game::common::StaticData::getInstance()->shipsStaticData()->getValueByKey(rt::Value(3u)));
        GoldenBoatPanel::show(rt::null);
        auto panel = GoldenBoatPanel::existing();
        if (panel) panel->showForBattle(offered);
        advance(500);
        return panel;
    }
    // Joins the ids in list order, "10,11" for two ships, and gives an empty string when the list
    // has no data.
    static std::string listed(const rt::Ref<GoldenBoatPanel>& panel) {
        std::string out;
        auto data = panel->_list->data();
        for (int i = 0; data && i < data->length(); ++i)
            out += (i ? "," : "") + std::to_string(data->getValueByIndex(i).as<ShipSimpleVO>()->ship_id);
        return out;
    }

    rt::Ref<testsupport::FakeGameUI> hud;
    rt::Ref<rt::EventDispatcher> channel;
    rt::Connections listeners;
    std::vector<std::string> sent;
};

TEST_F(GoldenBoatTest, TheOfferIconShowsOnlyWhileItsGateHolds) {
    struct Case {
        const char* name;
        std::uint32_t leftSeconds;
        std::int32_t left;
        const char16_t* category;
        std::uint32_t scene;
        bool ownsShip;
        bool bought;
        bool visible;
        bool counts;
    };
    using game::common::SceneName;
    // Visible and counts are separate answers. None left, no time or another category stop both,
    // while another scene, an owned ship or a bought one hide the icon and leave its count
    // running.
    const std::vector<Case> cases = {
        {"running", 3600, 1, u"GAME_CATEGORY_GOLDEN_BOAT", SceneName::MAIN_CITY, false, false, true, true},
        {"homeHarbour", 3600, 1, u"GAME_CATEGORY_GOLDEN_BOAT", SceneName::MAIN_HARBOR, false, false, true, true},
        {"noneLeft", 3600, 0, u"GAME_CATEGORY_GOLDEN_BOAT", SceneName::MAIN_CITY, false, false, false, false},
        {"over", 0, 1, u"GAME_CATEGORY_GOLDEN_BOAT", SceneName::MAIN_CITY, false, false, false, false},
        {"otherCategory", 3600, 1, u"GAME_CATEGORY_ARENA", SceneName::MAIN_CITY, false, false, false, false},
        {"otherScene", 3600, 1, u"GAME_CATEGORY_GOLDEN_BOAT", 4, false, false, false, true},
        {"shipOwned", 3600, 1, u"GAME_CATEGORY_GOLDEN_BOAT", SceneName::MAIN_CITY, true, false, false, true},
        {"bought", 3600, 1, u"GAME_CATEGORY_GOLDEN_BOAT", SceneName::MAIN_CITY, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left in the shared model before the next icon is made, so
        // the icon starts without a record or ships.
        main()->goldenBoatWorldGameSimpleVO(nullptr);
        main()->ships(nullptr);
        main()->nowScene(c.scene);
        locator().is_goldship_exists = c.bought;
        auto icon = ActivityIcon::make<GoldenBoat>();
        auto record = boat(c.leftSeconds, c.left, c.category);
        // Ownership is a match between this id and the ships held, so the shipOwned case gives the
        // player ship 3.
        record->target_id = 3;
        if (c.ownsShip) main()->ships(ships(1, 3));
        main()->goldenBoatWorldGameSimpleVO(record);
        icon->show();  // the column's refresh
        EXPECT_EQ(icon->visible(), c.visible);
        EXPECT_EQ(timerHeld(), c.counts);
        if (c.ownsShip) {
            EXPECT_TRUE(locator().is_goldship_exists) << "the ownership test marks the ship";
        }
        if (c.counts) {
            EXPECT_EQ(icon->titleText->htmlText(), u"Golden boat\n<font color='#5ce44e'>On offer</font>");
        }
        // Checked in every case: the tip is there even when the icon is hidden.
        EXPECT_EQ(game::utils::ToolTipUtil::getInstance(icon)->toolTip(), rt::String::fromUtf8(testsupport::bundledText("en", "2900002")));
    }
}

TEST_F(GoldenBoatTest, TheOfferIconCountsTowardItsDeadlineAndHidesWithoutClosingTheGame) {
    auto icon = ActivityIcon::make<GoldenBoat>();
    // Three seconds make three ticks: after two of them TIME_LEFT is 1, and the third brings it to
    // the end.
    auto record = boat(3, 1);
    main()->goldenBoatWorldGameSimpleVO(record);
    ASSERT_TRUE(icon->visible());
    // Kept to show that the caption does not change with the count, at the end either.
    const rt::String caption = icon->titleText->htmlText();
    advance(1000);
    advance(1000);
    EXPECT_TRUE(icon->visible()) << "two ticks: one second left";
    EXPECT_DOUBLE_EQ(GoldenBoat::TIME_LEFT, 1);
    advance(1000);
    EXPECT_FALSE(icon->visible()) << "hidden on the third tick";
    EXPECT_FALSE(timerHeld());
    EXPECT_EQ(icon->titleText->htmlText(), caption);
    // The very same record must still be in the model. The icon hides itself but leaves the game
    // alone, so code that reads the record after the deadline still finds one.
    EXPECT_EQ(main()->goldenBoatWorldGameSimpleVO().get(), record.get()) << "the activity is not closed";

    // Ticks lost (the clock jumps 3 s inside one handler): the next tick shows the true time.
    main()->goldenBoatWorldGameSimpleVO(boat(3600, 1));
    // Moves the clock without running the timers, then lets one tick through. Four seconds have
    // passed in all, so 3600 becomes 3596; a count that took one off per tick would say 3599.
    clock().set(clock().now() + 3000);
    advance(1000);
    EXPECT_DOUBLE_EQ(GoldenBoat::TIME_LEFT, 3596);
}

TEST_F(GoldenBoatTest, TheOfferIconAsksForTheOfferOrNamesTheOwnedShip) {
    auto icon = ActivityIcon::make<GoldenBoat>();
    fire(icon->goldenBoatMc, rt::MouseEvent::CLICK);
    EXPECT_TRUE(sent.empty()) << "nothing without a record";
    auto record = boat();
    record->target_id = 3;
    main()->goldenBoatWorldGameSimpleVO(record);
    fire(icon->goldenBoatMc, rt::MouseEvent::CLICK);
    EXPECT_EQ(sent, std::vector<std::string>{"fleetGetGoldenBoatEvent:58"});

    sent.clear();
    // The player now owns ship 3, the record's target, so the same click gives a message in place
    // of a request.
    main()->ships(ships(1, 3));
    // Discards the messages so far, so that the comparison below holds just the one from the
    // click.
    tips();
    fire(icon->goldenBoatMc, rt::MouseEvent::CLICK);
    EXPECT_TRUE(sent.empty());
    // The helper's ship is titled "Ship", yet "Galleon" is expected: name and rarity come from the
    // static table. The markup in the title must arrive escaped, inside the font tag that gives
    // the colour for rarity 4.
    const std::string owned = "<font color='#" + game::vo::item::ItemBasicVO::rareColorString(4).toUtf8() + "'>Galleon &lt;b&gt;</font>";
    std::string expected = testsupport::bundledText("en", "2900005");
    expected.replace(expected.find("{0}"), 3, owned);
    EXPECT_EQ(tips(), std::vector<std::string>{expected});
}

TEST_F(GoldenBoatTest, TheColumnMakesTheGoldenIconsBelowLevelFifty) {
    struct Case {
        const char* name;
        std::uint32_t level;
        bool record;
        bool shipBought;
        bool equipBought;
        bool boatIcon;
        bool saleIcon;
    };
    // The boat icon follows the record and a level below 50, even with the ship already bought.
    // The sale icon takes its place in the row where the ship is bought, the equipment is not and
    // there is no boat record. At level 50 neither is made, though the record and the bought ship
    // are there.
    const std::vector<Case> cases = {
        {"offer", 40, true, false, false, true, false},
        {"noRecord", 40, false, false, false, false, false},
        {"levelFifty", 50, true, true, false, false, false},
        {"shipBought", 49, false, true, false, false, true},
        {"allBought", 40, true, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        main()->role()->level = c.level;
        main()->goldenBoatWorldGameSimpleVO(c.record ? boat() : nullptr);
        locator().is_goldship_exists = c.shipBought;
        locator().is_goldequip_exists = c.equipBought;
        // Icons are made in initIconHandler from the model as it is at that moment, so each case
        // sets the model first and then builds a new column.
        auto column = rt::make<ActivityList>();
        column->initIconHandler();
        // An icon that was not made comes back as null, which the conversion to bool turns into
        // the expected false.
        EXPECT_EQ(bool(column->iconAs<GoldenBoat>(Icon::goldenBoat)), c.boatIcon);
        EXPECT_EQ(bool(column->iconAs<SellEquipActivity>(Icon::sellEquip)), c.saleIcon);
        if (auto sale = column->iconAs<SellEquipActivity>(Icon::sellEquip)) {
            EXPECT_EQ(sale->name(), u"sellEquip");
            column->show();
            EXPECT_TRUE(sale->visible()) << "shown from its making";
            column->hideSellEquip();
            EXPECT_FALSE(sale->visible());
            column->show();
            EXPECT_FALSE(sale->visible()) << "the column never shows it again";
        }
        if (auto icon = column->iconAs<GoldenBoat>(Icon::goldenBoat)) {
            EXPECT_EQ(icon->name(), u"goldenBoat");
            column->hideGoldenBoat();
            EXPECT_FALSE(icon->visible());
        }
    }
}

TEST_F(GoldenBoatTest, TheSaleIconAsksForTheSale) {
    // No record is set for the sale: the icon has its caption from the start, and its request
    // carries no game id.
    auto icon = rt::make<SellEquipActivity>();
    EXPECT_EQ(icon->titleText->htmlText(), rt::String::fromUtf8(testsupport::bundledText("en", "2900011")));
    fire(icon->sellEquip, rt::MouseEvent::CLICK);
    EXPECT_EQ(sent, std::vector<std::string>{"fleetGetGoldenEquipEvent"});
}

TEST_F(GoldenBoatTest, TheOfferPanelShowsTheOfferedShipPriceAndPartner) {
    // The price has a fraction to show that it is cut off, not rounded: 888.7 is shown as 888.
    auto panel = offer(888.7, 3);
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->isShow());
    EXPECT_EQ(listed(panel), "3");
    EXPECT_EQ(panel->_list->selectedIndex(), 0);
    ASSERT_TRUE(panel->selectShip);
    EXPECT_EQ(panel->selectShip->ship_id, 3u);
    EXPECT_EQ(panel->_shipPage->pageNum(), 1);
    EXPECT_EQ(panel->goldText1->text(), u"888");
    EXPECT_TRUE(panel->tipTextField->visible());
    std::string tip = testsupport::bundledText("en", "010619");
    const auto at = tip.find("{0}");
    // Stops the test here if the placeholder is gone, since replace() throws when given npos as
    // its position.
    ASSERT_NE(at, std::string::npos) << "the tip names the VIP level the offer needs";
    tip.replace(at, 3, "3");
    EXPECT_EQ(panel->tipTextField->htmlText().toUtf8(), tip);
    EXPECT_EQ(panel->okBtn->label(), rt::String::fromUtf8(testsupport::bundledText("en", "810308")));
    // The partner placed as the layout's config says (GameUI.xml goldenBoat/shipDetail/config).
    ASSERT_TRUE(panel->girlMc);
    EXPECT_TRUE(panel->girlMc->visible());
    // These positions belong to the bundled layout, so a change of the config there has to be
    // repeated here.
    EXPECT_DOUBLE_EQ(panel->girlMc->x(), 150);
    EXPECT_DOUBLE_EQ(panel->girlMc->y(), 40);
    EXPECT_DOUBLE_EQ(panel->girlName->x(), 160);

    // Tips: the partner over the portrait, the ship over its picture.
    fire(panel->girlMc, rt::MouseEvent::MOUSE_OVER);
    EXPECT_TRUE(testsupport::officerCard().shown);
    EXPECT_NE(testsupport::officerCard().portrait.find("h94"), std::string::npos) << testsupport::officerCard().portrait;
    fire(panel->shipImg, rt::MouseEvent::MOUSE_OVER);
    ASSERT_TRUE(game::module::gameUI::ShipInfoToolTip::exists());

    // Closed: no selection, the portrait hidden.
    panel->cancelHandler(nullptr);
    // The panel is looked at half a second after the cancel, when the selection and the portrait
    // must both be gone.
    advance(500);
    EXPECT_FALSE(panel->selectShip);
    EXPECT_FALSE(panel->girlMc->visible());
}

TEST_F(GoldenBoatTest, SevenShipsMakeTwoPagesAndTheSecondSelectsItsOneShip) {
    auto panel = offer();
    ASSERT_TRUE(panel);
    // A second call replaces the offered ship with ids 10 to 16. Six go on a page, so the seventh
    // makes a second one.
    panel->showForBattle(ships(7));
    EXPECT_EQ(panel->_shipPage->pageNum(), 2);
    // On the first page the list's data still holds all seven ships, though six are on view. After
    // the flip it holds just those of the second page.
    EXPECT_EQ(listed(panel), "10,11,12,13,14,15,16") << "the list shows the first six";
    // Sends the flip from the page control itself, as a turn to page 2, without clicking its
    // buttons.
    panel->_shipPage->dispatchEvent(rt::make<game::events::core::PageEvent>(game::events::core::PageEvent::FLIP, 2));
    EXPECT_EQ(listed(panel), "16");
    EXPECT_EQ(panel->_shipPage->currentPage(), 2);
    ASSERT_TRUE(panel->selectShip);
    // The first ship of the new page is picked without a click: 10 plus the six on page one is 16.
    // The choice stays in the panel, and the player's own selectShip in the model remains unset.
    EXPECT_EQ(panel->selectShip->ship_id, 16u) << "a pick selects in the panel";
    EXPECT_FALSE(main()->selectShip()) << "not the player's selected ship";
}

TEST_F(GoldenBoatTest, WhileOpenThePanelFollowsThePlayersShips) {
    auto panel = offer();
    ASSERT_TRUE(panel);
    // A change of the player's ships replaces the offered list while the panel is open, so ship 3
    // is no longer listed.
    main()->ships(ships(2));
    EXPECT_EQ(listed(panel), "10,11");
    panel->cancelHandler(nullptr);
    advance(500);
    // These are ids 20 to 22, so a binding that outlived the close would show at once in the list.
    main()->ships(ships(3, 20));
    EXPECT_EQ(listed(panel), "10,11") << "closed: the bindings are off";
}

TEST_F(GoldenBoatTest, OkOnAnOwnedShipNamesItInsteadOfBuying) {
    auto panel = offer();
    ASSERT_TRUE(panel);
    // Goes through the input driver to press the real button, whereas the second half calls
    // confirmFunction directly.
    input().clickOn(*panel->okBtn);
    advance(10);
    EXPECT_EQ(sent, std::vector<std::string>{"fleetTakeGoldenBoatEvent:58"});
    EXPECT_TRUE(panel->okBtn->enabled()) << "no request went out here (no controller): nothing to wait for";

    sent.clear();
    // Makes the player own the offer's target, ship 3. The purchase must then stop at one message,
    // with no request and the button still usable.
    main()->ships(ships(1, 3));
    tips();
    panel->confirmFunction();
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(tips().size(), 1u);
    EXPECT_TRUE(panel->okBtn->enabled());
}

TEST_F(GoldenBoatTest, WithoutTheRecordThePanelsShowNothing) {
    main()->goldenBoatWorldGameSimpleVO(nullptr);
    main()->goldequipWorldGameSimpleVO(nullptr);
    GoldenBoatPanel::show(rt::null);
    SellEquipPanel::show(rt::null);
    advance(500);
    // Passes in either state: no panel was ever made, or one exists but was not put on the stage.
    EXPECT_FALSE(GoldenBoatPanel::existing() && GoldenBoatPanel::existing()->parent());
    EXPECT_FALSE(SellEquipPanel::existing() && SellEquipPanel::existing()->parent());
}

TEST_F(GoldenBoatTest, TheSalePanelLeavesTheCellOfAMissingItemEmpty) {
    auto sale = boat();
    sale->require_vip = 2;
    sale->buy_gold = 500;
    // One record serves as both the boat game and the equipment game, so price 500 and VIP level 2
    // hold for whichever the panel reads.
    main()->goldenBoatWorldGameSimpleVO(sale);
    main()->goldequipWorldGameSimpleVO(sale);
    SellEquipPanel::show(rt::null);
    advance(500);
    auto panel = SellEquipPanel::existing();
    ASSERT_TRUE(panel && panel->isShow());
    const rt::Ref<game::module::item::ItemList> cells[] = {panel->_item1, panel->_item2, panel->_item3, panel->_item4};
    // In the order of the cells: 2146, then the absent 2147 as an empty title, then 2148 and 2149.
    // The gap stays where it is, and the later items do not move up into it.
    const char* titles[] = {"Golden cannon", "", "Golden figurehead", "Golden poop deck"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        ASSERT_TRUE(cells[i]);
        // An empty cell gives null here, which is compared as an empty title.
        const auto item = cells[i]->data().as<game::vo::item::ItemBasicVO>();
        EXPECT_EQ(item ? item->title.toUtf8() : "", titles[i]);
    }
    EXPECT_EQ(logsContaining("2147"), 1u);
    EXPECT_EQ(panel->goldText1->text(), u"500");
    std::string tip = testsupport::bundledText("en", "010619");
    const auto at = tip.find("{0}");
    ASSERT_NE(at, std::string::npos) << "the tip names the VIP level the offer needs";
    tip.replace(at, 3, "2");
    EXPECT_EQ(panel->tipTextField->htmlText().toUtf8(), tip);

    // Shown again: the cells are not filled (nor logged) again.
    panel->closePanel();
    advance(500);
    SellEquipPanel::show(rt::null);
    advance(500);
    // The log count covers the whole test, so a second filling of the cells would raise it to 2.
    EXPECT_EQ(logsContaining("2147"), 1u);
}

TEST_F(GoldenBoatTest, ADestroyedIconOrPanelLeavesNothingBehind) {
    auto icon = ActivityIcon::make<GoldenBoat>();
    main()->goldenBoatWorldGameSimpleVO(boat());
    ASSERT_TRUE(timerHeld());
    // Drops the test's reference while the count is running; the timer has to go with the icon.
    icon = nullptr;  // the HUD goes while the boat counts
    EXPECT_FALSE(timerHeld());
    advance(2000);

    // The offer panel closed, then dropped, while its purchase is pending.
    auto panel = offer();
    ASSERT_TRUE(panel);
    // Starts a purchase and closes the panel right after it, so the panel goes away with the
    // request still unanswered.
    panel->confirmFunction();
    panel->cancelHandler(nullptr);
    advance(500);
    panel = nullptr;
    // The singleton registry holds a reference of its own, so clearing the local one is not enough
    // to destroy the panel.
    rt::Singletons::drop<GoldenBoatPanel>();
    EXPECT_FALSE(GoldenBoatPanel::exists());
    // Changes the ships and the selected ship in the model after the panel is gone. A binding left
    // behind would run on a destroyed panel, so reaching the end is the check.
    main()->ships(ships(2));
    main()->selectShip(ship(5));
    advance(500);
}

}  // namespace
