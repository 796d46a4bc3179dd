// Every window as a player sees it, in the application build and in the web build, on the
// bundled content: each state the window walk shows (every tab of every window of the opener
// table, the alerts and panels over them) is read from the display list as a screen shows it
// (tests/e2e/Look.h) against the window's frame as placed on the stage. (The HUD is read the same
// way in each of its states by the HUD test, tests/e2e/HudReachTest.cpp.) The test fails once per
// finding, "window | tab | name path | what": text over text, a label cut, anything past the
// frame, two controls overlapping, a row over the one above it, a picture over a text or
// control, a raw text id or an unfilled "{0}".
#include <gtest/gtest.h>

#include <string>

#include "e2e/BundledClient.h"
#include "e2e/Look.h"
#include "e2e/WindowWalk.h"
#include "game/common/AppConfig.h"
#include "rt/DisplayObject.h"
#include "support/LocalServer.h"

namespace window_look {

using testsupport::LocalServer;
using window_walk::Build;

class WindowLookTest : public window_walk::WindowWalk {
protected:
    // A window's tab against the window's frame; an alert or panel over it against the stage.
    void visit(rt::DisplayObject& root, const char* window, const std::string& state) override {
        const auto front = frontWindow();
        const look::Box frame = front && &root == front.get() ? look::windowFrame(root) : look::stageFrame();
        findings_ += look::check(root, window, state, frame);
        ++states_;
    }

    std::size_t findings_ = 0, states_ = 0;
};

TEST_P(WindowLookTest, EveryWindowShowsItsTextsAndControlsWholeInsideItsFrame) {
    LocalServer server(bundledServer());
    auto client = startBuild(GetParam(), server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    ASSERT_EQ(game::common::AppConfig::isApp(), GetParam() == Build::App);
    ASSERT_TRUE(hudView() && bar());
    for (const auto& row : windows()) walkWindow(row);
    EXPECT_GT(states_, 0u);
    RecordProperty("findings", std::to_string(findings_));
}

INSTANTIATE_TEST_SUITE_P(Builds, WindowLookTest, ::testing::Values(Build::App, Build::Web), window_walk::buildName);

}  // namespace window_look
