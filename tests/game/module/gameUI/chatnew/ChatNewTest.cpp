// The chat window's parts the HUD reaches by name, and the app build's chat layer.
#include <gtest/gtest.h>

#include "game/module/gameUI/chatnew/ChatNew.h"
#include "rt/Sprite.h"

using game::module::gameUI::chatnew::ChatNew;

TEST(ChatNewTest, TheHudFindsTheChatsPartsByNameAndTheAppLayoutIsKept) {
    const auto chat = ChatNew::getInstance();
    for (const char16_t* name : {u"announcement", u"appSevicetimetext", u"seviceInforTxt", u"appChatLayer"})
        EXPECT_TRUE(chat->getChildByName(name)) << rt::String(name).toUtf8();
    EXPECT_EQ(chat->getChildByName(u"appSevicetimetext"), chat->appSevicetimetext());
    EXPECT_EQ(chat->getChildByName(u"announcement"), chat->announcement());
    EXPECT_EQ(chat->getChildByName(u"appChatLayer"), chat->appChatLayer());
    EXPECT_FALSE(chat->appChatMin());
    chat->showAppChatMin();
    EXPECT_TRUE(chat->appChatMin());
}
