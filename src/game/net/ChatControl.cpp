/*
 * Owns the current chat socket and stands between it and the rest of the program. Outgoing
 * messages are packed into an object and handed to the socket's sendData; incoming ones come back
 * through packetHandler and go to the handler found in HandlerRegister. connChat has to run first,
 * because the sending methods do nothing while _chat is null. A retry calls connChat again, so
 * sockets come and go while this object and its attempt count stay.
 */
#include "game/net/ChatControl.h"

#include "game/common/AppConfig.h"
#include "game/common/Config.h"
#include "game/components/Alert.h"
#include "game/model/MainModelLocator.h"
#include "game/net/GameSocket.h"
#include "game/net/HandlerRegister.h"
#include "game/net/OpCode.h"
#include "game/net/SocketResponseData.h"
#include "game/utils/Log.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/DynObject.h"

namespace game::net {

using utils::Log;

RT_DEFINE_CLASS(ChatControl, "game.net.ChatControl") {}

namespace {

constexpr std::uint32_t CHANNEL_WORLD = 1;
constexpr std::uint32_t CHANNEL_GUILD = 2;
// The separator of the title id and, in the app build, the emoticon code of the prefix.
constexpr const char16_t* SYSTEM_SPLIT = u"|";
constexpr const char16_t* EMOTICON_CODE = u"/:";

}  // namespace

ChatControl::ChatControl(Token) {
    _main = model::MainModelLocator::getInstance()->main;
    init();
}

ChatControl::~ChatControl() {
    // The socket's handler captures this as a raw pointer. dispose clears that handler, so a
    // socket still referenced elsewhere can't call into a destroyed control.
    if (_chat) _chat->dispose();
}

void ChatControl::connChat() {
    auto config = common::Config::getInstance();
    if (_chat) {
        _chat->dispose();  // its late events must not run the reconnect rules again
        _chat.reset();
    }
    _chat = rt::make<GameSocket>(config->chatServerAddr, config->chatServerPort, config->chatServerKey,
                                 [this](const rt::Ref<SocketResponseData>& data) { packetHandler(data); });
    Log::print(this, u"聊天登录", rt::String(u"chatServerAddr:") + config->chatServerAddr,
               rt::String(u"chatServerPort:") + rt::numberToString(config->chatServerPort),
               config->chatServerKey.isEmpty() ? u"chatServerKey:" : u"chatServerKey:******");
    // Run on every connect, so a chat window built since the last one is picked up, and before
    // connecting, so the handler is in place when the first message arrives.
    HandlerRegister::Init();
    _chat->connectServer();
}

bool ChatControl::connected() const { return _chat && _chat->connected(); }

void ChatControl::sendMsg(const rt::String& msg, std::uint32_t sendChannelId) {
    rt::String body = msg;
    if (sendChannelId == CHANNEL_WORLD || sendChannelId == CHANNEL_GUILD) {
        // The title id is read at each send, with 0 while there is no role. For tag_id 7 the text
        // "hi" goes out as "7|hi", in the app build as "7|/:99|hi".
        const std::uint32_t tagId = _main && _main->role() ? _main->role()->tag_id : 0;
        rt::String prefix = rt::numberToString(tagId) + SYSTEM_SPLIT;
        if (common::AppConfig::isApp()) prefix += rt::String(EMOTICON_CODE) + u"99" + SYSTEM_SPLIT;
        body = prefix + rt::toString(rt::Value(msg));
    }
    auto data = rt::make<rt::DynObject>();
    data->set(u"type", sendChannelId);
    data->set(u"body", body);
    if (_chat) _chat->sendData(rt::Value(data));
}

void ChatControl::sendPrivateMsg(const rt::String& msg, const rt::String& toName, std::uint32_t sendChannelId) {
    auto data = rt::make<rt::DynObject>();
    data->set(u"type", sendChannelId);
    data->set(u"body", msg);
    data->set(u"to", toName);
    if (_chat) _chat->sendData(rt::Value(data));
}

void ChatControl::sendCode(const rt::Value& obj) {
    // A value that is not a string is ignored here, although GameSocket::sendCode would convert it
    // to text.
    if (_chat && obj.isString()) _chat->sendCode(obj);
}

void ChatControl::setWriteUTFBytes(const rt::String& obj) {
    if (_chat) _chat->setWriteUTFBytes(obj);
}

void ChatControl::addSocketChatInfo(const rt::String& type, const rt::String& param, const rt::String& category) {
    if (_chat) _chat->addSocketChatInfo(type, param, category);
}

void ChatControl::packetHandler(const rt::Ref<SocketResponseData>& data) {
    // The kind and the length only: no chat line, private or not, goes into the log whole.
    Log::print(this, rt::String(u"chat message type ") + rt::numberToString(data->type) + u", body length " +
                         rt::numberToString(static_cast<double>(data->body.length())));
    // The lookup key is fixed and data->type is not consulted, so one handler receives all message
    // types. The alert below appears only while nothing is registered for chat.
    if (auto handler = HandlerRegister::GetHandler(OpCode::Chat_Message)) {
        handler(data);
        return;
    }
    components::Alert::show(rt::String(u"opcode 未实现 ") + data->sid, std::nullopt, nullptr, true, 0, u"alert3");
}

}  // namespace game::net
