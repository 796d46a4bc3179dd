// The chat connection against the bundled chat server on the manual clock: the key first, the
// received-text replacements and framing, the silence probe, and the rules for a connection
// that is lost or never comes up. Every test ends by checking that neither the log nor the
// request monitor ever held the chat key.
#include "game/net/GameSocket.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Config.h"
#include "game/common/Constants.h"
#include "game/components/Alert.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/module/monitor/MonitorManager.h"
#include "game/net/ChatControl.h"
#include "game/net/HandlerRegister.h"
#include "game/net/SocketResponseData.h"
#include "game/utils/GoogleManager.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/vo/monitor/MonitorSocketVO.h"
#include "game/vo/monitor/MonitorVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/XML.h"
#include "support/Analytics.h"
#include "support/LocalServer.h"
#include "support/ManualClockFixture.h"
#include "support/SeenViews.h"
#include "support/SourceDir.h"
#include "support/SymbolFixture.h"
#include "support/UiFixture.h"

namespace {

using game::module::gameUI::chatnew::ChatNew;
using game::net::ChatControl;
using game::net::GameSocket;
using game::net::HandlerRegister;
using game::net::SocketResponseData;
using game::vo::monitor::MonitorSocketVO;

// TearDown searches every log line and monitor record for this text, so no test may put it in a
// message body or a status line.
const std::string kKey = "chat-key-SECRET-4417";
// The last character is the digit 0, not a NUL byte. The server's input and the monitor's records
// are compared with it byte for byte.
const std::string kProbe = "<policy-file-request/>0";

// A loopback port with no listener.
int closedPort() {
    // The port stays 0 in the zeroed address, so bind lets the system pick a free one and
    // getsockname reads back which it was. The socket is closed without listen ever being called,
    // so a connect to that number is refused.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // getsockname reads this as the size of the buffer and writes the real size back, so it has to
    // be a variable set beforehand.
    socklen_t len = sizeof a;
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(fd);
    // The address holds the port in network byte order, while usePort expects the plain number.
    return ntohs(a.sin_port);
}

// Counts matches that do not overlap, since each search starts behind the previous match: "ab" in
// "abab" is found at 0 and 2 and gives 2. The part must not be empty, because the search would
// then stay at the same place for ever.
std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// Runs the real client against a server on the loopback address. Timers move with advance() on the
// manual clock, while network traffic needs real time, so tests first wait for the traffic with
// runUntil() or settle() and then move the clock. SetUp collects log lines and messages in the
// fixture's own lists, and TearDown searches the log and the records for the key.
class GameSocketTest : public ManualClockFixture {
protected:
    void SetUp() override {
        ManualClockFixture::SetUp();
        game::utils::Log::setTraceSink([this](const rt::String& l) { log.push_back(l.toUtf8()); });
        ChatNew::getInstance();  // shows the status lines; the messages come here
        // Messages end up in received in the order they are delivered; tests wait on its size to
        // know that the client, and not just the network, has taken them in.
        HandlerRegister::chatWindowHandler() = [this](const rt::Ref<SocketResponseData>& d) { received.push_back(d); };
        ui = testsupport::TestUI::install();
        auto texts = rt::make<testsupport::FixtureConfig>();
        texts->styles[u"alert3"] = rt::Value(rt::make<rt::DynObject>());
        // Short texts under the ids the chat code looks up, so that expectations can name them.
        // The {0} in 200872 is filled with a number, which gives lines such as "retry 1".
        texts->texts[u"010301"] = u"OK";
        texts->texts[u"200818"] = u"refused";
        texts->texts[u"200872"] = u"retry {0}";
        texts->texts[u"200894"] = u"app lost";
        texts->texts[u"030132"] = u"closed";
        texts->texts[u"030133"] = u"connected";
        game::common::CommonNew::config() = texts;
        // The limit of 3 shapes the numbers in the tests below: when the count has reached 3 and
        // the connection fails again, the alert comes in place of a fourth attempt.
        game::common::Constants::UIC_GAME_UI() =
            rt::XML::parse(u"<GameUI><chatNew><config timeOutCount=\"3\"/></chatNew></GameUI>");
        // The flag is global and some rows set it to true, so each test starts from the web
        // build's value.
        game::common::AppConfig::isApp() = false;
    }

    void TearDown() override {
        // Over every row: the key is in no log line and no monitor record.
        for (const auto& line : log) EXPECT_EQ(line.find(kKey), std::string::npos) << line;
        // The two calls read two different maps of the monitor, and both have to be free of the
        // key.
        for (const auto& r : records(false)) EXPECT_EQ(recordText(r).find(kKey), std::string::npos) << recordText(r);
        for (const auto& r : records(true)) EXPECT_EQ(recordText(r).find(kKey), std::string::npos) << recordText(r);
        // Tests that work with a closed port or a bare socket do not call start(), so there may be
        // no server to stop.
        if (server) server->stop();
        ManualClockFixture::TearDown();
    }

    // With silent set the server sends nothing of its own accord, yet sendChatRaw still works, so
    // the test decides when the first message arrives. The settings are pointed at the new server
    // before it returns, so connChat may follow at once.
    void start(bool silent) {
        testsupport::LocalServer::Options o;
        o.contentDir = testsupport::bundledContent();
        o.chatKey = kKey;
        o.chatSilent = silent;
        server = std::make_unique<testsupport::LocalServer>(o);
        usePort(server->chatPort());
    }
    // Changes the settings only. A connection already made keeps its address; the next connChat
    // uses the new one, which lets a test go from a closed port to the real server.
    void usePort(int port) {
        auto config = game::common::Config::getInstance();
        config->chatServerAddr = u"127.0.0.1";
        config->chatServerPort = static_cast<std::uint32_t>(port);
        config->chatServerKey = rt::String::fromUtf8(kKey);
    }

    rt::Ref<ChatControl> chat() { return ChatControl::getInstance(); }
    // Waits until both sides agree: the client regards itself as connected and the server has
    // accepted this many connections. The server's number includes dropped ones, so after one loss
    // and one reconnect it is 2, not 1.
    bool connected(std::size_t connections) {
        return runUntil([&] { return chat()->connected() && server->chatConnections() == connections; });
    }
    // What connection i has received, once it holds at least n bytes.
    std::string got(std::size_t i, std::size_t n) {
        // The result of the wait is ignored on purpose of the comparison that follows: on a
        // time-out the caller gets whatever arrived, or an empty string if there is no connection
        // i, and its own expectation shows the difference.
        runUntil([&] {
            const auto all = server->chatReceived();
            return all.size() > i && all[i].size() >= n;
        });
        const auto all = server->chatReceived();
        return all.size() > i ? all[i] : std::string();
    }
    // Lets the loop take in what the peers did (real time; the manual clock stands still).
    void settle() { runUntil([] { return false; }, 150); }

    std::vector<std::string> statusLines() const {
        return testsupport::chatBodies();
    }
    // Walks the children of the top layer and skips those that are no alert, so the result lists
    // the alerts on show in the order of the layer.
    std::vector<std::string> alerts() const {
        std::vector<std::string> out;
        for (int i = 0; i < ui->topLayer->numChildren(); ++i)
            if (auto a = rt::as<game::components::Alert>(ui->topLayer->getChildAt(i))) out.push_back(a->message().toUtf8());
        return out;
    }
    // Despite the name of its map, the false side holds more than failures: the "connected" record
    // and the probes are found there too. A map that does not exist yet counts as empty.
    static std::vector<rt::Ref<MonitorSocketVO>> records(bool receive) {
        std::vector<rt::Ref<MonitorSocketVO>> out;
        const auto& vo = game::module::monitor::MonitorManager::getInstance()->monitorVO();
        const auto map = receive ? vo->socketReceiveHashMap() : vo->socketErrorHashMap();
        if (!map) return out;
        for (int i = 0; i < map->length(); ++i)
            if (auto r = map->getValueByIndex(i).as<MonitorSocketVO>()) out.push_back(r);
        return out;
    }
    // Joins the text fields of a record, so one search for the key covers them all and a failing
    // check prints the whole record.
    static std::string recordText(const rt::Ref<MonitorSocketVO>& r) {
        return (r->type + u"|" + r->param + u"|" + r->request + u"|" + r->respone + u"|" + r->code).toUtf8();
    }
    std::vector<std::string> recordTypes() const {
        std::vector<std::string> out;
        for (const auto& r : records(false)) out.push_back(r->type.toUtf8());
        return out;
    }

    // Stays null until start() is called.
    std::unique_ptr<testsupport::LocalServer> server;
    std::vector<std::string> log;
    std::vector<rt::Ref<SocketResponseData>> received;
    rt::Ref<testsupport::TestUI> ui;
};

TEST_F(GameSocketTest, TheKeyAloneComesFirst) {
    // A silent server, so that no message can set off further traffic from the client.
    start(true);
    chat()->connChat();
    ASSERT_TRUE(connected(1));
    // Gives surplus bytes time to arrive. Without it the comparison below could pass just because
    // something sent after the key was still on its way.
    settle();
    EXPECT_EQ(got(0, kKey.size()), kKey);
    // Exactly one record: connecting is noted, sending the key is not.
    EXPECT_EQ(recordTypes(), std::vector<std::string>{"connected"});
}

TEST_F(GameSocketTest, ReceivedTextIsReplacedAndFramed) {
    struct Row {
        const char* name;
        std::vector<std::string> writes;  // each one write of the server
        std::vector<std::string> bodies;  // delivered, in order
    };
    // The first row shows that this is no general URL decoding: %3D, %26 and %23 become =, & and
    // #, while %41 stays as it is. The last row cuts a three-byte character after its second byte,
    // so text may be decoded only once the message is whole.
    const std::vector<Row> table = {
        {"codes", {R"({"type":1,"body":"a%3D%26%23b %41"})"}, {"a=&#b %41"}},
        {"two objects in one write", {R"({"type":1,"body":"one"}{"type":2,"body":"two"})"}, {"one", "two"}},
        {"one object over two writes, a character cut",
         {"{\"type\":1,\"body\":\"\xE6\xB5", "\xB7!\"}"},
         {"\xE6\xB5\xB7!"}},
    };
    start(true);
    chat()->connChat();
    ASSERT_TRUE(connected(1));
    got(0, kKey.size());
    for (const Row& row : table) {
        SCOPED_TRACE(row.name);
        // All rows share one connection, so the messages of the row before must go first.
        received.clear();
        for (const auto& w : row.writes) {
            server->sendChatRaw(w);
            // Lets the client read this write before the next one is sent. Otherwise TCP could
            // merge the two, and the row with the cut character would not test a cut.
            settle();
        }
        std::vector<std::string> bodies;
        for (const auto& d : received) bodies.push_back(d->body.toUtf8());
        EXPECT_EQ(bodies, row.bodies);
    }
}

TEST_F(GameSocketTest, TheSilenceProbe) {
    start(true);
    chat()->connChat();
    ASSERT_TRUE(connected(1));
    const std::size_t keyed = kKey.size();
    ASSERT_EQ(got(0, keyed), kKey);

    // No message yet: no probe, however long the silence.
    auto socket = chat()->chat();
    // An id of 0 means that no timer is pending; the probe timer is not started by the connection
    // itself.
    EXPECT_EQ(socket->chatTimeOutId(), 0u);
    // More than three probe intervals of 30 s, so a timer started at connect would have shown
    // itself.
    advance(95000);
    settle();
    EXPECT_EQ(count(got(0, keyed), kProbe), 0u);

    // A message arrives: the silence is measured from it.
    server->sendChatRaw(R"({"type":1,"body":"hi"})");
    // The message must have reached the client before the clock moves, because the 30 s run from
    // its arrival.
    ASSERT_TRUE(runUntil([&] { return received.size() == 1; }));
    struct Step {
        double advanceMs;
        void (*act)(GameSocketTest&);
        std::size_t probes;  // received so far
    };
    // The steps add up. The first probe comes at 29999 + 1 ms and the second 30000 ms later. After
    // 20000 ms more the client writes, and the third comes 29999 + 1 ms after that write. If a
    // write did not restart the interval, the third would already come 10 s after it.
    const std::vector<Step> steps = {
        {29999, nullptr, 0},
        {1, nullptr, 1},       // 30 s after the last message
        {30000, nullptr, 2},   // and every 30 s while the silence lasts
        {20000, [](GameSocketTest&) { ChatControl::getInstance()->sendCode(rt::Value(u"00:x")); }, 2},  // a write at 20 s
        {29999, nullptr, 2},
        {1, nullptr, 3},       // moves the next probe to 30 s after it
    };
    std::size_t expectedBytes = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        advance(steps[i].advanceMs);
        if (steps[i].act) steps[i].act(*this);
        // Waits for at least the expected number. The settle and the exact comparison that follow
        // then catch one probe too many.
        if (steps[i].probes) runUntil([&] { return count(server->chatReceived()[0], kProbe) >= steps[i].probes; });
        settle();
        EXPECT_EQ(count(server->chatReceived()[0], kProbe), steps[i].probes);
        expectedBytes = server->chatReceived()[0].size();
    }
    // After the last step this holds everything the connection received, so more than the key must
    // have arrived.
    EXPECT_GT(expectedBytes, keyed);
    std::size_t probes = 0;
    // Each comparison adds 0 or 1. The sum has to match the three probes the server counted.
    for (const auto& r : records(false)) probes += r->type == u"special_code" && r->request == rt::String::fromUtf8(kProbe);
    EXPECT_EQ(probes, 3u) << "each probe is recorded as the client's request";
}

// One way of losing the connection and what must be left at the end. The number of connections is
// the server's total, dropped ones included; count is the client's own connectCount, which a
// received message sets back.
struct LossRow {
    const char* name;
    bool app;
    bool silent;                        // the server never sends (no message ever arrives)
    std::vector<double> closesAfterMs;  // each connection is dropped this long after it came up
    std::vector<std::string> statusLines;
    std::vector<std::string> alerts;
    std::size_t connections;
    int count;
};

class GameSocketLossTest : public GameSocketTest, public ::testing::WithParamInterface<LossRow> {};

TEST_P(GameSocketLossTest, LosingTheConnection) {
    const LossRow& row = GetParam();
    // Set before connChat, so the connection runs under the row's build from the start.
    game::common::AppConfig::isApp() = row.app;
    start(row.silent);
    chat()->connChat();
    for (std::size_t i = 0; i < row.closesAfterMs.size(); ++i) {
        ASSERT_TRUE(connected(i + 1));
        got(i, kKey.size());
        if (!row.silent) { ASSERT_TRUE(runUntil([&] { return !received.empty(); })); }  // the bundled notices
        // How long the connection was up decides between a refusal and a loss, so this advance
        // must come before the drop.
        advance(row.closesAfterMs[i]);
        server->dropChatConnections();
        // The next round drops connection i + 1, so that one has to be up first.
        if (i + 1 < row.closesAfterMs.size()) { ASSERT_TRUE(connected(i + 2)); }
    }
    // Ends early on one connection too many or on enough lines of either kind. The sum is used
    // because a row may expect an alert, status lines or both.
    runUntil([&] {
        return server->chatConnections() > row.connections ||
               alerts().size() + statusLines().size() >= row.alerts.size() + row.statusLines.size();
    });
    // Applies to rows that end connected. ReconnectAfter5s has one drop and two connections, so
    // the second has to come up before the comparison.
    if (row.connections > row.closesAfterMs.size()) { ASSERT_TRUE(connected(row.connections)); }
    settle();
    EXPECT_EQ(statusLines(), row.statusLines);
    EXPECT_EQ(alerts(), row.alerts);
    EXPECT_EQ(server->chatConnections(), row.connections);
    EXPECT_EQ(chat()->connectCount(), row.count);
    if (row.app) { EXPECT_EQ(recordTypes(), std::vector<std::string>{"connected"}) << "no record of the close"; }
}

// A drop after 1.5 s is taken as a refusal: an alert, no second connection, and a count of 10,
// which lies above the limit of 3. A drop after 5 s leads to a new connection. From a silent
// server no message sets the count back, so three drops bring it to 3, and the last gives the
// alert instead of "retry 3". The application shows its status line and does not reconnect.
INSTANTIATE_TEST_SUITE_P(
    Rows, GameSocketLossTest,
    ::testing::Values(
        LossRow{"RefusalWithin2s", false, false, {1500}, {}, {"refused"}, 1, 10},
        // The new connection's notices reset the count.
        LossRow{"ReconnectAfter5s", false, false, {5000}, {"retry 1"}, {}, 2, 0},
        LossRow{"AcceptAndDropThrice", false, true, {5000, 5000, 5000}, {"retry 1", "retry 2"}, {"refused"}, 3, 3},
        LossRow{"AppBuildStatusOnly", true, false, {5000}, {"app lost"}, {}, 1, 0}),
    [](const ::testing::TestParamInfo<LossRow>& info) { return std::string(info.param.name); });

// The words of the bundled tables: the web build's alert of a refused connection and the
// application's chat line of a dropped one.
struct TextRow {
    const char* name;
    const char* language;
    bool app;
    double closeAfterMs;
    std::vector<std::string> statusLines;
    std::vector<std::string> alerts;
};

class GameSocketTextTest : public GameSocketTest, public ::testing::WithParamInterface<TextRow> {};

TEST_P(GameSocketTextTest, ARefusalAndADroppedConnectionSaySo) {
    const TextRow& row = GetParam();
    // SetUp installed a FixtureConfig, so the cast gives access to its table. Two of the short
    // texts are replaced by the bundled words of the row's language; the rest stay.
    auto texts = rt::as<testsupport::FixtureConfig>(game::common::CommonNew::config());
    for (const char* id : {"200818", "200894"})
        texts->texts[rt::String::fromUtf8(id)] = rt::String::fromUtf8(testsupport::bundledText(row.language, id));
    game::common::AppConfig::isApp() = row.app;
    start(false);
    chat()->connChat();
    ASSERT_TRUE(connected(1));
    got(0, kKey.size());
    ASSERT_TRUE(runUntil([&] { return !received.empty(); }));
    advance(row.closeAfterMs);
    server->dropChatConnections();
    runUntil([&] { return alerts().size() + statusLines().size() >= 1; });
    settle();
    EXPECT_EQ(statusLines(), row.statusLines);
    EXPECT_EQ(alerts(), row.alerts);
}

// The delay picks the path: 1500 ms gives the web build's refusal, 5000 ms the application's loss.
// Each row expects one line in one of the two lists and nothing in the other.
INSTANTIATE_TEST_SUITE_P(
    Rows, GameSocketTextTest,
    ::testing::Values(TextRow{"RefusalEn", "en", false, 1500, {}, {"Could not connect to the chat server."}},
                      TextRow{"RefusalZh", "zh_cn", false, 1500, {}, {"无法连接聊天服务器。"}},
                      TextRow{"AppDropEn", "en", true, 5000, {"The chat connection was lost."}, {}},
                      TextRow{"AppDropZh", "zh_cn", true, 5000, {"与聊天服务器的连接已断开。"}, {}}),
    [](const ::testing::TestParamInfo<TextRow>& info) { return std::string(info.param.name); });

TEST_F(GameSocketTest, ARefusedConnectIsRetriedEvery40sThenReported) {
    game::common::Common::uid() = u"u1";
    testsupport::startAnalytics();
    usePort(closedPort());
    chat()->connChat();
    // The first attempt fails without any time passing on the manual clock, so the count is 1
    // before the steps start, and the 40 s run from here.
    ASSERT_TRUE(runUntil([&] { return chat()->connectCount() == 1; }));
    struct Step {
        double advanceMs;
        std::vector<std::string> statusLines;
        std::vector<std::string> alerts;
        int count;
    };
    // Attempts follow at 40 s and 80 s, each with a status line bearing its own number. At 120 s
    // the limit of 3 is reached, so the alert appears and the count stays at 3. Another 120 s,
    // three intervals, must bring nothing new.
    const std::vector<Step> steps = {
        {39999, {}, {}, 1},
        {1, {"retry 2"}, {}, 2},
        {40000, {"retry 2", "retry 3"}, {}, 3},
        {40000, {"retry 2", "retry 3"}, {"refused"}, 3},
        {120000, {"retry 2", "retry 3"}, {"refused"}, 3},  // nothing more
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        advance(steps[i].advanceMs);
        // Returns at once in steps where the count does not change; the settle below then gives
        // unexpected lines time to appear.
        runUntil([&] { return chat()->connectCount() >= steps[i].count; });
        settle();
        EXPECT_EQ(statusLines(), steps[i].statusLines);
        EXPECT_EQ(alerts(), steps[i].alerts);
        EXPECT_EQ(chat()->connectCount(), steps[i].count);
    }
    // One page view for the whole series, although three attempts failed.
    EXPECT_EQ(testsupport::pageviewsOf("chatConnectError").size(), 1u);
}

TEST_F(GameSocketTest, OnlySystemTextsAreReceiveRecords) {
    start(true);
    chat()->connChat();
    ASSERT_TRUE(connected(1));
    got(0, kKey.size());
    server->sendChatRaw(R"({"type":0,"body":"SYSTEM04NOTIFY_ROLE"})");
    server->sendChatRaw(R"({"type":1,"body":"plain"})");
    // Both messages must be in before the records are read, or the plain one might be absent
    // merely because it was late.
    ASSERT_TRUE(runUntil([&] { return received.size() == 2; }));
    const auto receive = records(true);
    ASSERT_EQ(receive.size(), 1u);
    // The record keeps the whole JSON text as it was received, not just its body.
    EXPECT_EQ(receive[0]->respone, u"{\"type\":0,\"body\":\"SYSTEM04NOTIFY_ROLE\"}");
}

TEST_F(GameSocketTest, OnlyTheFirstFailedWriteIsReportedWithoutItsText) {
    // connectServer is not called, so every write on this socket fails. The key is used as the
    // text because it is what must not show up in a report.
    auto socket = rt::make<GameSocket>(u"127.0.0.1", 1u, rt::String::fromUtf8(kKey), nullptr);
    socket->setWriteUTFBytes(rt::String::fromUtf8(kKey));  // not connected: the write fails
    socket->setWriteUTFBytes(u"second");
    const auto& reports = game::utils::GoogleManager::getInstance()->functionArray();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].module, u"chat");
    EXPECT_EQ(reports[0].functionName, u"writeUTFBytes");
    // The error text stays empty, so the report names the place of the failure but carries nothing
    // of what was to be written.
    EXPECT_EQ(reports[0].errorString, u"");
}

TEST_F(GameSocketTest, ADroppedSocketLeavesNoTimerBehind) {
    start(false);
    usePort(closedPort());
    chat()->connChat();  // the retry timer is pending
    // A non-zero id shows that the retry is pending; replacing the socket earlier would prove
    // nothing about its timer.
    ASSERT_TRUE(runUntil([&] { return chat()->chat()->timeOutId() != 0; }));
    usePort(server->chatPort());
    chat()->connChat();  // the failed socket goes, with its timer
    ASSERT_TRUE(connected(1));
    chat()->sendMsg(u"hi", 3);
    // Waits for the probe timer as well, since the dispose below is meant to hit a socket that has
    // one pending.
    ASSERT_TRUE(runUntil([&] { return !received.empty() && chat()->chat()->chatTimeOutId() != 0; }));
    {
        // A second socket outside the ChatControl, so that leaving the block drops the reference
        // while its retry is pending.
        auto socket = rt::make<GameSocket>(u"127.0.0.1", static_cast<std::uint32_t>(closedPort()),
                                           rt::String::fromUtf8(kKey), nullptr);
        socket->connectServer();
        runUntil([&] { return socket->timeOutId() != 0; });
    }  // destroyed with its retry pending
    chat()->chat()->dispose();  // the probe pending
    // Covers five retry intervals of 40 s and six probe intervals of 30 s, so any timer left over
    // would have fired.
    advance(200000);
    settle();
    EXPECT_EQ(server->chatConnections(), 1u) << "no retry ran";
    EXPECT_EQ(count(server->chatReceived()[0], kProbe), 0u) << "no probe ran";
    EXPECT_TRUE(statusLines().empty());
    EXPECT_TRUE(loopErrors().empty());
}

}  // namespace
