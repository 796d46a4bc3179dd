// The chat end to end in the app build: the bundled client reaches the main city and connects to
// the bundled chat server; the bar's button opens the full chat view, a typed line goes out and
// comes back relayed under the account's nickname, a private line to oneself comes back once as
// one's own private line, and the back button shows the bar's preview of the last two lines.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/gameUI/chatnew/ChatItem.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/common/Config.h"
#include "game/common/Lang.h"
#include "game/net/ChatControl.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "main/Launch.h"
#include "main/Settings.h"
#include "rt/InputDriver.h"
#include "rt/Navigate.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "e2e/BundledClient.h"
#include "e2e/Look.h"
#include "support/LocalServer.h"
#include "support/ManualClockFixture.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"

namespace {

using client::Launch;
using client::Settings;
using game::module::gameUI::chatnew::ChatItem;
using game::module::gameUI::chatnew::ChatNew;
using testsupport::LocalServer;
using testsupport::namePath;

class ChatTest : public BundledClientFixture {
protected:
    // The newest line of the live container.
    static rt::Ref<ChatItem> newest() {
        const auto& c = ChatNew::getInstance()->msgContainer();
        return c->numChildren() ? rt::as<ChatItem>(c->getChildAt(c->numChildren() - 1)) : nullptr;
    }
    // Opens the app build's full chat from the HUD's chat bar and sends text from its input, as
    // a player types it; the full view's name path.
    rt::String sendFromFullView(const game::module::gameUI::GameUI& hud, const rt::String& text) {
        const auto chat = ChatNew::getInstance();
        auto& input = player();
        input.clickOn(namePath(hud) + u"._chatNew.appChatBar.appChatShowBtn");
        const rt::String view = namePath(*chat->appChatBody());
        input.clickOn(view + u".appChatInputText.textfield");
        input.type(text);
        input.clickOn(view + u".appChatSendBtn");
        return view;
    }
};

TEST_F(ChatTest, ALineGoesOutAndComesBackRelayedAndAPrivateLineToOneselfOnce) {
    LocalServer server(bundledServer());
    auto client = start(server, [](Settings& s) { s.deviceId = "e2e-chat-device"; });
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    ASSERT_TRUE(settle([] { return game::net::ChatControl::getInstance()->connected(); }));
    auto hud = hudView();
    ASSERT_TRUE(hud);
    const auto chat = ChatNew::getInstance();
    const std::string nickname = game::model::MainModelLocator::getInstance()->main->role()->nickname.toUtf8();
    auto& input = player();
    // The web panel is the skin's clip, with the lines in its container; the app build hides it.
    const auto panel = rt::as<rt::Sprite>(chat->getChildByName(u"_chat"));
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->visible());
    EXPECT_EQ(chat->msgContainer()->parent(), panel);
    EXPECT_EQ(chat->scrollBar()->parent(), panel);
    EXPECT_TRUE(panel->getChildByName(u"SendBtn"));

    input.clickOn(namePath(*hud) + u"._chatNew.appChatBar.appChatShowBtn");
    ASSERT_TRUE(chat->appChatLayer()->visible());
    ASSERT_TRUE(chat->appChatLayer()->stage());
    const rt::String view = namePath(*chat->appChatBody());
    input.clickOn(view + u".appChatInputText.textfield");
    input.type(u"hello");
    EXPECT_EQ(chat->appInput()->text(), u"hello");
    input.clickOn(view + u".appChatSendBtn");
    ASSERT_TRUE(settle([&] {
        auto line = newest();
        return line && line->mBody->text().toUtf8().starts_with("hello");
    }));
    EXPECT_EQ(newest()->channel, 1u);
    EXPECT_EQ(newest()->mName->text().toUtf8(), nickname + ":");
    ASSERT_GT(chat->appChatInfoLayer()->numChildren(), 0);
    auto listed = rt::as<ChatItem>(chat->appChatInfoLayer()->getChildAt(chat->appChatInfoLayer()->numChildren() - 1));
    ASSERT_TRUE(listed);
    EXPECT_TRUE(listed->mBody->text().toUtf8().starts_with("hello"));

    input.clickOn(view + u".appChannelBtn");
    const auto chooser = game::module::gameUI::chatnew::ChatUserOptionTipPanel::getInstance()->sendChannelOption();
    ASSERT_TRUE(chooser && chooser->stage());
    input.clickOn(namePath(*chooser) + u".C4");
    EXPECT_EQ(chat->sendChannelId, 4u);
    input.clickOn(view + u".appChatInputText.textfield");
    input.type(rt::String::fromUtf8("[" + nickname + "] psst"));
    input.clickOn(view + u".appChatSendBtn");
    ASSERT_TRUE(settle([&] {
        auto line = newest();
        return line && line->channel == 4u;
    }));
    EXPECT_EQ(newest()->mName->text().toUtf8(), "To " + nickname + ":");
    EXPECT_TRUE(newest()->mBody->text().toUtf8().starts_with("psst"));
    const auto lines = chat->msgContainer()->numChildren();
    for (int i = 0; i < 10; ++i) {
        advance(100);
        runUntil([&] { return chat->msgContainer()->numChildren() > lines; }, 50);
    }
    EXPECT_EQ(chat->msgContainer()->numChildren(), lines) << "the line to oneself came back once";
    EXPECT_EQ(chat->appInput()->text().toUtf8(), "[" + nickname + "] ");

    input.clickOn(view + u".appChatBack");
    EXPECT_FALSE(chat->appChatLayer()->visible());
    ASSERT_EQ(chat->appChatCentent()->numChildren(), 2);
    EXPECT_TRUE(rt::as<ChatItem>(chat->appChatCentent()->getChildAt(1))->mBody->text().toUtf8().starts_with("psst"));
}

// The full view's send-channel button names the channel a typed line goes to, drawn on the
// stage: "World" as the view opens, then the channel the button's chooser picks, and the channel
// of each tab tapped (the tips tab's too: a tab chooses the send channel in this view).
TEST_F(ChatTest, TheChannelButtonNamesTheSendChannelAtOpenAndAfterEachChange) {
    LocalServer server(bundledServer());
    auto client = start(server, [](Settings& s) { s.deviceId = "e2e-chat-channel"; });
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto hud = hudView();
    ASSERT_TRUE(hud);
    const auto chat = ChatNew::getInstance();
    auto& input = player();
    input.clickOn(namePath(*hud) + u"._chatNew.appChatBar.appChatShowBtn");
    ASSERT_TRUE(chat->appChatLayer()->visible());
    const rt::String view = namePath(*chat->appChatBody());
    const auto button = rt::as<rt::DisplayObjectContainer>(chat->appChatBody()->getChildByName(u"appChannelBtn"));
    ASSERT_TRUE(button);
    const auto name = rt::as<rt::TextField>(button->getChildByName(u"channelName"));
    ASSERT_TRUE(name);
    const auto reads = [&](const char16_t* channel) {
        EXPECT_EQ(name->text().toUtf8(), game::common::lang(channel).toUtf8());
        EXPECT_EQ(look::notDrawn(*name), "");
    };
    {
        SCOPED_TRACE("at open");
        reads(u"200803");
    }
    input.clickOn(view + u".appChannelBtn");
    const auto chooser = game::module::gameUI::chatnew::ChatUserOptionTipPanel::getInstance()->sendChannelOption();
    ASSERT_TRUE(chooser && chooser->stage());
    input.clickOn(namePath(*chooser) + u".C2");
    {
        SCOPED_TRACE("the chooser's guild channel");
        EXPECT_EQ(chat->sendChannelId, 2u);
        reads(u"200804");
    }
    const std::pair<const char16_t*, const char16_t*> tabs[] = {
        {u"personalchatBtn", u"200806"}, {u"gmchatBtn", u"200807"}, {u"worldchatBtn", u"200803"}};
    for (const auto& [tab, channel] : tabs) {
        SCOPED_TRACE(rt::String(tab).toUtf8());
        input.clickOn(view + u"." + tab);
        reads(channel);
    }
}

// The chat's buttons the app build keeps beside its bar, tapped where a player's finger lands:
// the clear button empties the lines and the problem-report button opens its page.
TEST_F(ChatTest, TheClearAndProblemReportButtonsAnswerThePlayersTap) {
    LocalServer server(bundledServer());
    auto client = start(server, [](Settings& s) { s.deviceId = "e2e-chat-buttons"; });
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    ASSERT_TRUE(settle([] { return game::net::ChatControl::getInstance()->connected(); }));
    auto hud = hudView();
    ASSERT_TRUE(hud);
    const auto chat = ChatNew::getInstance();
    auto& input = player();
    const rt::String view = sendFromFullView(*hud, u"hello");
    ASSERT_TRUE(settle([&] { return newest() != nullptr; }));
    input.clickOn(view + u".appChatBack");

    input.clickOn(namePath(*chat) + u".chatSetBtn");
    EXPECT_EQ(chat->msgContainer()->numChildren(), 0) << "the lines cleared";
    rt::Navigation::clearRecords();
    input.clickOn(namePath(*chat) + u".gmBtn");
    ASSERT_EQ(rt::Navigation::records().size(), 1u);
    EXPECT_TRUE(rt::Navigation::records()[0].url.toUtf8().ends_with("bug_report"));
}

// The connection itself: the chat logs in with the account's own key, a line sent from the full
// view comes back relayed, and when the chat server drops the connection the app build shows
// its status line in the chat view and does not reconnect.
TEST_F(ChatTest, TheAccountsKeyFirstAndADroppedConnectionIsOnlyReported) {
    LocalServer server(bundledServer());
    auto client = start(server, [](Settings& s) { s.deviceId = "e2e-chat-drop-device"; });
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    ASSERT_TRUE(settle([] { return game::net::ChatControl::getInstance()->connected(); }));
    const std::string key = game::common::Config::getInstance()->chatServerKey.toUtf8();
    ASSERT_NE(key, server.chatKey()) << "the account's own key, not the run's";
    ASSERT_TRUE(settle([&] {
        const auto got = server.chatReceived();
        return got.size() == 1 && got[0].size() >= key.size();
    }));
    EXPECT_EQ(server.chatReceived()[0].substr(0, key.size()), key);

    auto hud = hudView();
    ASSERT_TRUE(hud);
    const auto chat = ChatNew::getInstance();
    sendFromFullView(*hud, u"hello");
    ASSERT_TRUE(settle([&] {
        auto line = newest();
        return line && line->mBody->text().toUtf8().starts_with("hello");
    }));
    ASSERT_GT(chat->appChatInfoLayer()->numChildren(), 0);
    auto listed = rt::as<ChatItem>(chat->appChatInfoLayer()->getChildAt(chat->appChatInfoLayer()->numChildren() - 1));
    ASSERT_TRUE(listed);
    EXPECT_TRUE(listed->mBody->text().toUtf8().starts_with("hello"));

    server.dropChatConnections();
    const std::string status = game::common::lang(u"200894").toUtf8();
    ASSERT_TRUE(settle([&] {
        auto line = newest();
        return line && line->mBody->text().toUtf8().find(status) != std::string::npos;
    }));
    for (int i = 0; i < 50; ++i) {  // 50 s of the manual clock: no reconnection, no retry
        advance(1000);
        runUntil([&] { return server.chatConnections() > 1; }, 10);
    }
    EXPECT_EQ(server.chatConnections(), 1u);
    EXPECT_FALSE(game::net::ChatControl::getInstance()->connected());
}

}  // namespace
