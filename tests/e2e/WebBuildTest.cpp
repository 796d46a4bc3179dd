// The web build (AppConfig::isApp() off) on the bundled content: its start fetches the program's
// own libraries the application build skips and reaches the main city, and windows open the way
// a player opens them (the bottom bar's shipyard button, the right-hand menu's fleet button),
// each with its module code library fetched from the content server, centred as the web build's
// 754 x 442 box.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BundledClient.h"
#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/module/NpcContainer.h"
#include "game/module/SingleWindow.h"
#include "game/module/fleet/Fleet.h"
#include "game/module/gameUI/RightButtonBar.h"
#include "game/module/shipyard/Shipyard.h"
#include "rt/Rectangle.h"
#include "rt/Stage.h"

namespace {

class WebBuildTest : public BundledClientFixture {
protected:
    // Whether the content server was asked for that file (with any query).
    static bool fetched(const testsupport::LocalServer& server, const std::string& file) {
        const auto paths = server.contentRequests();
        return std::any_of(paths.begin(), paths.end(), [&](const std::string& p) { return p.rfind(file, 0) == 0; });
    }
};

TEST_F(WebBuildTest, TheShipyardAndTheFleetOpenFromTheHudWithTheirModuleLibraries) {
    testsupport::LocalServer server(bundledServer());
    // The page's content root: the content server (the application folder otherwise).
    auto client = startWebBuild(server, [&](client::Settings& s) { s.resUrl = server.contentUrl(); });
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    ASSERT_FALSE(game::common::AppConfig::isApp());
    EXPECT_EQ(client->summary().scene, "main city");
    for (const char* file : {"GameMain.swf", "game/module/GameUI.swf", "game/module/MainCity.swf"}) EXPECT_TRUE(fetched(server, file)) << file;
    EXPECT_FALSE(fetched(server, "game/module/Shipyard.swf")) << "not before the window is asked for";

    ASSERT_TRUE(openShipyard());
    EXPECT_TRUE(fetched(server, "game/module/Shipyard.swf"));
    const auto window = game::module::shipyard::Shipyard::existing();
    ASSERT_TRUE(window && window->stage());
    EXPECT_EQ(window->scaleX(), 1) << "unscaled in the web build";
    using game::module::SingleWindow;
    using game::common::CommonNew;
    EXPECT_EQ(window->x(), (CommonNew::gameStageWidth() - SingleWindow::WIDTH) / 2);
    EXPECT_EQ(window->y(), (CommonNew::gameStageHeight() - SingleWindow::HEIGHT) / 2);
    EXPECT_TRUE(window->npcContainer()->visible()) << "the web build shows the window's figure";
    // The player closes it again.
    player().clickOn(testsupport::namePath(*window->closeBtn()));
    ASSERT_TRUE(settle([&] { return !window->stage(); }));

    // The right-hand menu's fleet button lies clear of the activity column above it.
    const auto menu = hudView()->getRightButtenBar();
    ASSERT_TRUE(menu && menu->visible());
    player().clickOn(testsupport::namePath(*menu) + u".fleet");
    using game::module::fleet::Fleet;
    ASSERT_TRUE(settle([&] { return Fleet::exists() && Fleet::existing()->stage() && Fleet::existing()->panel(); }));
    EXPECT_TRUE(fetched(server, "game/module/Fleet.swf"));
}

}  // namespace
