// The ship spirit end to end: the bundled client in the main city opens the fleet window from the
// right-hand menu (or the bottom bar's fleet button), switches to the spirit tab, feeds 50 points
// to the first ship and then refreshes its effects with one of them ticked; the server's answers
// land in the ship, the role and the tab, and the ticked effect's lock is kept for the ship.
#include <gtest/gtest.h>

#include <string>

#include "game/common/Common.h"
#include "game/common/UIManager.h"
#include "game/components/Alert.h"
#include "game/components/CheckBox.h"
#include "game/components/TabButton.h"
#include "game/components/TabButtonBar.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/fleet/Fleet.h"
#include "game/module/fleet/spirit/SpiritItem.h"
#include "game/module/fleet/spirit/SpiritTab.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/gameUI/RightButtonBar.h"
#include "game/module/shipyard/ShipDetail.h"
#include "game/utils/HashMap.h"
#include "game/utils/SharedObjectManager.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/shipyard/ShipSpiritEffectVO.h"
#include "game/vo/shipyard/ShipSpiritInfoVO.h"
#include "rt/Array.h"
#include "rt/Http.h"
#include "rt/InputDriver.h"
#include "rt/KeyboardEvent.h"
#include "rt/SimpleButton.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "e2e/BundledClient.h"
#include "support/LocalServer.h"

namespace {

using testsupport::LocalServer;
using testsupport::findIn;
using testsupport::namePath;

// One session plays through in order against a local server: select a ship, feed it, refresh its
// effects with one ticked, open its detail. Each step clicks a target by its name path and then
// settles until the request is counted and its result shows in the model or the tab. The steps
// depend on one another: the tab must show rs1 before the feed, and the refresh works on the ship
// the feed left selected.
class FleetSpiritTest : public BundledClientFixture {};

// Looks the ship up in the model on every call, so a caller reads what the latest answer left
// there, whether the ship was changed in place or replaced. Gives null while there is no ship map,
// so callers check the result.
rt::Ref<game::vo::shipyard::ShipSimpleVO> shipOf(const rt::String& id) {
    const auto& ships = game::model::MainModelLocator::getInstance()->main->ships();
    return ships ? ships->getValueByKey(rt::Value(id)).as<game::vo::shipyard::ShipSimpleVO>() : nullptr;
}

TEST_F(FleetSpiritTest, FeedingAndARefreshWithALockedEffect) {
    // Declared before the client, so it is destroyed after it and is still there while the client
    // shuts down.
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto& input = player();
    ASSERT_TRUE(openFleetTab(server, u"spiritTab")) << "the bundled player has the spirit feature open";
    const auto fleet = game::module::fleet::Fleet::existing();
    const auto tab = fleet->spiritTab();
    ASSERT_TRUE(settle([&] { return tab->stage() && count(server, "spirit/get_data") >= 1u; }));
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    // Searches the list anew on each call, since a cell kept from before a refill may no longer be
    // in it. Children that are no item renderers or hold no ship are passed over.
    const auto rs1Cell = [&]() -> rt::Ref<rt::DisplayObject> {
        for (std::int32_t i = 0; i < tab->list()->numChildren(); ++i)
            if (auto c = rt::as<game::components::velmarComponents::abstract::ItemRendererBase>(tab->list()->getChildAt(i)))
                if (auto s = c->data().as<game::vo::shipyard::ShipSimpleVO>(); s && s->role_ship_id == u"rs1") return c;
        return nullptr;
    };
    // The ship list as the replies leave it: its cell of rs1 (a list still being refilled may hold
    // other cells for a moment).
    ASSERT_TRUE(settle([&] { return rt::Http::activeTransfers() == 0 && rs1Cell(); }));
    // The tab shows the selected ship while the checks below read rs1 from the model, so the two
    // must be the same ship. The click is left out when rs1 is already selected.
    if (!main->selectShip() || main->selectShip()->role_ship_id != u"rs1") {
        const auto cell = rs1Cell();
        ASSERT_TRUE(cell);
        input.clickOn(namePath(*cell));
        ASSERT_TRUE(settle([&] { return main->selectShip() && main->selectShip()->role_ship_id == u"rs1"; }));
    }
    const auto before = shipOf(u"rs1");
    ASSERT_TRUE(before && before->spirit_info);
    // Copied as plain numbers, because the feed may change the same objects. With 200 points on
    // the role and 30 on the ship, the checks below expect 150 and 80. The role needs at least 50:
    // the values are unsigned, and 20 - 50 would wrap round to 4294967266.
    const std::uint32_t shipSpirit = before->spirit_info->spirit;
    const std::uint32_t roleSpirit = main->role()->spirit;
    EXPECT_EQ(tab->spiritValueText->text(), rt::numberToString(roleSpirit));

    // Feed 50.
    input.clickOn(namePath(*tab->addValueText));
    // The field must read exactly 50 before the button is pressed; a 0 left in it would give 050
    // or 500.
    input.key(rt::Keyboard::BACKSPACE);
    input.type(u"50");
    ASSERT_EQ(tab->addValueText->text(), u"50");
    ASSERT_TRUE(settleRoleRefresh(server)) << "the chat's role refresh lands before the request that changes the role";
    input.clickOn(namePath(*tab->addBtn));
    // Both conditions are needed: no transfer is active before the request goes out either, and
    // the count alone does not tell that the reply has arrived.
    ASSERT_TRUE(settle([&] { return count(server, "spirit/feed_ship") == 1u && rt::Http::activeTransfers() == 0; }));
    ASSERT_TRUE(settle([&] { return main->role()->spirit == roleSpirit - 50; }));
    const auto fed = shipOf(u"rs1");
    ASSERT_TRUE(fed && fed->spirit_info);
    EXPECT_EQ(fed->spirit_info->spirit, shipSpirit + 50);
    EXPECT_EQ(tab->shipSpiritValueText->text(),
              rt::numberToString(shipSpirit + 50) + u"/" + rt::numberToString(fed->spirit_info->upgrade_spirit));
    EXPECT_EQ(tab->spiritValueText->text(), rt::numberToString(roleSpirit - 50));

    // Tick the first effect and refresh; the unlocked effect of the highest rarity asks first.
    auto cells = tab->spiritCells();
    // Two effects are the least this needs: the first is ticked and must stay, the second is left
    // unticked and must change.
    ASSERT_GE(cells.size(), 2u);
    const auto kept = cells[0]->data().as<game::vo::shipyard::ShipSpiritEffectVO>();
    ASSERT_TRUE(kept);
    // Values are copied out of the effect, since comparing through the held object would prove
    // nothing if the refresh wrote into it.
    const rt::String keptId = kept->id, keptEffect = kept->effect;
    const std::uint32_t keptAdd = kept->add;
    const rt::String otherEffect = cells[1]->data().as<game::vo::shipyard::ShipSpiritEffectVO>()->effect;
    input.clickOn(namePath(*cells[0]->checkBox));
    ASSERT_TRUE(cells[0]->selected());
    ASSERT_TRUE(tab->freshBtn->visible());
    input.clickOn(namePath(*tab->freshBtn));
    rt::Ref<game::components::Alert> alert;
    // Waits for whichever comes first, the question with its buttons or the request itself. The
    // button is clicked only while no refresh has been counted, so the alert is set wherever it is
    // used. If neither comes, the click is skipped and the next assertion fails.
    if (settle([&] {
            alert = findIn<game::components::Alert>(rt::Stage::getInstance());
            return (alert && alert->flagCont()->numChildren() > 0) || count(server, "spirit/refresh") == 1u;
        }) &&
        count(server, "spirit/refresh") == 0u)
        input.clickOn(namePath(*alert->flagCont()->getChildAt(0)));
    ASSERT_TRUE(settle([&] { return count(server, "spirit/refresh") == 1u && rt::Http::activeTransfers() == 0; }));
    // The second effect's change is the sign that the answer has landed, so the reply must bring a
    // different effect there; the same one again would run into the timeout. The length check
    // guards index 1.
    ASSERT_TRUE(settle([&] {
        const auto s = shipOf(u"rs1");
        return s && s->spirit_info && s->spirit_info->effects && s->spirit_info->effects->length() > 1 &&
               s->spirit_info->effects->getValueByIndex(1).as<game::vo::shipyard::ShipSpiritEffectVO>()->effect != otherEffect;
    })) << "the refresh's effects land in the ship";
    // Fetched again, so that the checks read the cells the tab shows after the refresh.
    cells = tab->spiritCells();
    ASSERT_GE(cells.size(), 2u);
    const auto now = cells[0]->data().as<game::vo::shipyard::ShipSpiritEffectVO>();
    EXPECT_EQ(now->id, keptId);
    EXPECT_EQ(now->effect, keptEffect);
    EXPECT_EQ(now->add, keptAdd);
    EXPECT_NE(cells[1]->data().as<game::vo::shipyard::ShipSpiritEffectVO>()->effect, otherEffect);
    EXPECT_TRUE(cells[0]->selected()) << "the lock is ticked again for the ship";
    // The lock is stored per user, under the ship's id: an array holding just the ticked effect's
    // id. It is compared as text, whatever type the entry was stored with.
    const auto stored = game::utils::SharedObjectManager::read(game::common::Common::sharedObjectKey(),
                                                               game::common::Common::uid(), u"spirit", u"rs1");
    const auto locks = stored.as<rt::Array>();
    ASSERT_TRUE(locks);
    ASSERT_EQ(locks->length(), 1u);
    EXPECT_EQ(rt::toString(locks->get(0)), keptId);

    // The ship's name plate, under the ship's name, opens the ship's detail.
    input.clickOn(namePath(*tab->nameTitleBg));
    rt::Ref<game::module::shipyard::ShipDetail> detail;
    // The window may not exist before the click, and its ship is read right after, so the wait
    // covers both.
    ASSERT_TRUE(settle([&] {
        detail = game::module::shipyard::ShipDetail::existing();
        return detail && detail->stage() && detail->selectShip;
    }));
    EXPECT_EQ(detail->selectShip->role_ship_id, u"rs1");
}

}  // namespace
