// The inn end to end: the bundled client reaches the main city against the bundled servers, the
// main city's tavern button opens the inn window on its partner tab, the tab bar switches to the
// sailors tab, and a tab's "close" closes the window.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/common/UIManager.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/TabButton.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/inn/Inn.h"
#include "game/module/inn/PartnerTab.h"
#include "game/module/inn/SailorsTab.h"
#include "main/Launch.h"
#include "main/Settings.h"
#include "rt/InputDriver.h"
#include "rt/SimpleButton.h"
#include "rt/Stage.h"
#include "e2e/BundledClient.h"
#include "support/LocalServer.h"
#include "support/ManualClockFixture.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"

namespace {

using client::Launch;
using client::Settings;
using game::module::inn::Inn;
using testsupport::LocalServer;
using testsupport::namePath;

class InnTest : public BundledClientFixture {};

TEST_F(InnTest, TheTavernButtonOpensTheInnOnItsPartnerTab) {
    LocalServer::Options o;
    o.contentDir = testsupport::bundledContent();
    o.loginSignKey = testsupport::kBundledSignKey;
    LocalServer server(o);
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto& input = rt::Stage::getInstance()->input();
    auto hud = rt::as<game::module::gameUI::GameUI>(game::common::UIManager::getInstance()->iGameUI());
    ASSERT_TRUE(hud && hud->getBottomBar() && hud->getBottomBar()->tavernBtn);
    input.clickOn(namePath(*hud->getBottomBar()->tavernBtn));
    ASSERT_TRUE(settle([&] { return Inn::exists() && Inn::existing()->panel(); }));
    const auto inn = Inn::existing();
    EXPECT_EQ(inn->panel().get(), static_cast<game::display::GameSprite*>(inn->partnerTab().get()));
    EXPECT_TRUE(inn->tabButton(u"BargirlTab")->visible()) << "the bundled harbour is in the home sea";

    input.clickOn(namePath(*inn->tabButton(u"sailorsTab")));
    ASSERT_TRUE(
        settle([&] { return inn->panel().get() == static_cast<game::display::GameSprite*>(inn->sailorsTab().get()); }));

    inn->sailorsTab()->dispatchEvent(rt::make<rt::Event>(rt::Event::CLOSE));
    ASSERT_TRUE(settle([&] { return !inn->stage(); }));
}

}  // namespace
