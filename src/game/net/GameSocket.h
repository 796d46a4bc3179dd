#pragma once
// The chat connection: a TCP socket to the chat server that writes the login key first once
// connected, writes chat messages as JSON text and control texts unchanged (UTF-8, no framing),
// cuts the received bytes into whole JSON messages, and hands each decoded message to its
// packet handler. Connection events and received system notices are recorded in the request
// monitor. It never reconnects by itself; the chat control builds a new one for that.
#include <cstdint>
#include <functional>
#include <memory>

#include "rt/Socket.h"

namespace rt {
class Event;
}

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

private:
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
    double _connectedTime;
    double _closeTime;
    std::unique_ptr<JsonMessageSplitter> _splitter;
};

}  // namespace game::net
