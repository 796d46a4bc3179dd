// Every window and the HUD as a player sees them, in the application build and in the web build,
// on the bundled content: each state the window walk shows (every tab of every window of the
// opener table, the alerts and panels over them) is read from the display list as a screen shows
// it (tests/e2e/Look.h) against the window's frame as placed on the stage; the HUD is read the
// same way against the stage in the main city and at sea, with the bottom bar or the right-hand
// menu (application build), the role panel unfolded, the activity column the bundled day fills
// and a chat of several lines. The test fails once per finding, "window | tab | name path |
// what": text over text, a label cut, anything past the frame, two controls overlapping, a row
// over the one above it, a picture over a text or control, a raw text id or an unfilled "{0}".
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "e2e/BundledClient.h"
#include "e2e/Look.h"
#include "e2e/WindowWalk.h"
#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/SceneName.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/gameUI/RoleInfo.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/module/gameUI/chatnew/rtf/RichTextField.h"
#include "game/module/navigate/Navigate.h"
#include "game/module/world/WorldManager.h"
#include "game/net/ChatControl.h"
#include "game/vo/main/MainVO.h"
#include "rt/DisplayObject.h"
#include "rt/Http.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "support/LocalServer.h"

namespace window_look {

using game::module::gameUI::chatnew::ChatNew;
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

    // The HUD as it shows now, against the stage.
    void lookAtHud(const std::string& state) {
        quiet();
        findings_ += look::check(*hudView(), "HUD", state, look::stageFrame());
        ++states_;
    }
    // The HUD's states in the scene now: the bottom bar and, in the application build, the
    // right-hand menu in its place; the role panel unfolded.
    void lookAtHudStates(const std::string& scene) {
        closeWindowsLeftOpen("HUD | " + scene);
        if (const auto panel = hudView()->getRoleInfo(); panel && !panel->isShow()) {
            tap(panel->roleHead, "HUD | " + scene + ": the role panel's head");
            quiet();
        }
        showBottomBar(true);
        lookAtHud(scene + ", bottom bar");
        if (game::common::AppConfig::isApp()) {
            if (showBottomBar(false)) lookAtHud(scene + ", right-hand menu");
            else ADD_FAILURE() << "HUD | " << scene << ": the right-hand menu does not show";
            showBottomBar(true);
        }
    }

    // Lines sent in the world channel as a player sends them, so the chat holds several.
    void chatLines(int n) {
        const auto chat = ChatNew::getInstance();
        const bool app = game::common::AppConfig::isApp();
        if (app && !tap(chat->getChildByName(u"appChatBar") ? rt::as<rt::DisplayObjectContainer>(chat->getChildByName(u"appChatBar"))
                                                                      ->getChildByName(u"appChatShowBtn")
                                                                : nullptr,
                        "the chat bar's button"))
            return;
        quiet();
        const auto input = app ? chat->appInput() : chat->input();
        const auto field = input ? input->getChildByName(u"textfield") : nullptr;
        rt::Ref<rt::DisplayObject> send;
        if (app) send = chat->appChatBody() ? chat->appChatBody()->getChildByName(u"appChatSendBtn") : nullptr;
        else if (const auto panel = rt::as<rt::Sprite>(chat->getChildByName(u"_chat"))) send = panel->getChildByName(u"SendBtn");
        for (int i = 0; i < n; ++i) {
            if (!tap(field, "the chat's input")) return;
            player().type(rt::String::fromUtf8("Fair winds to every captain in the harbour, line " + std::to_string(i + 1)));
            if (!tap(send, "the chat's send button")) return;
            quiet();
        }
        if (app) {
            lookAtHud("main city, full chat");
            tap(chat->appChatBody() ? chat->appChatBody()->getChildByName(u"appChatBack") : nullptr, "the full chat's back button");
            quiet();
        }
    }

    // From the home harbour to the sea chart as a player sails out.
    bool putToSea() {
        const auto b = bar();
        const auto& main = game::model::MainModelLocator::getInstance()->main;
        if (!tapBar(b->inSideBtn(), "the bottom bar's harbour button")) return false;
        const auto harbour = static_cast<std::int32_t>(game::common::SceneName::MAIN_HARBOR);
        if (!settle([&] { return main->nowScene() == harbour && b->theaterBtn && b->theaterBtn->stage(); })) {
            ADD_FAILURE() << "HUD: the home harbour does not show";
            return false;
        }
        quiet();
        if (!tapBar(b->theaterBtn, "the bottom bar's sea button")) return false;
        const auto sea = static_cast<std::int32_t>(game::common::SceneName::NAVIGATE);
        if (!settle([&] {
                return main->nowScene() == sea && game::module::navigate::Navigate::existing() &&
                       game::module::world::WorldManager::existing() && !game::common::Common::isZooming() &&
                       rt::Http::activeTransfers() == 0;
            })) {
            ADD_FAILURE() << "HUD: the sea chart does not show";
            return false;
        }
        return true;
    }

    std::size_t findings_ = 0, states_ = 0;
};

TEST_P(WindowLookTest, EveryWindowShowsItsTextsAndControlsWholeInsideItsFrame) {
    LocalServer server(bundledServer());
    auto client = GetParam() == Build::App ? start(server) : startWebBuild(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    ASSERT_EQ(game::common::AppConfig::isApp(), GetParam() == Build::App);
    ASSERT_TRUE(hudView() && bar());
    for (const auto& row : windows()) walkWindow(row);
    EXPECT_GT(states_, 0u);
    RecordProperty("findings", std::to_string(findings_));
}

TEST_P(WindowLookTest, TheHudShowsItsTextsAndControlsWholeOnTheStage) {
    LocalServer server(bundledServer());
    auto client = GetParam() == Build::App ? start(server) : startWebBuild(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    ASSERT_TRUE(hudView() && bar());
    if (!settle([] { return game::net::ChatControl::getInstance()->connected(); }))
        ADD_FAILURE() << "HUD: the chat does not connect";
    quiet();
    closeWindowsLeftOpen("HUD");
    chatLines(4);
    lookAtHudStates("main city");
    if (putToSea()) lookAtHudStates("at sea");
    RecordProperty("findings", std::to_string(findings_));
}

INSTANTIATE_TEST_SUITE_P(Builds, WindowLookTest, ::testing::Values(Build::App, Build::Web), window_walk::buildName);

}  // namespace window_look
