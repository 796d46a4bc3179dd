// The chat's emoticon palette end to end in the app build: the bundled client reaches the main
// city and connects to the bundled chat server; the bar's button opens the full chat layer on
// the top layer, its face button opens the palette in the option panel (scaled, centred, with
// its close button), and the third cell puts "/:03" into the app input and closes the palette.
#include <gtest/gtest.h>

#include "game/common/UIManager.h"
#include "game/components/velmarComponents/List.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/net/ChatControl.h"
#include "main/Settings.h"
#include "rt/InputDriver.h"
#include "rt/InteractiveObject.h"
#include "rt/Stage.h"
#include "e2e/BundledClient.h"
#include "support/LocalServer.h"

namespace {

using client::Settings;
using game::module::gameUI::chatnew::ChatNew;
using game::module::gameUI::chatnew::ChatUserOptionTipPanel;
using testsupport::LocalServer;
using testsupport::namePath;

class ChatMenusTest : public BundledClientFixture {};

TEST_F(ChatMenusTest, ThePaletteOfTheAppChatPutsAFaceIntoTheInput) {
    LocalServer server(bundledServer());
    auto client = start(server, [](Settings& s) { s.deviceId = "e2e-chat-menus"; });
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    ASSERT_TRUE(settle([] { return game::net::ChatControl::getInstance()->connected(); }));
    const auto& manager = game::common::UIManager::getInstance();
    auto hud = rt::as<game::module::gameUI::GameUI>(manager->iGameUI());
    ASSERT_TRUE(hud);
    const auto chat = ChatNew::getInstance();
    auto& input = player();

    input.clickOn(namePath(*hud) + u"._chatNew.appChatBar.appChatShowBtn");
    ASSERT_TRUE(chat->appChatLayer()->visible());
    ASSERT_TRUE(chat->appChatLayer()->stage());
    ASSERT_TRUE(chat->appChatLayer()->parent());
    EXPECT_EQ(chat->appChatLayer()->parent()->name(), u"topLayer") << "the full chat is on the top layer";

    input.clickOn(namePath(*chat->appChatBody()) + u".appFaceIcon");
    const auto panel = ChatUserOptionTipPanel::getInstance();
    ASSERT_TRUE(settle([&] { return panel->stage() && panel->visible() && panel->alpha() == 1; }));
    ASSERT_TRUE(panel->_list);
    EXPECT_EQ(panel->_list->numChildren(), 25);
    ASSERT_TRUE(panel->_closeBtn) << "the app palette has its close button";
    EXPECT_TRUE(panel->_closeBtn->visible());
    EXPECT_EQ(panel->_closeBtn->parent().get(), panel.get());
    const auto box = panel->getBounds(rt::Stage::getInstance());
    const double stageW = rt::Stage::getInstance()->stageWidth(), stageH = rt::Stage::getInstance()->stageHeight();
    EXPECT_NEAR(box.x + box.width / 2, stageW / 2, stageW * 0.1) << "centred";
    EXPECT_NEAR(box.y + box.height / 2, stageH / 2, stageH * 0.1) << "centred";

    auto third = rt::as<rt::InteractiveObject>(panel->_list->getChildAt(2));
    ASSERT_TRUE(third);
    input.clickOn(*third);
    EXPECT_EQ(chat->appInput()->sendContent(), u"/:03");
    ASSERT_TRUE(settle([&] { return !panel->isShow() && !panel->_list->data(); })) << "the palette closed";
}

}  // namespace
