/*
 * Runs one chat connection from connect to loss. onConnect sends the login text, onData cuts the
 * stream into messages that receive decodes and hands on, and the close and error handlers choose
 * between a retry, an alert and a status line. A retry does not reopen this object: it goes
 * through ChatControl::connChat, which disposes this socket and builds another, so the attempt
 * count is kept in ChatControl. After dispose the empty packet handler also keeps the silence
 * probe from being armed again.
 */
#include "game/net/GameSocket.h"

#include <cmath>
#include <exception>
#include <limits>

#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/Alert.h"
#include "game/module/gameUI/chatnew/ChatManager.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/module/monitor/MonitorManager.h"
#include "game/net/ChatControl.h"
#include "game/net/JsonMessageSplitter.h"
#include "game/net/SocketResponseData.h"
#include "game/ui/Layout.h"
#include "game/utils/GoogleManager.h"
#include "game/utils/Log.h"
#include "game/utils/MyJson.h"
#include "game/utils/ServerTimeManager.h"
#include "game/utils/StringUtil.h"
#include "game/vo/monitor/MonitorSocketVO.h"
#include "rt/ByteArray.h"
#include "rt/DynObject.h"
#include "rt/ErrorEvent.h"
#include "rt/IOErrorEvent.h"
#include "rt/ProgressEvent.h"
#include "rt/SecurityErrorEvent.h"
#include "rt/Timing.h"

namespace game::net {

using module::gameUI::chatnew::ChatManager;
using utils::Log;

RT_DEFINE_CLASS(GameSocket, "game.net.GameSocket") {}

namespace {

// Marks a connect or close time that has not been recorded yet; an ordered comparison with it is
// false.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr const char16_t* SYSTEM_FILTER = u"SYSTEM";

double serverTime() {
    return utils::ServerTimeManager::getInstance()->serverTime();
}

// A status line of the chat window on the all channel (nothing while there is no window).
void showStatus(const rt::String& body, bool mine) {
    if (!module::gameUI::chatnew::ChatNew::exists()) return;
    auto line = rt::make<rt::DynObject>();
    line->set(u"type", ChatManager::CHANNEL_ALL);
    line->set(u"body", body);
    line->set(u"mine", mine);
    line->set(u"name", rt::Value());
    line->set(u"to", rt::Value());
    line->set(u"sid", rt::Value());
    module::gameUI::chatnew::ChatNew::getInstance()->ShowMsg(rt::Value(line));
}

void refusedAlert() {
    components::Alert::show(common::lang(u"200818"), std::nullopt, nullptr, true, 0, u"alert3");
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

// The timer callbacks hold a raw this, so no timer may outlive the socket.
GameSocket::~GameSocket() { cancelTimers(); }

std::int32_t GameSocket::timeOutCount() {
    return static_cast<std::int32_t>(
        ui::Layout::of(common::Constants::UIC_GAME_UI(), u"chatNew").entry(u"config").integer(u"timeOutCount"));
}

void GameSocket::cancelTimers() {
    if (_chatTimeOutId) rt::clearTimeout(_chatTimeOutId);
    if (_timeOutId) rt::clearTimeout(_timeOutId);
    _chatTimeOutId = 0;
    _timeOutId = 0;
}

void GameSocket::armProbe() {
    if (_chatTimeOutId) rt::clearTimeout(_chatTimeOutId);
    _chatTimeOutId = rt::setTimeout(
        [this] {
            // The id is cleared before onSilence runs, because the write made there arms a new
            // probe; clearing it afterwards would lose the new timer's id.
            _chatTimeOutId = 0;
            onSilence();
        },
        ChatManager::CHAT_SEND_TIME);
}

void GameSocket::onSilence() {
    auto control = ChatControl::getInstance();
    // A socket the control has already replaced stays quiet. Returning here leaves no probe
    // pending; the next message or write arms one again.
    if (control->connectCount() >= timeOutCount() || control->chat().get() != this || !connected()) return;
    setWriteUTFBytes(ChatManager::CHAT_NO_BACK_STRING);  // re-arms the probe
    addSocketChatInfo(u"special_code", ChatManager::CHAT_NO_BACK_STRING, REQUEST);
}

// The listeners are removed before close, so closing can't reach onClose, which would count an
// attempt and start another connection. With the handler empty, neither a write nor pushReceive
// arms the probe afterwards.
void GameSocket::dispose() {
    cancelTimers();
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
    // A half-received message must not be joined to the first bytes of the new connection.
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
    // Every write stops the pending probe; once the server has spoken the silence is measured
    // from this write, so a connection that died while the player talks is still noticed.
    if (_chatTimeOutId) {
        rt::clearTimeout(_chatTimeOutId);
        _chatTimeOutId = 0;
    }
    if (_hadMessage && _packetHandler) armProbe();
    try {
        writeUTFBytes(value);
        flush();
    } catch (const std::exception&) {
        // Goes from true to false once, so a dead connection with many writes gives one report per
        // socket. The exception ends here, and callers get no sign that the text was lost.
        if (flag) {
            flag = false;
            // The text is not reported: it may be the key or a private line.
            Log::print(this, u"chat", u"writeUTFBytes failed");
            utils::GoogleManager::getInstance()->sendErrorFunction(u"chat", u"writeUTFBytes", u"");
        }
    }
}

void GameSocket::onConnect(rt::Event&) {
    Log::print(this, u"connected");
    _wasConnected = true;
    if (_timeOutId) rt::clearTimeout(_timeOutId);
    _timeOutId = 0;
    // _hadMessage is still false on a new socket, so this write does not arm the probe.
    setWriteUTFBytes(_loginString);
    // The type "connected" also makes addSocketChatInfo store the connect time, which
    // lostConnection needs later.
    addSocketChatInfo(u"connected", common::lang(u"030133"), RESPONSE);
}

void GameSocket::onClose(rt::Event& e) { lostConnection(e.type()); }

void GameSocket::lostConnection(const rt::String& type) {
    const auto keep = self<GameSocket>();  // a reconnection drops this socket from the control
    if (_chatTimeOutId) rt::clearTimeout(_chatTimeOutId);
    _chatTimeOutId = 0;
    if (common::AppConfig::isApp()) {
        showStatus(common::AppManager::getInstance()->getConnectString(), false);
        return;
    }
    // Has to come before the refusal check: for a close, this call stores _closeTime.
    addSocketChatInfo(type, common::lang(u"030132"), RESPONSE);
    auto control = ChatControl::getInstance();
    if (control->chat().get() != this) return;  // replaced meanwhile
    // Connected at 5000 and closed at 5200 gives 200, which counts as a refusal if it is below
    // CHAT_OUT_TIME. If either time is still NaN, the test fails and the ordinary counting below
    // applies.
    if (!std::isnan(_connectedTime) && std::abs(_connectedTime - _closeTime) < ChatManager::CHAT_OUT_TIME) {
        // With a limit of 10 or less this also stops later retries and the silence probe, since
        // both need a count below the limit.
        control->connectCount(10);
        refusedAlert();
        return;
    }
    if (control->connected()) return;
    const std::int32_t limit = timeOutCount();
    const std::int32_t count = control->connectCount();
    if (count >= limit) return;
    control->connectCount(count + 1);
    // With a limit of 3, counts 0 and 1 become 1 and 2 and reconnect, and count 2 becomes 3 and
    // shows the alert. At 3 the method has already returned above, so the alert is not repeated.
    if (count + 1 < limit) reconnect(count + 1);
    else refusedAlert();
}

// Callers hold a reference to this socket across the call, because connChat releases the one in
// the control while this method is still running.
void GameSocket::reconnect(std::int32_t n) {
    const rt::String text = utils::StringUtil::substitute(common::lang(u"200872"), static_cast<double>(n));
    showStatus(text, true);
    auto control = ChatControl::getInstance();
    control->connChat();  // disposes this socket
    // Goes through the control so that the new socket makes the record; this one is already
    // disposed.
    control->addSocketChatInfo(u"connecting", text, REQUEST);
}

void GameSocket::onIOError(rt::Event& e) {
    auto* err = dynamic_cast<rt::ErrorEvent*>(&e);
    const rt::String text = err ? err->text : rt::String(u"");
    // On this runtime a refused or timed-out connect is an I/O error: before the connection came
    // up it is a failed attempt; after, the connection is lost.
    if (_wasConnected) {
        addSocketChatInfo(e.type(), text, RESPONSE);
        // The close type is passed instead of the error's own, so that lostConnection stores a
        // close time for its refusal check.
        lostConnection(rt::Event::CLOSE);
        return;
    }
    addSocketChatInfo(e.type(), text, RESPONSE);
    failedToConnect();
}

void GameSocket::onSecurityError(rt::Event& e) {
    auto* err = dynamic_cast<rt::ErrorEvent*>(&e);
    addSocketChatInfo(e.type(), err ? err->text : rt::String(u""), RESPONSE);
    failedToConnect();
}

void GameSocket::failedToConnect() {
    auto control = ChatControl::getInstance();
    // Counted at the moment of failure and not in the timer, so connectChat compares a count that
    // already includes this attempt.
    control->connectCount(control->connectCount() + 1);
    if (_timeOutId) rt::clearTimeout(_timeOutId);
    _timeOutId = rt::setTimeout(
        [this] {
            _timeOutId = 0;
            connectChat();
        },
        ChatManager::CHAT_CONNECT_TIME);
}

void GameSocket::connectChat() {
    if (common::AppConfig::isApp()) return;
    const auto keep = self<GameSocket>();
    auto control = ChatControl::getInstance();
    const std::int32_t limit = timeOutCount();
    const std::int32_t count = control->connectCount();
    // With a limit of 3, the first failure leaves count 1 and reconnects showing attempt 2, the
    // second leaves 2 and shows attempt 3, and the third leaves 3 and ends in the alert. A count
    // above the limit does nothing.
    if (count < limit) {
        if (control->connected()) return;
        reconnect(count + 1);
    } else if (count == limit) {
        refusedAlert();
        utils::GoogleManager::getInstance()->chatConnectNetError();
    }
}

void GameSocket::onData(rt::Event&) {
    rt::ByteArray bytes;
    readBytes(bytes);
    // The bytes read may hold part of a message or several. push returns the messages completed so
    // far and keeps the remainder for the next data event.
    for (const std::string& message : _splitter->push(bytes.view())) {
        // The codes are replaced before the JSON is parsed: "a%3Db%26c" becomes "a=b&c".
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
    if (!_hadMessage) {
        // The server has answered: this connection counts as made.
        _hadMessage = true;
        // A disposed socket has no handler and must not reset the count that now belongs to its
        // successor.
        if (_packetHandler) ChatControl::getInstance()->connectCount(0);
    }
    // The search runs over the whole raw text and not over one field, so the word anywhere in the
    // message makes it a monitor record.
    if (text.contains(SYSTEM_FILTER)) {
        auto record = rt::make<vo::monitor::MonitorSocketVO>();
        record->responeDateTime = serverTime();
        record->respone = text;
        record->body(data->body);
        module::monitor::MonitorManager::getInstance()->addSocketReceive(record);
    }
    if (_packetHandler) {
        // Armed before the handler runs, so the silence is watched even if the handler throws. A
        // write made by the handler restarts the time.
        armProbe();
        _packetHandler(data);
    }
}

// The category decides which side of the record gets the text and the time; with any other
// category only the type is filled in.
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
    // These two types double as the clock of the connection: lostConnection takes the difference
    // of the stored times to recognise a refusal.
    if (type == u"connected") _connectedTime = serverTime();
    else if (type == u"close") _closeTime = serverTime();
    module::monitor::MonitorManager::getInstance()->addSocketError(record);
}

}  // namespace game::net
