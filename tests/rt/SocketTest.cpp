#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "rt/ByteArray.h"
#include "rt/Error.h"
#include "rt/IOErrorEvent.h"
#include "rt/ProgressEvent.h"
#include "rt/SecurityErrorEvent.h"
#include "rt/Socket.h"
#include "support/HttpTestServer.h"
#include "support/ManualClockFixture.h"
#include "support/TcpTestServer.h"
#include "support/WaitLimit.h"

namespace {

using rt::Ref;
using rt::Socket;
using rt::String;
using testsupport::TcpScript;
using testsupport::TcpTestServer;

// A socket with a record of its events; SOCKET_DATA handlers read everything that arrived.
class SocketTest : public ManualClockFixture {
protected:
    void SetUp() override {
        ManualClockFixture::SetUp();
        socket = rt::make<Socket>();
        for (const char16_t* type : {rt::Event::CONNECT, rt::Event::CLOSE, rt::ProgressEvent::SOCKET_DATA,
                                     rt::IOErrorEvent::IO_ERROR, rt::SecurityErrorEvent::SECURITY_ERROR}) {
            socket->addEventListener(type, [this](rt::Event& e) {
                events.push_back(e.type().toUtf8());
                if (auto* p = dynamic_cast<rt::ProgressEvent*>(&e)) {
                    batches.push_back(static_cast<std::size_t>(p->bytesLoaded));
                    if (readOnData) received += socket->readUTFBytes(socket->bytesAvailable()).toUtf8();
                }
                if (auto* err = dynamic_cast<rt::ErrorEvent*>(&e)) {
                    errorText = err->text.toUtf8();
                    errorID = err->errorID();
                }
            });
        }
    }

    bool until(const std::function<bool()>& pred) { return runUntil(pred, 5000); }
    bool connect() {
        socket->connect(u"127.0.0.1", server.port());
        return until([&] { return socket->connected(); });
    }
    void idle(int ms = 100) { runUntil([] { return false; }, ms); }
    int count(const std::string& type) const { return static_cast<int>(std::count(events.begin(), events.end(), type)); }

    TcpTestServer server;
    Ref<Socket> socket;
    std::vector<std::string> events;
    std::vector<std::size_t> batches;
    std::string received;
    bool readOnData = true;
    std::string errorText;
    int errorID = 0;
};

TEST_F(SocketTest, ConnectsAndSendsWhatIsFlushed) {
    server.addScript(TcpScript().waitForBytes(3).send("hello"));
    socket->connect(u"localhost", server.port());
    EXPECT_TRUE(events.empty()) << "no event inside connect()";
    ASSERT_TRUE(until([&] { return socket->connected(); }));
    EXPECT_EQ(events, std::vector<std::string>{"connect"});

    socket->writeUTFBytes(u"key");
    EXPECT_EQ(socket->bytesPending(), 3u);
    EXPECT_EQ(server.received(0), "") << "nothing goes out before flush";
    socket->flush();
    ASSERT_TRUE(server.waitForReceived(0, 3));
    EXPECT_EQ(server.received(0), "key");
    ASSERT_TRUE(until([&] { return received == "hello"; }));

    socket->writeUTF(u"\xFC");
    auto bytes = rt::make<rt::ByteArray>();
    bytes->writeRaw(std::string("\x00\x01\x02", 3));
    socket->writeBytes(bytes, 1, 2);
    socket->flush();
    ASSERT_TRUE(server.waitForReceived(0, 3 + 4 + 2));
    EXPECT_EQ(server.received(0), std::string("key\x00\x02\xC3\xBC\x01\x02", 9));
}

TEST_F(SocketTest, ReassemblesAMessageSplitInTwoAndSplitsNothingMerged) {
    ASSERT_TRUE(connect());
    ASSERT_TRUE(server.waitForConnections(1));
    const std::string message = "{\"type\":33,\"body\":\"h\xC3\xA9\"}";
    // One message in two parts: two data events, the text whole once both are read.
    server.send(0, message.substr(0, 10));
    ASSERT_TRUE(until([&] { return received.size() == 10; }));
    server.send(0, message.substr(10));
    ASSERT_TRUE(until([&] { return received.size() == message.size(); }));
    EXPECT_EQ(received, message);
    EXPECT_EQ(count("socketData"), 2);
    EXPECT_EQ(batches, (std::vector<std::size_t>{10, message.size() - 10}));

    // Two messages in one chunk arrive together.
    received.clear();
    server.send(0, message + message);
    ASSERT_TRUE(until([&] { return received.size() == 2 * message.size(); }));
    EXPECT_EQ(received, message + message);
}

TEST_F(SocketTest, ThePeerClosingGivesCloseAfterTheLastData) {
    server.addScript(TcpScript().send("bye").close());
    readOnData = false;
    ASSERT_TRUE(connect());
    ASSERT_TRUE(until([&] { return count("close") == 1; }));
    EXPECT_EQ(events, (std::vector<std::string>{"connect", "socketData", "close"}));
    EXPECT_FALSE(socket->connected());
    EXPECT_EQ(socket->readUTFBytes(3).toUtf8(), "bye") << "what arrived stays readable";
    EXPECT_THROW(socket->readByte(), rt::EOFError);
    EXPECT_THROW(socket->writeUTFBytes(u"x"), rt::IOError);
}

TEST_F(SocketTest, ALocalCloseSendsNoCloseEventAndThePeerSeesIt) {
    ASSERT_TRUE(connect());
    ASSERT_TRUE(server.waitForConnections(1));
    socket->close();
    EXPECT_FALSE(socket->connected());
    EXPECT_TRUE(server.waitForPeerClose(0));
    server.send(0, "late");
    idle();
    EXPECT_EQ(events, std::vector<std::string>{"connect"});
    try {
        socket->flush();
        FAIL() << "flush on a closed socket must throw";
    } catch (const rt::IOError& e) {
        EXPECT_EQ(e.errorID(), 2002);
    }
}

TEST_F(SocketTest, ARefusedConnectionIsAnIoError) {
    socket->connect(u"127.0.0.1", testsupport::HttpTestServer::refusedPort());
    ASSERT_TRUE(until([&] { return !events.empty(); }));
    EXPECT_EQ(events, std::vector<std::string>{"ioError"});
    EXPECT_EQ(errorText, "Error #2031: Socket Error.");
    EXPECT_EQ(errorID, 2031);
    EXPECT_FALSE(socket->connected());
}

TEST_F(SocketTest, BadPortsAreSecurityErrorsAndAMissingHostAnIoError) {
    struct Case {
        const char16_t* host;
        int port;
        const char* event;
    };
    const std::vector<Case> cases = {
        {u"127.0.0.1", 0, "securityError"},
        {u"127.0.0.1", 70000, "securityError"},
        {u"", 80, "ioError"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.port);
        events.clear();
        socket->connect(c.host, c.port);
        ASSERT_TRUE(until([&] { return !events.empty(); }));
        EXPECT_EQ(events, std::vector<std::string>{c.event});
    }
}

TEST_F(SocketTest, ReadsNumbersInTheChosenByteOrder) {
    readOnData = false;
    ASSERT_TRUE(connect());
    ASSERT_TRUE(server.waitForConnections(1));
    server.send(0, std::string("\x00\x00\x01\x02\x02\x01\xFF", 7));
    ASSERT_TRUE(until([&] { return socket->bytesAvailable() == 7; }));
    EXPECT_EQ(socket->readInt(), 258);
    socket->setEndian(u"littleEndian");
    EXPECT_EQ(socket->readShort(), 0x0102);
    EXPECT_EQ(socket->readByte(), -1);
    EXPECT_THROW(socket->readUTFBytes(1), rt::EOFError);
    EXPECT_THROW(socket->setEndian(u"middle"), rt::ArgumentError);
}

TEST_F(SocketTest, ReconnectingDropsTheOldConnectionSilently) {
    ASSERT_TRUE(connect());
    ASSERT_TRUE(server.waitForConnections(1));
    socket->connect(u"127.0.0.1", server.port());
    ASSERT_TRUE(server.waitForPeerClose(0));
    ASSERT_TRUE(until([&] { return count("connect") == 2; }));
    ASSERT_TRUE(server.waitForConnections(2));
    ASSERT_TRUE(server.send(1, "new"));
    ASSERT_TRUE(until([&] { return received == "new"; }));
    EXPECT_EQ(count("close"), 0);
}

TEST_F(SocketTest, DestroyingAConnectedSocketClosesIt) {
    ASSERT_TRUE(connect());
    ASSERT_TRUE(server.waitForConnections(1));
    socket.reset();
    EXPECT_TRUE(server.waitForPeerClose(0));
    server.send(0, "nobody listens");
    idle();
}

// Unread input is bounded: a peer that sends past the limit while nothing reads ends the
// connection with IO_ERROR; what fitted stays readable. Up to the limit nothing happens.
TEST_F(SocketTest, UnreadInputOverTheLimitEndsTheConnection) {
    EXPECT_EQ(socket->maxUnreadBytes(), 16u << 20);
    readOnData = false;
    socket->setMaxUnreadBytes(1000);
    server.addScript(TcpScript().send(std::string(1000, 'a')).delay(50).send("b"));
    ASSERT_TRUE(connect());
    ASSERT_TRUE(until([&] { return socket->bytesAvailable() == 1000; }));
    EXPECT_EQ(count("ioError"), 0) << "the limit itself is allowed";
    ASSERT_TRUE(until([&] { return count("ioError") == 1; }));
    EXPECT_EQ(errorID, 2031);
    EXPECT_NE(errorText.find("more than 1000 unread bytes"), std::string::npos) << errorText;
    EXPECT_FALSE(socket->connected());
    EXPECT_EQ(socket->bytesAvailable(), 1000u);
    EXPECT_EQ(count("close"), 0);
}

// An exchange is in flight while the socket connects, while flushed bytes wait for the peer, and
// while arrived input waits for the loop; an open connection with nothing on the way, and bytes
// written but not flushed, are not. A test holding its clock while the network works reads it.
TEST_F(SocketTest, AnExchangeIsInFlightFromTheConnectUntilTheAnswerIsTakenIn) {
    // Arrived input is taken in on the loop's next poll; outside the loop it stays arrived.
    const auto arrived = [] {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(testsupport::kWaitLimitMs);
        while (Socket::exchangesInFlight() == 0 && std::chrono::steady_clock::now() < limit) {
        }
        return Socket::exchangesInFlight();
    };
    EXPECT_EQ(Socket::exchangesInFlight(), 0u);
    socket->connect(u"127.0.0.1", server.port());
    EXPECT_EQ(Socket::exchangesInFlight(), 1u) << "connecting";
    ASSERT_TRUE(until([&] { return socket->connected(); }));
    ASSERT_TRUE(server.waitForConnections(1));
    EXPECT_EQ(Socket::exchangesInFlight(), 0u) << "open, nothing on the way";
    socket->writeUTFBytes(u"key");
    EXPECT_EQ(Socket::exchangesInFlight(), 0u) << "not flushed";
    socket->flush();
    ASSERT_TRUE(server.waitForReceived(0, 3));
    ASSERT_TRUE(until([] { return Socket::exchangesInFlight() == 0; })) << "taken by the peer";

    server.send(0, "answer");
    EXPECT_EQ(arrived(), 1u) << "the answer arrived, not yet taken in";
    ASSERT_TRUE(until([&] { return received == "answer"; }));
    EXPECT_EQ(Socket::exchangesInFlight(), 0u) << "taken in";

    server.closeConnection(0);
    EXPECT_EQ(arrived(), 1u) << "the peer's close arrived";
    ASSERT_TRUE(until([&] { return count("close") == 1; }));
    EXPECT_EQ(Socket::exchangesInFlight(), 0u);

    socket->connect(u"127.0.0.1", 0);
    EXPECT_EQ(Socket::exchangesInFlight(), 1u) << "a refusal not yet reported";
    ASSERT_TRUE(until([&] { return count("securityError") == 1; }));
    EXPECT_EQ(Socket::exchangesInFlight(), 0u);
}

// Flushed bytes that a peer does not take stay in flight: a listener that never accepts nor
// reads lets its system's buffers fill, and the rest waits in the socket.
TEST_F(SocketTest, FlushedBytesThePeerDoesNotTakeStayInFlight) {
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(::listen(listener, 1), 0);
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&a), &len), 0);
    socket->connect(u"127.0.0.1", ntohs(a.sin_port));
    ASSERT_TRUE(until([&] { return socket->connected(); }));
    socket->writeUTFBytes(String::fromUtf8(std::string(std::size_t(8) << 20, 'x')));
    socket->flush();
    idle();
    EXPECT_GT(socket->bytesPending(), 0u);
    EXPECT_EQ(Socket::exchangesInFlight(), 1u);
    socket->close();
    EXPECT_EQ(Socket::exchangesInFlight(), 0u) << "a closed socket has nothing on the way";
    ::close(listener);
}

}  // namespace
