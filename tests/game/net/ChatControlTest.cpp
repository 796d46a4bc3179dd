/*
 * Runs the chat client against a scripted local TCP server and compares what each side receives.
 * Outgoing text is read back from the server as the bytes that follow the login key, so a test
 * connects first and then sends. Incoming bytes go from the server script through the client to a
 * registered handler, which collects the parsed messages for the test. Configuration, handler and
 * client are global, so the fixture points them at its own server and lists before each test.
 * Network work advances while a test waits, which is why checks follow a wait.
 */
#include "game/net/ChatControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/common/Config.h"
#include "game/components/Alert.h"
#include "game/model/MainModelLocator.h"
#include "game/module/monitor/MonitorManager.h"
#include "game/utils/HashMap.h"
#include "game/vo/monitor/MonitorSocketVO.h"
#include "game/vo/monitor/MonitorVO.h"
#include "game/net/GameSocket.h"
#include "game/net/HandlerRegister.h"
#include "game/net/SocketResponseData.h"
#include "game/utils/Log.h"
#include "game/utils/MyJson.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/DynObject.h"
#include "rt/Error.h"
#include "support/ManualClockFixture.h"
#include "support/SingletonChecks.h"
#include "support/TcpTestServer.h"
#include "support/UiFixture.h"

namespace {

using game::net::ChatControl;
using game::net::HandlerRegister;
using game::net::SocketResponseData;
using testsupport::TcpScript;
using testsupport::TcpTestServer;

// Plain ASCII, so its 18 characters are also 18 bytes on the wire. The helpers repeat the text and
// the scripts wait for 18 bytes, so a new key means changing those too.
const char16_t* kKey = u"secret-chat-key-77";

class ChatControlTest : public ManualClockFixture {
protected:
    // The address, port and key must be in the configuration before a test calls connChat. The
    // server is a member, so it already exists and its port can be read here. The sink and the
    // handler capture this fixture and fill its lists.
    void SetUp() override {
        ManualClockFixture::SetUp();
        game::utils::Log::setTraceSink([this](const rt::String& l) { log.push_back(l.toUtf8()); });
        auto config = game::common::Config::getInstance();
        config->chatServerAddr = u"127.0.0.1";
        config->chatServerPort = static_cast<std::uint32_t>(server.port());
        config->chatServerKey = kKey;
        HandlerRegister::chatWindowHandler() = [this](const rt::Ref<SocketResponseData>& d) { received.push_back(d); };
        // Alerts go on the stand-in UI manager's top layer.
        ui = testsupport::TestUI::install();
        auto styles = rt::make<testsupport::FixtureConfig>();
        // The alert raised when no handler is set uses this style and a button labelled OK,
        // matching the two entries made here.
        styles->styles[u"alert3"] = rt::Value(rt::make<rt::DynObject>());
        styles->texts[u"010301"] = u"OK";
        game::common::CommonNew::config() = styles;
    }
    rt::Ref<ChatControl> chat() { return ChatControl::getInstance(); }
    // Waits for both ends: the client must report a connection and the server must hold the whole
    // key. The index counts the server's connections from 0, so a reconnect in the same test
    // passes 1.
    bool connect(std::size_t connection = 0) {
        chat()->connChat();
        return runUntil([&] { return chat()->connected(); }) &&
               server.waitForReceived(connection, std::char_traits<char16_t>::length(kKey));
    }
    // What connection i has received after the key.
    std::string afterKey(std::size_t i = 0) { return server.received(i).substr(std::string("secret-chat-key-77").size()); }
    // Compares lengths only. Callers follow it with an exact comparison where the content matters.
    bool serverGot(std::size_t i, const std::string& text) {
        return server.waitForReceived(i, std::string("secret-chat-key-77").size() + text.size());
    }
    std::vector<std::string> bodies() const {
        std::vector<std::string> out;
        for (const auto& d : received) out.push_back(d->body.toUtf8());
        return out;
    }

    TcpTestServer server;
    std::vector<std::string> log;
    std::vector<rt::Ref<SocketResponseData>> received;
    rt::Ref<testsupport::TestUI> ui;
};

// The first chat() is the fixture's helper and the second is the client's socket, which is null
// until connChat is called. The static_assert makes the singleton check at compile time.
TEST_F(ChatControlTest, IsOneGuardedInstance) {
    EXPECT_EQ(chat().get(), ChatControl::getInstance().get());
    EXPECT_FALSE(chat()->chat());
    EXPECT_FALSE(chat()->connected());
    static_assert(ClosedSingleton<ChatControl>);
}

TEST_F(ChatControlTest, KeyFirstThenMessagesWithTheirPrefixes) {
    ASSERT_TRUE(connect());
    EXPECT_EQ(server.received(0), "secret-chat-key-77") << "the key alone, first";
    EXPECT_EQ(chat()->connectCount(), 0);

    struct Case {
        bool app;
        std::uint32_t channel;
        std::string wire;
    };
    // Channels 1 and 2 put "0|" before the text, and in app mode "/:99|" after that, so "hi"
    // becomes "0|/:99|hi". Channels 3 and 4 send the bare text. The mode is read at each send, so
    // the loop sets it first.
    const std::vector<Case> table = {
        {false, 1, R"({"type":1,"body":"0|hi"})"},       {false, 2, R"({"type":2,"body":"0|hi"})"},
        {false, 3, R"({"type":3,"body":"hi"})"},         {false, 4, R"({"type":4,"body":"hi"})"},
        {true, 1, R"({"type":1,"body":"0|/:99|hi"})"},   {true, 2, R"({"type":2,"body":"0|/:99|hi"})"},
        {true, 3, R"({"type":3,"body":"hi"})"},
    };
    // Messages follow one another with no separator, so the expected stream is a plain
    // concatenation.
    std::string expected;
    for (const Case& c : table) {
        game::common::AppConfig::isApp() = c.app;
        chat()->sendMsg(u"hi", c.channel);
        expected += c.wire;
    }
    ASSERT_TRUE(serverGot(0, expected));
    EXPECT_EQ(afterKey(), expected);
}

// With tag_id 12 the leading "0" becomes "12". Leaving out the channel gives type 1, and a private
// message adds a "to" field but no prefix. The last two calls write their text as it is, without
// JSON around it or a length in front.
TEST_F(ChatControlTest, TitleIdOfTheRoleDefaultChannelPrivateMessagesAndCodes) {
    auto role = rt::make<game::vo::main::RoleVO>();
    role->tag_id = 12;
    game::model::MainModelLocator::getInstance()->main->role(role);
    ASSERT_TRUE(connect());
    game::common::AppConfig::isApp() = true;
    chat()->sendMsg(u"海 sea");
    chat()->sendPrivateMsg(u"psst", u"Bob", 4);
    chat()->sendCode(rt::Value(u"00:newkey"));
    chat()->setWriteUTFBytes(u"raw");
    const std::string expected =
        "{\"type\":1,\"body\":\"12|/:99|\xE6\xB5\xB7 sea\"}{\"type\":4,\"body\":\"psst\",\"to\":\"Bob\"}00:newkeyraw";
    ASSERT_TRUE(serverGot(0, expected));
    EXPECT_EQ(afterKey(), expected);
}

// The first cut leaves {"type":1 on its own, and the second packet joins the rest of a to the
// first four bytes of b. The last cut falls after byte 20 of c, where two of the character's three
// bytes have been sent, so decoding must wait for whole characters. Percent escapes in a body are
// decoded as well: %3D, %26 and %23 become =, & and #.
TEST_F(ChatControlTest, SplitAndMergedPacketsBecomeWholeMessages) {
    const std::string a = R"({"type":1,"body":"one %3D %26 %23","sender":"Ann","sid":"s1"})";
    const std::string b = R"({"type":4,"body":"private","to":"me","mine":true})";
    const std::string c = "{\"type\":2,\"body\":\"\xE6\xB5\xB7\"}";
    server.addScript(TcpScript()
                         .waitForBytes(18)
                         .send(a.substr(0, 9))
                         .delay(30)
                         .send(a.substr(9) + b.substr(0, 4))
                         .delay(30)
                         .send(b.substr(4) + c.substr(0, 20))  // cuts the three bytes of one character
                         .delay(30)
                         .send(c.substr(20)));
    ASSERT_TRUE(connect());
    ASSERT_TRUE(runUntil([&] { return received.size() == 3; }));
    EXPECT_EQ(bodies(), (std::vector<std::string>{"one = & #", "private", "\xE6\xB5\xB7"}));
    EXPECT_EQ(received[0]->sender, u"Ann");
    EXPECT_EQ(received[0]->sid, u"s1");
    EXPECT_EQ(received[1]->type, 4) << "a private message reaches the same handler";
    EXPECT_EQ(received[1]->to, u"me");
    EXPECT_TRUE(received[1]->mine);
}

// There is no delay between the two sends, so they may arrive as one packet. Dropping the bad text
// must not take the valid object after it along.
TEST_F(ChatControlTest, NotJsonIsDroppedAndTheNextMessageStillArrives) {
    server.addScript(TcpScript().waitForBytes(18).send("not json").send(R"({"body":"ok"})"));
    ASSERT_TRUE(connect());
    ASSERT_TRUE(runUntil([&] { return received.size() == 1; }));
    EXPECT_EQ(bodies(), std::vector<std::string>{"ok"});
}

// A message nobody handles is reported to the user, with its sid of 42 at the end of the alert
// text.
TEST_F(ChatControlTest, WithoutAHandlerTheMessageRaisesTheAlert) {
    HandlerRegister::chatWindowHandler() = nullptr;
    server.addScript(TcpScript().waitForBytes(18).send(R"({"body":"x","sid":"42"})"));
    ASSERT_TRUE(connect());
    ASSERT_TRUE(runUntil([&] { return ui->topLayer->numChildren() > 0; }));
    auto alert = rt::as<game::components::Alert>(ui->topLayer->getChildAt(0));
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), u"opcode 未实现 42");
    EXPECT_EQ(alert->flags(), std::vector<rt::String>{u"OK"}) << "one OK button";
    EXPECT_FALSE(alert->closeHandler);
    EXPECT_EQ(alert->styleName(), u"alert3");
}

TEST_F(ChatControlTest, ReconnectClosesTheOldSocket) {
    ASSERT_TRUE(connect(0));
    // Holding the old socket keeps it alive, so its state can still be checked after the client
    // has moved to a new one.
    auto old = chat()->chat();
    ASSERT_TRUE(connect(1));
    EXPECT_NE(chat()->chat().get(), old.get());
    EXPECT_TRUE(server.waitForPeerClose(0)) << "the old connection is closed, not left open";
    EXPECT_FALSE(old->connected());
    EXPECT_EQ(server.received(1), "secret-chat-key-77");

    server.send(0, R"({"body":"late"})");  // the dropped socket hears nothing any more
    server.send(1, R"({"body":"new"})");
    ASSERT_TRUE(runUntil([&] { return !received.empty(); }));
    // The condition is never true, so this runs for its whole limit and gives a stray "late"
    // message the chance to show up.
    runUntil([] { return false; }, 100);
    EXPECT_EQ(bodies(), std::vector<std::string>{"new"});
}

TEST_F(ChatControlTest, ConnectedFollowsTheSocket) {
    server.addScript(TcpScript().waitForBytes(18).close());
    chat()->connChat();
    EXPECT_FALSE(chat()->connected()) << "connecting";
    ASSERT_TRUE(runUntil([&] { return server.peerClosed(0) || server.connectionCount() == 1; }));
    // connected() is also false while connecting, so the key must have reached the server before a
    // false value can point to the close.
    ASSERT_TRUE(runUntil([&] { return !chat()->connected() && server.received(0).size() >= 18; }));
    runUntil([] { return false; }, 100);
    EXPECT_FALSE(chat()->connected()) << "closed by the server";
}

// Verbose logging gives the key the most chances to leak. The login line has to be found too,
// otherwise an empty log would pass.
TEST_F(ChatControlTest, TheKeyNeverAppearsInTheLog) {
    game::utils::Log::setVerbose(true);
    ASSERT_TRUE(connect());
    chat()->sendMsg(u"hello");
    ASSERT_TRUE(serverGot(0, R"({"type":1,"body":"0|hello"})"));
    bool loggedLogin = false;
    for (const std::string& line : log) {
        EXPECT_EQ(line.find("secret-chat-key-77"), std::string::npos) << line;
        loggedLogin |= line.find("聊天登录") != std::string::npos;
    }
    EXPECT_TRUE(loggedLogin);
}

// Both messages reach the handler, but the monitor keeps just the one containing SYSTEM and takes
// the text after "@" as its param. Despite its name, socketErrorHashMap also records a successful
// connection, with the type "connected".
TEST_F(ChatControlTest, MonitorRecordsTheConnectionAndSystemNotices) {
    server.addScript(TcpScript().waitForBytes(18).send(R"({"body":"SYSTEM_01notice@param"})").send(R"({"body":"chat"})"));
    ASSERT_TRUE(connect());
    ASSERT_TRUE(runUntil([&] { return received.size() == 2; }));
    auto monitor = game::module::monitor::MonitorManager::getInstance()->monitorVO();
    auto events = monitor->socketErrorHashMap();
    ASSERT_TRUE(events);
    ASSERT_EQ(events->length(), 1);
    EXPECT_EQ(events->getValueByIndex(0).as<game::vo::monitor::MonitorSocketVO>()->type, u"connected");
    auto notices = monitor->socketReceiveHashMap();
    ASSERT_TRUE(notices);
    ASSERT_EQ(notices->length(), 1) << "only the text holding SYSTEM";
    EXPECT_EQ(notices->getValueByIndex(0).as<game::vo::monitor::MonitorSocketVO>()->param, u"param");
}

// Needs no server or fixture. The string "4" is converted to the number 4, the unknown field
// "extra" is ignored, and absent fields keep empty strings and false.
TEST(SocketResponseDataTest, CopiesTheFieldsItHas) {
    auto d = SocketResponseData::getInstanceByObject(
        game::utils::MyJson::parse(u"{\"type\":\"4\",\"body\":\"b\",\"extra\":1}"));
    EXPECT_EQ(d->type, 4);
    EXPECT_EQ(d->body, u"b");
    EXPECT_EQ(d->sender, u"");
    EXPECT_EQ(d->to, u"");
    EXPECT_EQ(d->sid, u"");
    EXPECT_FALSE(d->mine);
}

}  // namespace
