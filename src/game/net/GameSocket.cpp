#include "game/net/GameSocket.h"

#include <exception>
#include <limits>

#include "game/common/Lang.h"
#include "game/module/monitor/MonitorManager.h"
#include "game/net/ChatControl.h"
#include "game/net/JsonMessageSplitter.h"
#include "game/net/SocketResponseData.h"
#include "game/utils/Log.h"
#include "game/utils/MyJson.h"
#include "game/utils/ServerTimeManager.h"
#include "game/vo/monitor/MonitorSocketVO.h"
#include "rt/ByteArray.h"
#include "rt/DynObject.h"
#include "rt/ErrorEvent.h"
#include "rt/IOErrorEvent.h"
#include "rt/ProgressEvent.h"
#include "rt/SecurityErrorEvent.h"

namespace game::net {

using utils::Log;

RT_DEFINE_CLASS(GameSocket, "game.net.GameSocket") {}

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr const char16_t* SYSTEM_FILTER = u"SYSTEM";

double serverTime() {
    return utils::ServerTimeManager::getInstance()->serverTime();
}

}  // namespace

GameSocket::GameSocket(const rt::String& host, std::uint32_t port, const rt::String& loginStr,
                       PacketHandler packetHandler)
    : _host(host),
      _port(port),
      _loginString(loginStr),
      _packetHandler(std::move(packetHandler)),
      _connectedTime(kNaN),
      _closeTime(kNaN),
      _splitter(std::make_unique<JsonMessageSplitter>()) {
    on(rt::Event::CONNECT, this, &GameSocket::onConnect);
    on(rt::Event::CLOSE, this, &GameSocket::onClose);
    on(rt::IOErrorEvent::IO_ERROR, this, &GameSocket::onIOError);
    on(rt::SecurityErrorEvent::SECURITY_ERROR, this, &GameSocket::onSecurityError);
    on(rt::ProgressEvent::SOCKET_DATA, this, &GameSocket::onData);
}

GameSocket::~GameSocket() = default;

void GameSocket::dispose() {
    off(rt::Event::CONNECT, this, &GameSocket::onConnect);
    off(rt::Event::CLOSE, this, &GameSocket::onClose);
    off(rt::IOErrorEvent::IO_ERROR, this, &GameSocket::onIOError);
    off(rt::SecurityErrorEvent::SECURITY_ERROR, this, &GameSocket::onSecurityError);
    off(rt::ProgressEvent::SOCKET_DATA, this, &GameSocket::onData);
    _packetHandler = nullptr;
    close();
}

void GameSocket::connectServer() {
    Log::print(this, u"connecting!");
    _splitter->reset();
    connect(_host, static_cast<int>(_port));
}

void GameSocket::sendData(const rt::Value& data) { setWriteUTFBytes(utils::MyJson::stringify(data)); }

void GameSocket::sendCode(const rt::Value& data) {
    const rt::String text = rt::toString(data);
    if (text.isEmpty()) return;
    setWriteUTFBytes(text);
}

void GameSocket::setWriteUTFBytes(const rt::String& value) {
    try {
        writeUTFBytes(value);
        flush();
    } catch (const std::exception& e) {
        if (flag) {
            flag = false;
            Log::print(this, u"chat", u"writeUTFBytes", e);
        }
    }
}

void GameSocket::onConnect(rt::Event&) {
    Log::print(this, u"connected");
    ChatControl::getInstance()->connectCount(0);
    setWriteUTFBytes(_loginString);
    addSocketChatInfo(u"connected", common::lang(u"030133"), RESPONSE);
}

void GameSocket::onClose(rt::Event& e) { addSocketChatInfo(e.type(), common::lang(u"030132"), RESPONSE); }

void GameSocket::onIOError(rt::Event& e) {
    auto* err = dynamic_cast<rt::ErrorEvent*>(&e);
    addSocketChatInfo(e.type(), err ? err->text : rt::String(u""), RESPONSE);
}

void GameSocket::onSecurityError(rt::Event& e) {
    auto control = ChatControl::getInstance();
    control->connectCount(control->connectCount() + 1);
    auto* err = dynamic_cast<rt::ErrorEvent*>(&e);
    addSocketChatInfo(e.type(), err ? err->text : rt::String(u""), RESPONSE);
}

void GameSocket::onData(rt::Event&) {
    rt::ByteArray bytes;
    readBytes(bytes);
    for (const std::string& message : _splitter->push(bytes.view())) {
        rt::String text = rt::String::fromUtf8(message)
                              .replaceAll(SPECIAL_STRING_A, SPECIAL_STRING_A_TRANSFER)
                              .replaceAll(SPECIAL_STRING_B, SPECIAL_STRING_B_TRANSFER)
                              .replaceAll(SPECIAL_STRING_C, SPECIAL_STRING_C_TRANSFER);
        receive(text);
    }
}

void GameSocket::pushReceive(const rt::String& str) { receive(str); }

void GameSocket::receive(const rt::String& text) {
    rt::Value decoded;
    try {
        decoded = utils::MyJson::parse(text);
    } catch (const std::exception&) {
        Log::print(this, u"chat message is not JSON; dropped");
        return;
    }
    if (!decoded.is<rt::DynObject>()) {
        Log::print(this, u"chat message is not an object; dropped");
        return;
    }
    auto data = SocketResponseData::getInstanceByObject(decoded);
    if (text.contains(SYSTEM_FILTER)) {
        auto record = rt::make<vo::monitor::MonitorSocketVO>();
        record->responeDateTime = serverTime();
        record->respone = text;
        record->body(data->body);
        module::monitor::MonitorManager::getInstance()->addSocketReceive(record);
    }
    if (_packetHandler) _packetHandler(data);
}

void GameSocket::addSocketChatInfo(const rt::String& type, const rt::String& param, const rt::String& category) {
    auto record = rt::make<vo::monitor::MonitorSocketVO>();
    record->type = type;
    if (category == REQUEST) {
        record->request = param;
        record->param = param;
        record->requestDateTime = serverTime();
    } else if (category == RESPONSE) {
        record->respone = param;
        record->param = param;
        record->responeDateTime = serverTime();
    }
    if (type == u"connected") _connectedTime = serverTime();
    else if (type == u"close") _closeTime = serverTime();
    module::monitor::MonitorManager::getInstance()->addSocketError(record);
}

}  // namespace game::net
