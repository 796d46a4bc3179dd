// Every control of every window within a player's reach, in the application build and in the web
// build: on the bundled content, each window of the UI manager's opener table is opened the way
// its HUD button opens it, every tab of its tab bar is tapped as a player taps it, and every
// visible, mouse-enabled control under the window (a button or tab of the game's classes, a
// check box, a simple button, a scroll bar part, a row or picture listening for a click or a
// press) is checked at its centre: on the stage, inside its ancestors' masks and scroll rects,
// and reached by a player's tap there. A control that lies wholly outside an ancestor's mask or
// scroll rect is not shown (a list scrolled past it) and is not checked. The test fails once per
// control out of reach, "window | tab | name path | why", and once per window or tab it cannot
// show.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "e2e/Reach.h"
#include "e2e/WindowWalk.h"
#include "game/common/AppConfig.h"
#include "rt/DisplayObject.h"
#include "support/LocalServer.h"

namespace window_reach {

using window_walk::Build;
using testsupport::LocalServer;

class WindowReachTest : public window_walk::WindowWalk {
protected:
    // Checks every control under root.
    void visit(rt::DisplayObject& root, const char* window, const std::string& state) override {
        checked_ += reach::check(root, window, state);
    }
    std::size_t checked_ = 0;
};

TEST_P(WindowReachTest, EveryControlOfEveryWindowTakesAPlayersTap) {
    LocalServer server(bundledServer());
    auto client = GetParam() == Build::App ? start(server) : startWebBuild(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    ASSERT_EQ(game::common::AppConfig::isApp(), GetParam() == Build::App);
    ASSERT_TRUE(hudView() && bar());
    for (const auto& row : windows()) walkWindow(row);
    EXPECT_GT(checked_, 0u);
    RecordProperty("controls", std::to_string(checked_));
}

INSTANTIATE_TEST_SUITE_P(Builds, WindowReachTest, ::testing::Values(Build::App, Build::Web), window_walk::buildName);

}  // namespace window_reach
