// The HUD within a player's reach and readable, in the application build and in the web build:
// on the bundled content, in the main city and at sea, with no window over it, the HUD is put
// in each of its states the way a player puts it there (the application build's toggle between
// the bottom bar and the right-hand menu; the role panel folded from and unfolded by its head;
// the chat opened and closed), with the activity column the bundled day fills and a chat of
// several lines the player sent, and in each state
//   - every visible, mouse-enabled control of the HUD is checked with a player's tap at its
//     centre (reach::check): nothing of the HUD or the scene lies over it, it is on the stage;
//   - the HUD is read as a screen shows it, against the stage (look::check): no text over text,
//     no label cut, nothing past the stage's edge, no two controls overlapping, no raw text id.
// It fails once per finding, "HUD | place, state | name path | why".
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "e2e/BundledClient.h"
#include "e2e/Look.h"
#include "e2e/Reach.h"
#include "game/common/AppConfig.h"
#include "game/common/SceneName.h"
#include "game/common/UIManager.h"
#include "game/model/MainModelLocator.h"
#include "game/module/SingleWindow.h"
#include "game/module/assistent/Assistent.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/gameUI/RightButtonBar.h"
#include "game/module/gameUI/RoleInfo.h"
#include "game/module/gameUI/TaskTarget.h"
#include "game/module/gameUI/cdList/CDList.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/net/ChatControl.h"
#include "game/vo/main/MainVO.h"
#include "rt/DisplayObject.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Error.h"
#include "rt/Http.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "support/LocalServer.h"

namespace hud_reach {

using game::module::gameUI::GameUI;
using reach::pathOf;
using testsupport::LocalServer;

using testsupport::Build;

// Whether the object and all its ancestors show (visible, not transparent).
bool shows(const rt::DisplayObject& d) {
    for (const rt::DisplayObject* o = &d; o; o = o->parentPtr())
        if (!o->visible() || o->alpha() <= 0 || o->maskedObject()) return false;
    return true;
}

// ---- the states ----------------------------------------------------------------------------

class HudReachTest : public BundledClientFixture, public ::testing::WithParamInterface<Build> {
protected:
    static rt::Ref<game::module::gameUI::BottomBar> bar() { return hudView()->getBottomBar(); }
    static rt::Ref<game::module::gameUI::RoleInfo> rolePanel() { return hudView()->getRoleInfo(); }
    static rt::Ref<game::module::gameUI::chatnew::ChatNew> chat() {
        return game::module::gameUI::chatnew::ChatNew::getInstance();
    }

    // The client at rest: every request answered, no veil, the tweens of the last tap done.
    void quiet() {
        for (int i = 0; i < 3; ++i) {
            settle([] { return testsupport::playerMayTap() && rt::Http::activeTransfers() == 0; });
            advance(500);
        }
    }
    // Nothing over the HUD: the assistant, which a role of the bundled player's level gets on its
    // own a while after arriving, closed by its close button.
    void closeAssistantOnItsOwn() {
        quiet();
        EXPECT_TRUE(closeAssistant()) << "the assistant stays over the HUD";
        quiet();
    }
    // Taps as a player does; false (the failure recorded) when the tap cannot be made.
    bool tap(const rt::Ref<rt::DisplayObject>& d, const std::string& what) {
        closeAssistantOnItsOwn();
        if (!tapOrFail(d, what)) return false;
        quiet();
        return true;
    }
    // Nothing over the HUD: the windows the start opened (the web build's, the assistant) closed
    // by their close buttons.
    void closeWindows() {
        quiet();
        const auto manager = game::common::UIManager::getInstance();
        for (int i = 0; i < 4 && !manager->windows().empty(); ++i) {
            const auto open = rt::as<game::module::SingleWindow>(manager->windows().back().window);
            if (!open || !tap(open->closeBtn(), "the close button of " + pathOf(*manager->windows().back().window))) break;
        }
        ASSERT_TRUE(manager->windows().empty()) << "a window stays over the HUD: " << pathOf(*manager->windows().back().window);
    }
    // The application build's toggle, until the bottom bar shows (true) or the right-hand menu.
    void showBottomBar(bool wanted) {
        const auto hud = hudView();
        if (bar()->visible() != wanted) tap(hud->appChangeBottomBtn(), "the HUD's toggle");
        ASSERT_EQ(bar()->visible(), wanted);
        ASSERT_NE(hud->getRightButtenBar()->visible(), wanted);
    }
    // The role panel folded to its head or unfolded, by a tap on its head (the folding button
    // once unfolded).
    void unfoldRolePanel(bool wanted) {
        const auto panel = rolePanel();
        if (panel->isShow() == wanted) return;
        tap(panel->roleHead, "the role panel's head");
        ASSERT_EQ(panel->isShow(), wanted) << "the role panel's head does not " << (wanted ? "unfold" : "fold") << " it";
    }

    // Checks the HUD as it shows now: a player's reach and what a player reads (tests/e2e/Look.h,
    // against the stage).
    void checkHud(const std::string& state) {
        closeAssistantOnItsOwn();
        const auto hud = hudView();
        checked_ += reach::check(*hud, "HUD", state);
        // The scenes' sea picture lies behind a scene's content, never over the HUD.
        EXPECT_FALSE(hud->getChildByName(u"game.Sea1")) << "HUD | " << state << " | the sea background lies on the HUD";
        look::check(*hud, "HUD", state, look::stageFrame());
    }

    // Each state of the HUD in the place the client is in now.
    void checkEveryState(const std::string& place) {
        // The application build's toggle shows where the HUD has both (not at sea).
        const auto toggle = hudView()->appChangeBottomBtn();
        const bool app = GetParam() == Build::App && toggle && shows(*toggle);
        const std::vector<bool> bars = app ? std::vector<bool>{true, false} : std::vector<bool>{bar()->visible()};
        for (const bool bottom : bars) {
            if (app) showBottomBar(bottom);
            const std::string barState = bottom ? "bottom bar" : "right-hand menu";
            // The web build's role panel shows unfolded, with no fold.
            const std::vector<bool> panels = GetParam() == Build::App ? std::vector<bool>{false, true} : std::vector<bool>{true};
            for (const bool unfolded : panels) {
                unfoldRolePanel(unfolded);
                checkHud(place + ", " + barState + ", role panel " + (unfolded ? "unfolded" : "folded"));
            }
        }
        checkChatOpened(place);
    }

    // The chat opened as a player opens it and closed again: the application build's full chat
    // view from the chat bar's button (its own controls checked over the dimmed stage), the web
    // build's chat at its next size from the size button.
    void checkChatOpened(const std::string& place) {
        const auto c = chat();
        if (!shows(*c)) return;  // the place shows no chat (the application build at sea)
        if (GetParam() == Build::App) {
            tap(c->appChatBar()->getChildByName(u"appChatShowBtn"), "the chat bar's button");
            const auto layer = c->appChatLayer();
            ASSERT_TRUE(layer && shows(*layer)) << "the chat view does not open";
            checked_ += reach::check(*layer, "HUD", place + ", chat opened");
            look::check(*layer, "HUD", place + ", chat opened", look::stageFrame());
            tap(testsupport::findIn<rt::DisplayObject>(layer, u"appChatBack"), "the chat view's back button");
            EXPECT_FALSE(shows(*layer)) << "the chat view does not close";
        } else {
            // Closed again by the size button, which goes round its sizes.
            const auto mask = c->getChildByName(u"mask");
            const double closed = mask->height();
            // What the chat's growing moves or hides above it comes back when it shrinks.
            const auto column = hudView()->getCDList();
            const auto target = rolePanel()->taskTarget();
            const bool columnShown = shows(*column), targetShown = shows(*target);
            tap(c->getChildByName(u"expandBtn"), "the chat's size button");
            checkHud(place + ", chat enlarged");
            for (int i = 0; i < 4 && mask->height() != closed; ++i) tap(c->getChildByName(u"expandBtn"), "the chat's size button");
            EXPECT_EQ(mask->height(), closed) << "the chat's size button does not bring the chat back to its size";
            EXPECT_EQ(shows(*column), columnShown) << place << ": the cool-down list after the chat's sizes";
            EXPECT_EQ(shows(*target), targetShown) << place << ": the target line after the chat's sizes";
        }
        checkHud(place + ", chat closed");
    }

    // Lines sent in the world channel as a player sends them (the application build's from its
    // full chat view), so the chat holds several.
    void sendChatLines(int n) {
        const auto c = chat();
        const bool app = GetParam() == Build::App;
        if (app) {
            const auto chatBar = rt::as<rt::DisplayObjectContainer>(c->getChildByName(u"appChatBar"));
            if (!tap(chatBar ? chatBar->getChildByName(u"appChatShowBtn") : nullptr, "the chat bar's button")) return;
        }
        const auto input = app ? c->appInput() : c->input();
        const auto field = input ? input->getChildByName(u"textfield") : nullptr;
        rt::Ref<rt::DisplayObject> send;
        if (app) send = c->appChatBody() ? c->appChatBody()->getChildByName(u"appChatSendBtn") : nullptr;
        else if (const auto panel = rt::as<rt::Sprite>(c->getChildByName(u"_chat"))) send = panel->getChildByName(u"SendBtn");
        for (int i = 0; i < n; ++i) {
            if (!tap(field, "the chat's input")) break;
            player().type(rt::String::fromUtf8("Fair winds to every captain in the harbour, line " + std::to_string(i + 1)));
            if (!tap(send, "the chat's send button")) break;
        }
        if (app) tap(c->appChatBody() ? c->appChatBody()->getChildByName(u"appChatBack") : nullptr, "the full chat's back button");
    }

    std::size_t checked_ = 0;
};

TEST_P(HudReachTest, EveryHudControlInEveryStateTakesAPlayersTapAndItsTextsReadClear) {
    LocalServer server(bundledServer());
    auto client = startBuild(GetParam(), server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    ASSERT_EQ(game::common::AppConfig::isApp(), GetParam() == Build::App);
    ASSERT_TRUE(hudView() && bar() && rolePanel());
    closeWindows();
    if (!settle([] { return game::net::ChatControl::getInstance()->connected(); })) ADD_FAILURE() << "HUD: the chat does not connect";
    quiet();
    sendChatLines(4);
    checkEveryState("main city");

    // At sea: the home harbour from the bottom bar, then its sea chart.
    if (GetParam() == Build::App) showBottomBar(true);
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    ASSERT_TRUE(tap(bar()->inSideBtn(), "the bottom bar's harbour button"));
    ASSERT_TRUE(settle([&] {
        return main->nowScene() == static_cast<std::int32_t>(game::common::SceneName::MAIN_HARBOR) && bar()->theaterBtn &&
               bar()->theaterBtn->stage();
    }));
    quiet();
    ASSERT_TRUE(tap(bar()->theaterBtn, "the harbour's sea chart button"));
    ASSERT_TRUE(settle([&] { return main->nowScene() == static_cast<std::int32_t>(game::common::SceneName::NAVIGATE); }));
    quiet();
    checkEveryState("at sea");
    EXPECT_GT(checked_, 0u);
}

INSTANTIATE_TEST_SUITE_P(Builds, HudReachTest, ::testing::Values(Build::App, Build::Web), testsupport::buildName);

}  // namespace hud_reach
