// The fleet's equipment and captains end to end: the bundled client reaches the main city, the
// right-hand menu's fleet button opens the fleet window, the equipment tab lists the bundled
// server's ships and spare items, a double-clicked spare weapon is put on the selected ship (the
// weapon place shows it, the spare list no longer lists it); then the captain tab lists the
// partners on no ship, a double-clicked one becomes the selected ship's captain (its cell on the captain
// place, the partner gone from the list) and the take-off button returns it to the list. The
// put-on-best and take-off-all buttons dress and strip the ship selected, not the flagship.
#include <gtest/gtest.h>

#include <string>

#include "game/common/UIManager.h"
#include "game/components/GameLoader.h"
#include "game/components/TabButton.h"
#include "game/components/TabButtonBar.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/model/MainModelLocator.h"
#include "game/module/TabWindow.h"
#include "game/module/fleet/Fleet.h"
#include "game/module/fleet/captain/CaptainItem.h"
#include "game/module/fleet/captain/CaptainTab.h"
#include "game/module/item/EquipmentItem.h"
#include "game/module/fleet/equipment/EquipmentPlace.h"
#include "game/module/fleet/equipment/EquipmentTab.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/gameUI/RightButtonBar.h"
#include "game/utils/HashMap.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "main/Launch.h"
#include "main/Settings.h"
#include "rt/Http.h"
#include "rt/InputDriver.h"
#include "rt/Stage.h"
#include "e2e/BundledClient.h"
#include "support/ContentCopy.h"
#include "support/LocalServer.h"
#include "support/SourceDir.h"

namespace {

using game::module::fleet::Fleet;
using game::vo::fleet::EquipmentRoleSimpleVO;
using game::vo::partners::PartnerSimpleVO;
using testsupport::LocalServer;
using testsupport::namePath;

class FleetCaptainsTest : public BundledClientFixture {};

// The ids of the cells' data, in order.
template <class Cell, class Data>
std::string ids(const std::vector<rt::Ref<Cell>>& cells, rt::String Data::*key) {
    std::string out;
    for (const auto& c : cells)
        if (auto d = c->data().template as<Data>()) out += (out.empty() ? "" : " ") + ((*d).*key).toUtf8();
    return out;
}

TEST_F(FleetCaptainsTest, ASpareWeaponGoesOnAndAPartnerBecomesCaptainAndComesBack) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto& input = player();
    // In the main city the bottom bar's story layer (with its fleet button) is hidden; the
    // right-hand menu's fleet button opens the same window.
    ASSERT_TRUE(clickRightMenu(u"fleet"));
    ASSERT_TRUE(settle([&] { return Fleet::exists() && Fleet::existing()->stage(); }));
    const auto window = Fleet::existing();
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    auto tabButton = [&](const char16_t* name) -> rt::String {
        for (const auto& b : window->tabBtnBar()->list())
            if (b->name() == name) return namePath(*b);
        ADD_FAILURE() << "no tab button";
        return u"";
    };

    // The equipment tab: the ships and the spares of "fleet/equipments".
    const auto equip = window->equipmentTab();
    input.clickOn(tabButton(u"equipmentTab"));
    ASSERT_TRUE(settle([&] { return equip->stage() && count(server, "fleet/equipments") == 1u && !equip->dragArry().empty(); }));
    ASSERT_TRUE(settle([&] { return main->selectShip() != nullptr; }));
    EXPECT_EQ(main->selectShip()->role_ship_id, u"rs1");
    const std::string before = ids(equip->dragArry(), &EquipmentRoleSimpleVO::role_item_id);
    ASSERT_NE(before.find("re2"), std::string::npos) << before;
    rt::Ref<game::module::item::EquipmentItem> weapon;
    for (const auto& c : equip->dragArry())
        if (c->data().as<EquipmentRoleSimpleVO>()->role_item_id == u"re2") weapon = c;
    ASSERT_TRUE(weapon);
    input.doubleClickOn(namePath(*weapon));
    ASSERT_TRUE(settle([&] { return count(server, "fleet/put_on_equipment") == 1u; }));
    ASSERT_TRUE(settle([&] {
        const auto ship = main->selectShip();
        return ship && ship->equipments && !ship->equipments->getValueByKey(rt::Value(u"re2")).isNull();
    }));
    ASSERT_TRUE(settle([&] { return equip->weapon->placeData != nullptr; }));
    EXPECT_EQ(equip->weapon->placeData->role_item_id, u"re2");
    EXPECT_EQ(ids(equip->dragArry(), &EquipmentRoleSimpleVO::role_item_id).find("re2"), std::string::npos);

    // The captain tab: the partners on no ship, the officers window's six (none captains a ship).
    const auto captains = window->captainTab();
    input.clickOn(tabButton(u"captainTab"));
    ASSERT_TRUE(settle([&] { return captains->stage() && count(server, "fleet/equipments") == 2u; }));
    auto listed = [&] { return ids(captains->dragArry(), &PartnerSimpleVO::role_partner_id); };
    ASSERT_TRUE(settle([&] { return listed().size() == std::string("p101 p102 p103 p104 p105 p106").size(); })) << listed();
    const std::string partners = listed();
    for (const char* id : {"p101", "p102", "p103", "p104", "p105", "p106"})
        EXPECT_NE(partners.find(id), std::string::npos) << partners;
    rt::Ref<game::module::fleet::captain::CaptainItem> free;
    for (const auto& c : captains->dragArry())
        if (c->data().as<PartnerSimpleVO>()->role_partner_id == u"p101") free = c;
    ASSERT_TRUE(free);
    std::string without = partners;
    without.erase(without.find("p101"), 4);
    while (without.find("  ") != std::string::npos) without.erase(without.find("  "), 1);
    if (!without.empty() && without.front() == ' ') without.erase(0, 1);
    if (!without.empty() && without.back() == ' ') without.pop_back();
    ASSERT_TRUE(captains->selectShip());
    EXPECT_EQ(captains->selectShip()->role_ship_id, u"rs1") << "the first ship of the page";
    EXPECT_FALSE(captains->selectCaptain);
    EXPECT_FALSE(captains->takeOffBtn->visible());
    input.doubleClickOn(namePath(*free));
    ASSERT_TRUE(settle([&] { return count(server, "fleet/put_on_partner") == 1u; }));
    ASSERT_TRUE(settle([&] { return captains->selectCaptain != nullptr; }));
    EXPECT_EQ(captains->selectCaptain->data().as<PartnerSimpleVO>()->role_partner_id, u"p101");
    EXPECT_EQ(captains->selectCaptain->x(), captains->selectCaptainIcon->x()) << "on the captain place";
    EXPECT_EQ(main->selectShip()->role_partner_id, u"p101");
    ASSERT_TRUE(captains->selectCaptain->_gameLoader);
    EXPECT_NE(captains->selectCaptain->_gameLoader->url().toUtf8().find("partner_marco"), std::string::npos)
        << "Marco's portrait on the captain place";
    ASSERT_TRUE(settle([&] { return listed() == without; })) << listed();

    // The take-off button: the captain goes back to the end of the list.
    ASSERT_TRUE(captains->takeOffBtn->visible());
    input.clickOn(namePath(*captains->takeOffBtn));
    ASSERT_TRUE(settle([&] { return count(server, "fleet/take_off_partner") == 1u; }));
    ASSERT_TRUE(settle([&] { return !captains->selectCaptain; }));
    ASSERT_TRUE(settle([&] { return listed() == without + " p101"; })) << listed();
    EXPECT_FALSE(captains->takeOffBtn->visible());
}

TEST_F(FleetCaptainsTest, ARefusedPutOnLeavesTheSpareDoubleClickable) {
    testsupport::ContentCopy content;
    content.write("server/replies/fleet/put_on_equipment.json",
                  R"({"error": {"type": "TIP", "message": "The ship cannot wear that."}})");
    LocalServer server(content.options(testsupport::kBundledSignKey));
    auto client = start(server, [&](client::Settings& s) { s.contentDir = content.dir().string(); });
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto& input = player();
    ASSERT_TRUE(openFleetTab(server, u"equipmentTab"));
    const auto equip = Fleet::existing()->equipmentTab();
    ASSERT_TRUE(settle([&] { return equip->stage() && count(server, "fleet/equipments") == 1u && !equip->dragArry().empty(); }));
    ASSERT_TRUE(settle([&] { return rt::Http::activeTransfers() == 0; }));
    auto weapon = [&]() -> rt::Ref<game::module::item::EquipmentItem> {
        for (const auto& c : equip->dragArry())
            if (c->data().as<EquipmentRoleSimpleVO>()->role_item_id == u"re2") return c;
        return nullptr;
    };
    ASSERT_TRUE(weapon());
    input.doubleClickOn(namePath(*weapon()));
    ASSERT_TRUE(settle([&] { return testsupport::answered(server, game::common::ServiceList::PUT_ON_EQUIPMENT); }));
    // Refused: the refusal's notice comes up and the player dismisses it; the spare stays on
    // the page, and a second double-click asks again.
    rt::Ref<game::components::Button> dismiss;
    ASSERT_TRUE(settle([&] { return static_cast<bool>(dismiss = testsupport::shownAlertButton(game::components::Alert::OK())); }));
    input.clickOn(namePath(*dismiss));
    ASSERT_TRUE(weapon());
    EXPECT_TRUE(weapon()->doubleClickEnabled());
    input.doubleClickOn(namePath(*weapon()));
    EXPECT_TRUE(settle([&] { return count(server, "fleet/put_on_equipment") == 2u; }));
}

// The second ship selected, the put-on-best button puts the best spares on it (its places show
// them, the spares keep the rest) and the take-off-all button takes them all off it again; the
// ship stays the selected one and the flagship keeps its own weapon throughout.
TEST_F(FleetCaptainsTest, TheBestSparesGoOnTheSelectedShipAndAllComeOffIt) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto& input = player();
    ASSERT_TRUE(openFleetTab(server, u"equipmentTab"));
    const auto equip = Fleet::existing()->equipmentTab();
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    ASSERT_TRUE(settle([&] { return equip->stage() && count(server, "fleet/equipments") == 1u && !equip->dragArry().empty(); }));
    const auto shipCell = [&](const char16_t* id) -> rt::Ref<rt::DisplayObject> {
        for (std::int32_t i = 0; i < equip->shipList()->numChildren(); ++i)
            if (auto c = rt::as<game::components::velmarComponents::abstract::ItemRendererBase>(equip->shipList()->getChildAt(i)))
                if (auto s = c->data().as<game::vo::shipyard::ShipSimpleVO>(); s && s->role_ship_id == id) return c;
        return nullptr;
    };
    ASSERT_TRUE(settle([&] { return rt::Http::activeTransfers() == 0 && shipCell(u"rs2"); }));
    input.clickOn(namePath(*shipCell(u"rs2")));
    ASSERT_TRUE(settle([&] { return main->selectShip() && main->selectShip()->role_ship_id == u"rs2"; }));
    const auto wears = [&](const char16_t* ship, const char16_t* piece) {
        const auto s = main->ships() ? main->ships()->getValueByKey(rt::Value(ship)).as<game::vo::shipyard::ShipSimpleVO>() : nullptr;
        return s && s->equipments && !s->equipments->getValueByKey(rt::Value(piece)).isNull();
    };
    const auto spares = [&] { return ids(equip->dragArry(), &EquipmentRoleSimpleVO::role_item_id); };
    ASSERT_TRUE(wears(u"rs1", u"e1"));

    ASSERT_TRUE(equip->takeBestBtn->visible());
    input.clickOn(namePath(*equip->takeBestBtn));
    ASSERT_TRUE(settle([&] { return count(server, "fleet/auto_put_on") == 1u && rt::Http::activeTransfers() == 0; }));
    ASSERT_TRUE(settle([&] { return equip->weapon->placeData && equip->armor->placeData && equip->poop->placeData; }));
    EXPECT_EQ(main->selectShip()->role_ship_id, u"rs2");
    EXPECT_EQ(equip->weapon->placeData->role_item_id, u"re2");
    EXPECT_EQ(equip->armor->placeData->role_item_id, u"re3");
    EXPECT_EQ(equip->poop->placeData->role_item_id, u"re5");
    EXPECT_FALSE(equip->head->placeData);
    for (const char16_t* piece : {u"re2", u"re3", u"re5"}) EXPECT_TRUE(wears(u"rs2", piece));
    EXPECT_TRUE(wears(u"rs1", u"e1"));
    EXPECT_EQ(spares(), "re4 re1");

    ASSERT_TRUE(settle([&] { return equip->takeOffBtn->visible(); }));
    input.clickOn(namePath(*equip->takeOffBtn));
    ASSERT_TRUE(settle([&] { return count(server, "fleet/take_off_all") == 1u && rt::Http::activeTransfers() == 0; }));
    ASSERT_TRUE(settle([&] { return !equip->weapon->placeData && !equip->armor->placeData && !equip->poop->placeData; }));
    EXPECT_EQ(main->selectShip()->role_ship_id, u"rs2");
    for (const char16_t* piece : {u"re2", u"re3", u"re5"}) {
        EXPECT_FALSE(wears(u"rs2", piece));
        EXPECT_NE(spares().find(rt::String(piece).toUtf8()), std::string::npos) << spares();
    }
    EXPECT_TRUE(wears(u"rs1", u"e1"));
}

}  // namespace
