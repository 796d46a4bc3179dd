// The shipyard end to end: the bundled client reaches the main city against the bundled servers,
// the main city's shipyard button opens the shipyard window on its market tab with the five tabs
// in their order, the tab bar switches to the detail tab, and a "close" on the shipyard's
// channel closes the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/TabButton.h"
#include "game/components/TabButtonBar.h"
#include "game/events/core/CloseEvent.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/shipyard/Shipyard.h"
#include "game/module/shipyard/shipDetail/ShipDetailTab.h"
#include "game/module/shipyard/shipbuilding/ShipBuildingTab.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "rt/InputDriver.h"
#include "rt/SimpleButton.h"
#include "rt/Stage.h"
#include "e2e/BundledClient.h"
#include "support/LocalServer.h"
#include "support/SourceDir.h"

namespace {

using game::module::shipyard::Shipyard;
using testsupport::LocalServer;
using testsupport::namePath;

class ShipyardTest : public BundledClientFixture {};

TEST_F(ShipyardTest, TheShipyardButtonOpensTheShipyardOnItsMarketTab) {
    LocalServer::Options o;
    o.contentDir = testsupport::bundledContent();
    o.loginSignKey = testsupport::kBundledSignKey;
    LocalServer server(o);
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto& input = rt::Stage::getInstance()->input();
    auto hud = rt::as<game::module::gameUI::GameUI>(game::common::UIManager::getInstance()->iGameUI());
    ASSERT_TRUE(hud && hud->getBottomBar() && hud->getBottomBar()->battleReportBtn);
    ASSERT_TRUE(hud->getBottomBar()->battleReportBtn->visible()) << "the bundled role has the shipyard open";
    input.clickOn(namePath(*hud->getBottomBar()->battleReportBtn));
    ASSERT_TRUE(settle([&] { return Shipyard::exists() && Shipyard::existing()->panel(); }));
    const auto shipyard = Shipyard::existing();
    EXPECT_EQ(shipyard->panel().get(), static_cast<game::display::GameSprite*>(shipyard->shipBuildingTab().get()));
    std::vector<std::string> names;
    for (const auto& tab : shipyard->tabBtnBar()->list()) names.push_back(tab->name().toUtf8());
    EXPECT_EQ(names, (std::vector<std::string>{"shipBuildingTab", "shipDetailTab", "shipReformTab", "shipInheritTab",
                                                "shipCreateTab"}));

    input.clickOn(namePath(*shipyard->tabButton(u"shipDetailTab")));
    ASSERT_TRUE(settle([&] {
        return shipyard->panel().get() == static_cast<game::display::GameSprite*>(shipyard->shipDetailTab().get());
    }));

    game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_SHIPYARD)
        ->dispatchEvent(rt::make<game::events::core::CloseEvent>(game::events::core::CloseEvent::CLOSE));
    ASSERT_TRUE(settle([&] { return !shipyard->stage(); }));
}

}  // namespace
