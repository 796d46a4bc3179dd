// The desktop's answer to the native requests: the alert on the launcher's panel with its
// buttons and callbacks (pressed through the input driver), the package install refused, the
// notification only logged, and nothing left once the bridge has gone.
#include <gtest/gtest.h>

#include "app/LauncherAlertBridge.h"
#include "game/app/AppLauncherAlert.h"
#include "game/common/AppManager.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "rt/Function.h"
#include "rt/InputDriver.h"
#include "rt/Singletons.h"
#include "rt/Stage.h"
#include "support/ManualClockFixture.h"

namespace {

using game::common::AppManager;

// Each test creates the bridge, dispatches a request through AppManager and looks on the stage for
// a child named launcherAlert. Clicks go by button name through the stage's input driver, run the
// callback passed with the request and take the panel down. Bridge and stage are singletons, so
// the last test holds its own references to see what a reset leaves.
class LauncherAlertBridgeTest : public ManualClockFixture {
protected:
    static const rt::Ref<rt::Stage>& stage() { return rt::Stage::getInstance(); }
};

TEST_F(LauncherAlertBridgeTest, TheAlertShowsItsButtonsAndEachRunsItsCallback) {
    ::app::LauncherAlertBridge::getInstance();
    std::vector<int> pressed;
    auto one = rt::makeFunction([&](const std::vector<rt::Value>&) { pressed.push_back(1); });
    auto two = rt::makeFunction([&](const std::vector<rt::Value>&) { pressed.push_back(2); });
    // A null button2 asks for a one-button alert; callback two is passed even then, but there is
    // no button to run it. The last row has both buttons and presses the first, so the expected 1
    // shows that the callbacks are not mixed up.
    struct Row {
        const char16_t* button2;
        const char16_t* press;
        int expected;
    } rows[] = {{nullptr, u"launcherAlert.button1", 1}, {u"No", u"launcherAlert.button2", 2}, {u"No", u"launcherAlert.button1", 1}};
    for (const Row& row : rows) {
        pressed.clear();
        AppManager::getInstance()->dispatchSendAlertEvent(u"Title", u"Message", u"Yes", one,
                                                          row.button2 ? rt::String(row.button2) : rt::String(), two);
        auto panel = rt::as<game::app::AppLauncherAlert>(stage()->getChildByName(u"launcherAlert"));
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->title(), u"Title");
        EXPECT_EQ(panel->message(), u"Message");
        EXPECT_EQ(static_cast<bool>(panel->getChildByName(u"button2")), row.button2 != nullptr);
        stage()->input().clickOn(row.press);
        // Comparing the whole list shows that one callback ran, and ran once.
        EXPECT_EQ(pressed, std::vector<int>{row.expected});
        EXPECT_FALSE(stage()->getChildByName(u"launcherAlert"));
    }
    // No callback: the button only closes the panel.
    AppManager::getInstance()->dispatchSendAlertEvent(u"", u"Plain");
    stage()->input().clickOn(u"launcherAlert.button1");
    EXPECT_FALSE(stage()->getChildByName(u"launcherAlert"));
}

TEST_F(LauncherAlertBridgeTest, APackageIsRefusedAndANotificationShowsNothing) {
    const auto& bridge = ::app::LauncherAlertBridge::getInstance();
    AppManager::getInstance()->dispatchInstallApkEvent(u"naval_1.2.apk");
    AppManager::getInstance()->dispatchSendNotificationEvent(u"t", u"title", u"body");
    // The list holds the package alone, so the notification is not counted as refused.
    EXPECT_EQ(bridge->refused(), std::vector<rt::String>{u"naval_1.2.apk"});
    EXPECT_FALSE(stage()->getChildByName(u"launcherAlert"));
}

TEST_F(LauncherAlertBridgeTest, GoneWithItsAlertUpLeavesNothingBehind) {
    ::app::LauncherAlertBridge::getInstance();
    AppManager::getInstance()->dispatchSendAlertEvent(u"T", u"M");
    // Copied out of the reference that stage() returns, so that the stage outlives the reset and
    // can be searched afterwards.
    rt::Ref<rt::Stage> keep = stage();
    auto channel = game::mvc::control::MvcEventDispatcher::getInstance(u"AppMain");
    ASSERT_TRUE(keep->getChildByName(u"launcherAlert"));
    rt::Singletons::reset();
    EXPECT_FALSE(keep->getChildByName(u"launcherAlert"));
    EXPECT_FALSE(channel->hasEventListener(AppManager::SEND_ALERT));
}

}  // namespace
