#pragma once
// The one way into the chat connection: connects the chat socket with the host, port and key
// of the login information, sends chat messages and control texts, hands every received
// message to the registered chat handler, and holds the attempt counter of the socket's
// reconnect logic.
#include <cstdint>

#include "game/vo/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::net {

class GameSocket;
class SocketResponseData;

class ChatControl : public rt::Object, public rt::Singleton<ChatControl> {
    RT_CLASS(ChatControl, rt::Object)
public:
    explicit ChatControl(Token);
    ~ChatControl() override;

    // Builds a new chat socket from Config's chatServerAddr, chatServerPort and chatServerKey
    // and connects it. A socket held before is closed and detached first, so it raises no more
    // events. The key is never written to the log.
    void connChat();
    // A channel message; world (1) and guild (2) bodies begin with the role's title id and
    // "|" (in the app build followed by "/:99|").
    void sendMsg(const rt::String& msg, std::uint32_t sendChannelId = 1);
    // A private message to toName; no prefix.
    void sendPrivateMsg(const rt::String& msg, const rt::String& toName, std::uint32_t sendChannelId = 1);
    // A control text ("00:" and a value), written unchanged.
    void sendCode(const rt::Value& obj);
    // Raw UTF-8 text on the connection.
    void setWriteUTFBytes(const rt::String& obj);
    void addSocketChatInfo(const rt::String& type, const rt::String& param, const rt::String& category = u"REQUEST");

    // A socket exists and is connected.
    bool connected() const;
    std::int32_t connectCount() const { return _connectCount; }
    void connectCount(std::int32_t value) { _connectCount = value; }
    // The current socket, or null before the first connChat.
    const rt::Ref<GameSocket>& chat() const { return _chat; }
    const rt::Ref<rt::Object>& alert() const { return _alert; }
    void alert(const rt::Ref<rt::Object>& value) { _alert = value; }

    void init() {}

private:
    void packetHandler(const rt::Ref<SocketResponseData>& data);

    std::int32_t _connectCount = 0;
    rt::Ref<GameSocket> _chat;
    rt::Ref<rt::Object> _alert;
    rt::Ref<vo::main::MainVO> _main;
};

}  // namespace game::net
