// The chat window's parts the HUD reaches by name, the app build's chat layer, the bulletin
// strip's placement and the app build's clock taken from the bottom tools bar.
#include <gtest/gtest.h>

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/display/GameTextField.h"
#include "game/module/gameUI/BottomToolsBar.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/module/gameUI/chatnew/announcement/Announcement.h"
#include "rt/Sprite.h"

using game::module::gameUI::chatnew::ChatNew;
using game::module::gameUI::chatnew::announcement::Announcement;

// Checks which objects the chat hands out by name and by accessor, and how the build flag changes
// them. The flag, the UI scale and the stage clip holding a bottom bar are globals, so the build
// tests set them before fetching the chat. With the app flag on, the chat takes over the bar's
// clock; with it off, chat and bar keep separate ones.
TEST(ChatNewTest, TheHudFindsTheChatsPartsByNameAndTheAppLayoutIsKept) {
    const auto chat = ChatNew::getInstance();
    for (const char16_t* name : {u"announcement", u"appSevicetimetext", u"seviceInforTxt", u"appChatLayer"})
        EXPECT_TRUE(chat->getChildByName(name)) << rt::String(name).toUtf8();
    EXPECT_EQ(chat->getChildByName(u"appSevicetimetext"), chat->appSevicetimetext());
    EXPECT_EQ(chat->getChildByName(u"announcement"), chat->announcement());
    EXPECT_EQ(chat->getChildByName(u"appChatLayer"), chat->appChatLayer());
    // The chat starts unminimised, so the later true can only come from showAppChatMin.
    EXPECT_FALSE(chat->appChatMin());
    chat->showAppChatMin();
    EXPECT_TRUE(chat->appChatMin());
}

TEST(ChatNewTest, TheAppBuildPlacesTheStripAndTakesInTheBarsClock) {
    game::common::AppConfig::isApp() = true;
    game::common::Common::game_ui_scale() = 1.5;
    game::common::CommonNew::mainMc() = rt::make<rt::Sprite>();
    auto bar = rt::make<game::module::gameUI::BottomToolsBar>();
    game::common::CommonNew::mainMc()->addChild(bar);
    const auto chat = ChatNew::getInstance();
    const auto strip = rt::as<Announcement>(chat->announcement());
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->x(), 170);
    // With the scale at 1.5 this is 239 - 51 = 188.
    EXPECT_EQ(strip->y(), 239 - 34 * 1.5);
    // The cast truncates before the 2 is added: 239 - 51 - 4 = 184, then 186.
    EXPECT_EQ(chat->announceY(), static_cast<std::int32_t>(239 - 34 * 1.5 - 4) + 2);
    EXPECT_EQ(chat->appSevicetimetext(), bar->_timeGameTextfield);
    // Finding the bar's own field under the chat's name shows it was moved in, not copied.
    EXPECT_EQ(chat->getChildByName(u"appSevicetimetext"), bar->_timeGameTextfield);
    EXPECT_FALSE(bar->_timeGameTextfield->visible());
    EXPECT_EQ(bar->_timeGameTextfield->size(), 14);
    EXPECT_EQ(strip->maintainTimeText(), bar->_maintainTimeText);
}

TEST(ChatNewTest, TheWebBuildKeepsItsOwnClockText) {
    game::common::AppConfig::isApp() = false;
    game::common::CommonNew::mainMc() = rt::make<rt::Sprite>();
    auto bar = rt::make<game::module::gameUI::BottomToolsBar>();
    game::common::CommonNew::mainMc()->addChild(bar);
    const auto chat = ChatNew::getInstance();
    EXPECT_NE(chat->appSevicetimetext(), bar->_timeGameTextfield);
    // The clock must still hang on the bar here.
    EXPECT_EQ(bar->_timeGameTextfield->parent(), bar);
    EXPECT_FALSE(rt::as<Announcement>(chat->announcement())->maintainTimeText());
}
