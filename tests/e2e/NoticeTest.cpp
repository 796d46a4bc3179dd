// The notices end to end: the bundled chat server's own messages and a player's relayed message
// through the real chat connection, and a reply's notices through the request layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/GameWiring.h"
#include "game/common/Config.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ChatControl.h"
#include "game/utils/ServerTimeManager.h"
#include "support/LocalServer.h"
#include "support/NoticeFixture.h"
#include "support/SeenViews.h"
#include "support/SourceDir.h"

namespace {

using game::module::gameUI::chatnew::ChatNew;
using Lines = std::vector<std::string>;

std::string bundled(const std::string& path) {
    std::ifstream in(testsupport::bundledContent() / path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class NoticeTest : public testsupport::NoticeFixture {
protected:
    void SetUp() override {
        NoticeFixture::SetUp();
        game::wireClient();
        testsupport::LocalServer::Options o;
        o.contentDir = testsupport::bundledContent();
        o.chatKey = "notice-key";
        chatServer = std::make_unique<testsupport::LocalServer>(o);
        auto config = game::common::Config::getInstance();
        config->chatServerAddr = u"127.0.0.1";
        config->chatServerPort = static_cast<std::uint32_t>(chatServer->chatPort());
        config->chatServerKey = u"notice-key";
        // The bundled role reply answers the refresh the pushed role notice asks for.
        replyTo("role/get", testsupport::HttpReply::json(bundled("server/replies/role/get.json")));
        ChatNew::getInstance();
        game::net::ChatControl::getInstance()->connChat();
    }
    void TearDown() override {
        if (chatServer) chatServer->stop();  // none when its start failed the set-up
        NoticeFixture::TearDown();
    }
    std::size_t roleRequests() const {
        std::size_t n = 0;
        for (const auto& r : server.requests()) n += r.path == "/role/get";
        return n;
    }
    // The notice buttons raised, in order.
    Lines raised() const {
        Lines out;
        for (const auto& c : buttons->calls)
            if (c.rfind("displayButton:", 0) == 0) out.push_back(c);
        return out;
    }
    std::unique_ptr<testsupport::LocalServer> chatServer;
};

TEST_F(NoticeTest, TheChatServersNoticesActAndARepliesNoticesRaiseButtons) {
    auto time = game::utils::ServerTimeManager::getInstance();
    ASSERT_TRUE(runUntil([&] { return time->closeTime() + time->gap != 0; }));
    EXPECT_EQ(time->closeTime() + time->gap, 1893456000000.0);
    EXPECT_EQ(time->startTime() + time->gap, 1893459600000.0);
    ASSERT_EQ(marquee->texts.size(), 1u);
    EXPECT_EQ(marquee->texts[0], "<font color='#ffcc00'>Welcome aboard, captain! Fair winds on the local server.</font>");

    // The pushed role notice: one role refresh, whose reply's notices raise the HUD buttons.
    // (The chat's notices raise their buttons too, with the texts they have: none here.)
    // The chat's and the reply's come on two connections, in either order; each source's own
    // come in its order.
    ASSERT_TRUE(runUntil([&] { return roleRequests() == 1 && raised().size() >= 4; }));
    settle();
    EXPECT_EQ(roleRequests(), 1u);
    const Lines fromChat{"displayButton:NOTIFY_ROLE||0|NOTIFY_ROLE",
                         "displayButton:NOTIFY_MAINTAIN||0|NOTIFY_MAINTAIN@1893456000000|1893459600000",
                         "displayButton:NOTIFY_GAME_PROCESS||0|NOTIFY_GAME_PROCESS@5300|100|200"};
    const Lines fromReply{"displayButton:NOTIFY_NEW_PACK|[200852]|0|NOTIFY_NEW_PACK",
                          "displayButton:NOTIFY_GUILD_REWARD|[200854]|0|NOTIFY_GUILD_REWARD"};
    const Lines all = raised();
    auto inOrderOf = [&](const Lines& source) {
        Lines out;
        for (const auto& line : all)
            if (std::find(source.begin(), source.end(), line) != source.end()) out.push_back(line);
        return out;
    };
    EXPECT_EQ(all.size(), fromChat.size() + fromReply.size()) << ::testing::PrintToString(all);
    EXPECT_EQ(inOrderOf(fromChat), fromChat);
    EXPECT_EQ(inOrderOf(fromReply), fromReply);
}

TEST_F(NoticeTest, APlayersMessageCarryingANoticeIsOnlyAChatLine) {
    ASSERT_TRUE(runUntil([&] { return roleRequests() == 1; }));
    const std::size_t before = testsupport::chatLines().size();
    int logouts = 0;
    game::mvc::control::MvcEventDispatcher::getInstance(u"AppMain")->addEventListener(u"AppLoginOut",
                                                                                      [&](rt::Event&) { ++logouts; });
    game::net::ChatControl::getInstance()->sendMsg(u"SYSTEM04NOTIFY_USER_QUIT@x <b>", 1);
    ASSERT_TRUE(runUntil([&] { return testsupport::chatLines().size() > before; }));
    settle();
    const auto shown = testsupport::chatLines();
    ASSERT_EQ(shown.size(), before + 1);
    const std::string body = rt::toString(rt::getProperty(shown.back(), u"body")).toUtf8();
    EXPECT_NE(body.find("|SYSTEM04NOTIFY_USER_QUIT@x &lt;b&gt;"), std::string::npos) << body;
    EXPECT_EQ(rt::toString(rt::getProperty(shown.back(), u"sid")).toUtf8(), "1");
    EXPECT_TRUE(callsNamed("alert.show").empty());
    EXPECT_EQ(logouts, 0);
    EXPECT_EQ(roleRequests(), 1u);
}

}  // namespace
