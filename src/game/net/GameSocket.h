#pragma once
// The chat connection: a TCP socket to the chat server that writes the login key first once
// connected, writes chat messages as JSON text and control texts unchanged (UTF-8, no framing),
// cuts the received bytes into whole JSON messages, and hands each decoded message to its
// packet handler. Connection events and received system notices are recorded in the request
// monitor; the key and the texts written are never logged or recorded.
//
// Keeping the connection alive (timers on the loop's clock, one of each, cancelled before they
// are replaced and when the socket is disposed or destroyed):
// - the silence probe (chatTimeOutId): armed once the first message of the connection has
//   arrived, CHAT_SEND_TIME after the last message or write; it writes CHAT_NO_BACK_STRING while
//   ChatControl::connectCount is below timeOutCount and the chat is connected, and re-arms.
// - losing the connection (web build): a close within CHAT_OUT_TIME of connecting is a refusal
//   (count 10, alert "200818"); any other close counts one attempt and, below timeOutCount,
//   shows the "200872" line and reconnects through ChatControl::connChat; at timeOutCount the
//   alert "200818" once. The count goes back to 0 with the first message of a connection, not
//   at connect, so a server that accepts and drops cannot be hammered for ever. The app build
//   only shows the "200894" line.
// - a connection that never came up (I/O error before connect, security error): one attempt
//   counted and a retry (timeOutId) after CHAT_CONNECT_TIME; at timeOutCount the alert and the
//   "chatConnectError" analytics event. An I/O error after connect takes the close path.
// timeOutCount is read each time from the game UI layout, chatNew/config.
#include <cstdint>
#include <functional>
#include <memory>

#include "rt/Forward.h"
#include "rt/Socket.h"

namespace game::net {

class JsonMessageSplitter;
class SocketResponseData;

class GameSocket : public rt::Socket {
    RT_CLASS(GameSocket, rt::Socket)
public:
    using PacketHandler = std::function<void(const rt::Ref<SocketResponseData>& data)>;

    // Monitor record categories.
    static constexpr const char16_t* REQUEST = u"REQUEST";
    static constexpr const char16_t* RESPONSE = u"RESPONSE";
    // Received text: each code stands for the character after it.
    static constexpr const char16_t* SPECIAL_STRING_A = u"%23";
    static constexpr const char16_t* SPECIAL_STRING_A_TRANSFER = u"#";
    static constexpr const char16_t* SPECIAL_STRING_B = u"%3D";
    static constexpr const char16_t* SPECIAL_STRING_B_TRANSFER = u"=";
    static constexpr const char16_t* SPECIAL_STRING_C = u"%26";
    static constexpr const char16_t* SPECIAL_STRING_C_TRANSFER = u"&";

    // Keeps the four values and listens to its own connection events; does not connect.
    GameSocket(const rt::String& host, std::uint32_t port, const rt::String& loginStr, PacketHandler packetHandler);
    ~GameSocket() override;

    // Opens the connection to host and port.
    void connectServer();
    // Writes the JSON text of data.
    void sendData(const rt::Value& data);
    // Writes the text form of data unchanged; an empty text is not written.
    void sendCode(const rt::Value& data);
    // Writes the text as UTF-8 bytes and flushes. A failed write is lost; the first failure of
    // this socket is logged (without the text).
    void setWriteUTFBytes(const rt::String& value);
    // Handles a text as if it had been received (the three replacements are not applied).
    void pushReceive(const rt::String& str);
    // Adds a record of the socket list of the request monitor.
    void addSocketChatInfo(const rt::String& type, const rt::String& param, const rt::String& category = REQUEST);
    const PacketHandler& packetHandler() const { return _packetHandler; }

    // Stops listening, forgets the handler and closes the connection: a dropped socket raises
    // nothing any more.
    void dispose();

    double connectedTime() const { return _connectedTime; }
    double closeTime() const { return _closeTime; }
    // The pending timers' ids (0: none pending).
    unsigned chatTimeOutId() const { return _chatTimeOutId; }
    unsigned timeOutId() const { return _timeOutId; }

    // The most attempts: chatNew/config's timeOutCount of the game UI layout.
    static std::int32_t timeOutCount();

private:
    void onSilence();
    // (Re-)arms the silence probe CHAT_SEND_TIME from now.
    void armProbe();
    void cancelTimers();
    // The lost-connection rules of the web build (close, or an I/O error once connected).
    void lostConnection(const rt::String& type);
    // Counts a connection that never came up and schedules connectChat.
    void failedToConnect();
    // The retry of a connection that never came up.
    void connectChat();
    // Shows the "200872" line with the attempt number n and builds a new connection.
    void reconnect(std::int32_t n);
    void onConnect(rt::Event& e);
    void onClose(rt::Event& e);
    void onIOError(rt::Event& e);
    void onSecurityError(rt::Event& e);
    void onData(rt::Event& e);
    // Decodes one whole message text and hands it on; a text that is not one JSON object is
    // dropped (and logged without its content).
    void receive(const rt::String& text);

    rt::String _host;
    std::uint32_t _port;
    rt::String _loginString;
    PacketHandler _packetHandler;
    bool flag = true;
    bool _hadMessage = false;  // a message of this connection has arrived
    bool _wasConnected = false;
    unsigned _chatTimeOutId = 0;
    unsigned _timeOutId = 0;
    double _connectedTime;
    double _closeTime;
    std::unique_ptr<JsonMessageSplitter> _splitter;
};

}  // namespace game::net
