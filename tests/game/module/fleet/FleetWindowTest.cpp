// The fleet window: built once with its controller and five tabs in their fixed order, the
// tab buttons gated by their features, and each IFleet call reaching the tab that owns it.
#include <gtest/gtest.h>

#include <functional>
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

namespace {

using game::common::WindowName;
using game::module::fleet::Fleet;
using game::module::feature::FeatureName;

class FleetWindowTest : public WindowFixture {};

std::vector<std::string> tabNames(const Fleet& w, bool visibleOnly) {
    std::vector<std::string> out;
    for (const auto& tab : w.tabBtnBar()->list())
        if (!visibleOnly || game::module::feature::FeatureManager::getInstance()->getStateByKey(tab->name()) !=
                                 game::module::feature::FeatureManager::HIDE) out.push_back(tab->name().toUtf8());
    return out;
}

TEST_F(FleetWindowTest, BuiltOnceWithItsControllerAndTabsInTheFixedOrder) {
    const auto& fleetChannel = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_FLEET);
    EXPECT_FALSE(fleetChannel->hasEventListener(game::events::fleet::SetFormationEvent::EVENT_ID));
    auto w = Fleet::instance();
    EXPECT_EQ(Fleet::instance().get(), w.get());
    EXPECT_TRUE(fleetChannel->hasEventListener(game::events::fleet::FormationEvent::EVENT_ID));
    EXPECT_TRUE(fleetChannel->hasEventListener(game::events::fleet::SetFormationEvent::EVENT_ID));
    EXPECT_FALSE(game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN)
                     ->hasEventListener(game::events::fleet::SetFormationEvent::EVENT_ID));
    EXPECT_EQ(tabNames(*w, false),
              (std::vector<std::string>{"equipmentTab", "enhanceTab", "formationTab", "captainTab", "spiritTab"}));
    ASSERT_TRUE(w->formationTab());
    ASSERT_TRUE(w->spiritTab());
    EXPECT_EQ(w->name().toUtf8(), "fleet");
}

TEST_F(FleetWindowTest, OnlyTheFormationTabShowsWithOnlyItsFeatureOpen) {
    open({FeatureName::FLEET_FORMATION}, {});
    auto w = Fleet::instance();
    ui->openWindow(w, WindowName::FLEET_FORMATION_TAB);
    advance(1000);
    EXPECT_EQ(tabNames(*w, true), (std::vector<std::string>{"formationTab"}));
    EXPECT_EQ(w->panel().get(), static_cast<game::display::GameSprite*>(w->formationTab().get()));
}

TEST_F(FleetWindowTest, EachCallGoesToTheTabThatOwnsIt) {
    auto w = Fleet::instance();
    auto arr = rt::make<rt::Array>();
    arr->push(rt::Value(1));
    struct Row {
        std::function<void()> call;
        std::function<const std::vector<std::string>&()> calls;
        std::string expected;
    };
    auto enhance = [&]() -> const std::vector<std::string>& { return w->enhanceTab()->calls; };
    auto spirit = [&]() -> const std::vector<std::string>& { return w->spiritTab()->calls; };
    const std::vector<Row> rows = {
        {[&] { w->getAcceptBtnPoint(); }, enhance, "getAcceptBtnPoint()"},
        {[&] { w->getTransformBtnPoint(); }, enhance, "getTransformBtnPoint()"},
        {[&] { w->getLastShipPoint(); }, enhance, "getLastShipPoint()"},
        {[&] { w->setLockArray(arr); }, spirit, "setLockArray(1)"},
        {[&] { w->setLockGolds(arr); }, spirit, "setLockGolds(1)"},
        {[&] { w->setStrengBooks(arr); }, enhance, "setStrengBooks(1)"},
        {[&] { w->setCdExps(rt::Value(12)); }, enhance, "setCdExps(12)"},
        {[&] { w->initFreshBtnTip(); }, spirit, "initFreshBtnTip()"},
        {[&] { w->setSpiritData(rt::make<game::utils::HashMap>()); }, spirit, "setSpiritData(0)"},
        {[&] { w->refreshSpiritData(); }, spirit, "refreshSpiritData()"},
        {[&] { w->refreshSpiritData(u"c4"); }, spirit, "refreshSpiritData(c4)"},
        {[&] { w->guideFresh(); }, spirit, "guideFresh()"},
        {[&] { w->guideDivination(); }, spirit, "guideDivination()"},
        {[&] { w->gold_refresh_vip(3); }, spirit, "gold_refresh_vip(3)"},
    };
    for (const Row& r : rows) {
        r.call();
        ASSERT_FALSE(r.calls().empty()) << r.expected;
        EXPECT_EQ(r.calls().back(), r.expected);
    }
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
