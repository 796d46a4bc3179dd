// Every control of every window within a player's reach, in the application build and in the web
// build: on the bundled content, each window of the UI manager's opener table is opened the way
// its HUD button opens it, every tab of its tab bar is tapped as a player taps it, and every
// visible, mouse-enabled control under the window (a button or tab of the game's classes, a
// check box, a simple button, a scroll bar part, a row or picture listening for a click or a
// press) is checked at its centre: on the stage, inside its ancestors' masks and scroll rects,
// and reached by a player's tap there. A control that lies wholly outside an ancestor's mask or
// scroll rect is not shown (a list scrolled past it) and is not checked. The test fails once per
// control out of reach, "window | tab | name path | why", and once per window or tab it cannot
// show. Along the road every address the client asks for is bundled: the test fails once per
// picture, library or file it could not load ("URL Not Found"), naming the window and tab
// where it was asked for ("main city" for the start).
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "e2e/Reach.h"
#include "e2e/WindowWalk.h"
#include "game/common/AppConfig.h"
#include "rt/DisplayObject.h"
#include "support/LocalServer.h"
#include "support/TraceRecorder.h"

namespace window_reach {

using window_walk::Build;
using testsupport::LocalServer;

class WindowReachTest : public window_walk::WindowWalk {
protected:
    // Checks every control under root.
    void visit(rt::DisplayObject& root, const char* window, const std::string& state) override {
        reportNotFound(std::string(window) + " | " + state);
        checked_ += reach::check(root, window, state);
    }
    // Fails once for each address the client could not load since the last report, naming where
    // the player is.
    void reportNotFound(const std::string& where) {
        const auto urls = trace_ ? trace_->urlsNotFound() : std::vector<std::string>();
        for (; reported_ < urls.size(); ++reported_) ADD_FAILURE() << where << " | " << urls[reported_] << ": URL Not Found";
    }

    std::size_t checked_ = 0;
    // The client's trace output from its start on, and how many of its missing addresses are reported.
    std::unique_ptr<testsupport::TraceRecorder> trace_;
    std::size_t reported_ = 0;
};

TEST_P(WindowReachTest, EveryControlOfEveryWindowTakesAPlayersTap) {
    LocalServer server(bundledServer());
    trace_ = std::make_unique<testsupport::TraceRecorder>();
    auto client = startBuild(GetParam(), server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    ASSERT_EQ(game::common::AppConfig::isApp(), GetParam() == Build::App);
    ASSERT_TRUE(hudView() && bar());
    quiet();
    reportNotFound("main city");
    for (const auto& row : windows()) walkWindow(row);
    reportNotFound("after the last window");
    EXPECT_GT(checked_, 0u);
    RecordProperty("controls", std::to_string(checked_));
}

INSTANTIATE_TEST_SUITE_P(Builds, WindowReachTest, ::testing::Values(Build::App, Build::Web), window_walk::buildName);

}  // namespace window_reach
