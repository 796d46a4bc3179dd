// The fleet window: built once with its controller and five tabs in their fixed order, the
// tab buttons gated by their features, and each IFleet call reaching the tab that owns it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/Constants.h"
#include "game/common/WindowName.h"
#include "game/components/TabButton.h"
#include "game/components/TabButtonBar.h"
#include "game/events/fleet/FormationEvent.h"
#include "game/events/fleet/SetFormationEvent.h"
#include "game/module/feature/FeatureManager.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/fleet/Fleet.h"
#include "game/module/fleet/captain/CaptainTab.h"
#include "game/module/fleet/enhance/EnhanceTab.h"
#include "game/module/fleet/equipment/EquipmentTab.h"
#include "game/module/fleet/formation/FormationTab.h"
#include "game/module/fleet/spirit/SpiritTab.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "rt/Array.h"
#include "rt/Point.h"
#include "game/module/WindowFixture.h"
#include "game/display/GameTextField.h"
#include "support/Json.h"
#include "support/GuideWatch.h"
#include "game/vo/shipyard/ShipSpiritInfoVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/item/ItemSpiritVO.h"
#include "game/module/item/ItemList.h"
#include "game/module/guide/GuideManager.h"
#include "game/model/MainModelLocator.h"

namespace {

using game::common::WindowName;
using game::module::fleet::Fleet;
using game::module::feature::FeatureName;

class FleetWindowTest : public WindowFixture {};

// Returns the button names in bar order, so a comparison checks the order as well as the set. With
// visibleOnly the feature state is looked up under the button's own name, so a tab name has to
// double as its feature key; a button is dropped only on HIDE, and one in another state still
// counts as visible.
std::vector<std::string> tabNames(const Fleet& w, bool visibleOnly) {
    std::vector<std::string> out;
    for (const auto& tab : w.tabBtnBar()->list())
        if (!visibleOnly || game::module::feature::FeatureManager::getInstance()->getStateByKey(tab->name()) !=
                                 game::module::feature::FeatureManager::HIDE) out.push_back(tab->name().toUtf8());
    return out;
}

TEST_F(FleetWindowTest, BuiltOnceWithItsControllerAndTabsInTheFixedOrder) {
    const auto& fleetChannel = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_FLEET);
    // Has to run before the first Fleet::instance() below: building the window is what puts the
    // listeners on the fleet channel, and once it exists this check can no longer hold.
    EXPECT_FALSE(fleetChannel->hasEventListener(game::events::fleet::SetFormationEvent::EVENT_ID));
    auto w = Fleet::instance();
    EXPECT_EQ(Fleet::instance().get(), w.get());
    EXPECT_TRUE(fleetChannel->hasEventListener(game::events::fleet::FormationEvent::EVENT_ID));
    EXPECT_TRUE(fleetChannel->hasEventListener(game::events::fleet::SetFormationEvent::EVENT_ID));
    // The same event id is asked of the MAIN channel to show that the listener went to the fleet
    // channel alone. Listeners belong to one dispatcher, so a registration on the wrong channel
    // would not be noticed from the fleet side only.
    EXPECT_FALSE(game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN)
                     ->hasEventListener(game::events::fleet::SetFormationEvent::EVENT_ID));
    EXPECT_EQ(tabNames(*w, false),
              (std::vector<std::string>{"equipmentTab", "enhanceTab", "formationTab", "captainTab", "spiritTab"}));
    ASSERT_TRUE(w->formationTab());
    ASSERT_TRUE(w->spiritTab());
    EXPECT_EQ(w->name().toUtf8(), "fleet");
}

TEST_F(FleetWindowTest, OnlyTheFormationTabShowsWithOnlyItsFeatureOpen) {
    // The features are set before the window is built and opened, so the window never sees another
    // state. The formation feature is the only one opened.
    open({FeatureName::FLEET_FORMATION}, {});
    auto w = Fleet::instance();
    ui->openWindow(w, WindowName::FLEET_FORMATION_TAB);
    advance(1000);
    EXPECT_EQ(tabNames(*w, true), (std::vector<std::string>{"formationTab"}));
    EXPECT_EQ(w->panel().get(), static_cast<game::display::GameSprite*>(w->formationTab().get()));
}

TEST_F(FleetWindowTest, EachCallGoesToTheTabThatOwnsIt) {
    auto w = Fleet::instance();
    const auto enhance = w->enhanceTab();
    const auto spirit = w->spiritTab();
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    // The model may hold no role yet, and the next line dereferences it. An existing role is kept
    // and only its level changed; 70 is the level at which the free uses text checked further down
    // is shown.
    if (!main->role()) main->role(rt::make<game::vo::main::RoleVO>());
    main->role()->level = 70;
    auto ship = rt::make<game::vo::shipyard::ShipSimpleVO>();
    ship->role_ship_id = u"s1";
    ship->spirit_info = rt::make<game::vo::shipyard::ShipSpiritInfoVO>();
    main->selectShip(ship);
    testsupport::GuideWatch guide(*ui);
    // The guide acts only after its operate delay, so the clock is moved by that delay before the
    // arrow is read. Reading straight after the call would give the earlier state.
    const auto arrow = [&] {
        advance(game::module::guide::GuideManager::OPERATE_DELAY_MS);
        return guide.arrow();
    };

    // The enhancement tab's: its accept button's point, the guide's arrow at it, its books and
    // its free uses.
    enhance->acceptBtn->setVisible(true);
    const auto accept = w->getAcceptBtnPoint();
    ASSERT_TRUE(accept) << "the tab's visible accept button";
    EXPECT_EQ(accept->x, enhance->getAcceptBtnPoint()->x);
    EXPECT_EQ(accept->y, enhance->getAcceptBtnPoint()->y);
    auto ships = rt::make<game::utils::HashMap>();
    ships->add(rt::Value(ship));
    enhance->setList(ships);
    guide.take();
    w->getTransformBtnPoint();
    EXPECT_EQ(arrow(), "040237|3|2") << "the rapid enhancement's guide at the accept button";
    const auto last = w->getLastShipPoint();
    ASSERT_TRUE(last) << "the lowest ship of the page, not the tab's own";
    EXPECT_EQ(last->x, enhance->getLastShipPoint()->x);
    EXPECT_EQ(last->y, enhance->getLastShipPoint()->y);
    // Emptied first, so that the single filter counted below can only come from setStrengBooks.
    enhance->_item->setFilterList({});
    w->setStrengBooks(rt::make<rt::Array>());
    EXPECT_EQ(enhance->_item->filterList().size(), 1u) << "no book of the player's: the cell greyed";
    // The text goes in before setCdExps, which writes the label from it; the expected string below
    // is this one unchanged, as it has no placeholder.
    setText("1400424", "Free uses left");
    w->setCdExps(testsupport::json(R"({"tokens": 2})"));
    EXPECT_EQ(enhance->freeText->htmlText().toUtf8(), "Free uses left") << "from level 70 the free uses show";

    // The spirit tab's: its items, the refresh's price, the locks kept, its guide arrows.
    auto items = rt::make<game::utils::HashMap>();
    auto item = rt::make<game::vo::item::ItemSpiritVO>();
    item->role_item_id = u"c4";
    item->amount = 2;
    item->spirit_level = 1;
    items->add(rt::Value(item));
    // The map holds the same item object as the local variable, so the refreshes can be followed
    // through item->amount: 2 stays 2 without an id, and the id "c4" takes it to 1.
    w->setSpiritData(items);
    EXPECT_EQ(spirit->spiritData().get(), items.get());
    w->refreshSpiritData();
    EXPECT_EQ(item->amount, 2u) << "no id: nothing used up";
    w->refreshSpiritData(u"c4");
    EXPECT_EQ(item->amount, 1u);
    auto prices = rt::make<rt::Array>();
    // No locks are set until later in the test, so the row with lock 0 is the one in use. Its two
    // prices differ, 5 in spirit and 7 in gold, which lets the label show which of them was
    // picked.
    prices->push(testsupport::json(R"({"lock": 0, "require_spirit": 5, "require_gold": 7})"));
    w->setLockGolds(prices);
    EXPECT_EQ(spirit->getGold(true), 5);
    main->role()->vip = 1;
    main->role()->spirit = 0;
    w->gold_refresh_vip(3);
    w->initFreshBtnTip();
    EXPECT_EQ(spirit->normalText->text().toUtf8(), "5") << "VIP 1 below the gold refresh's 3: the spirit price";
    // The limit now equals the role's VIP 1, and the label turns from 5 to 7, so reaching the
    // limit is enough. initFreshBtnTip has to follow each change of limit, as it is the call after
    // which the label is read.
    w->gold_refresh_vip(1);
    w->initFreshBtnTip();
    EXPECT_EQ(spirit->normalText->text().toUtf8(), "7");
    auto locks = rt::make<rt::Array>();
    locks->push(rt::Value(u"e1"));
    w->setLockArray(locks);
    EXPECT_TRUE(spirit->isInLockArray(u"e1"));
    guide.take();
    w->guideDivination();
    EXPECT_EQ(arrow(), "040284|3|2");
    w->guideFresh();
    EXPECT_EQ(arrow(), "520009|3|2") << "no ship with an effect: the item that raises one";
    // The formation tab's guide points: nothing to point at on an empty tab.
    EXPECT_FALSE(w->getFirstShipPoint());
    EXPECT_FALSE(w->getFormationAcceptBtnPoint());
    // The captain tab's: no partner listed.
    EXPECT_FALSE(w->getFirstCaptainPoint());
    // The equipment tab's: no ship listed, no spare item shown.
    EXPECT_FALSE(w->getEquipmentPoint());
    EXPECT_FALSE(w->getBestEquipBtn());
}

}  // namespace
