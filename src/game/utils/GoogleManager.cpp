/*
 * Turns game events into page paths and hands them to the analytics tracker, which start must have
 * made first. A report method asks canSend, then passes its segments to send, which puts the
 * server key in front and calls the tracker. Clock checks and caught errors go into two bounded
 * lists before that question is asked, so they are kept even when nothing can be sent. The two
 * text methods at the end print those lists.
 */
#include "game/utils/GoogleManager.h"

#include <exception>

#include "com/norrik/utils/MyDateFormat.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/model/MainModelLocator.h"
#include "game/net/ResultManager.h"
#include "game/utils/Log.h"
#include "game/utils/ServerTimeManager.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/monitor/MonitorNetVO.h"
#include "rt/Base64.h"
#include "rt/Date.h"
#include "rt/Error.h"
#include "rt/Sprite.h"
#include "rt/kit/GATracker.h"

namespace game::utils {

using common::Common;
using common::CommonNew;

RT_DEFINE_CLASS(GoogleManager, "game.utils.GoogleManager") {}

namespace {

rt::String num(double v) { return rt::numberToString(v); }

}  // namespace

GoogleManager::GoogleManager(Token) {}

void GoogleManager::start(const rt::Ref<rt::Sprite>& value, const rt::String&) {
    try {
        // A repeated call leaves the existing tracker in place, so value matters only on the call
        // that makes it.
        if (_tracker || !CommonNew::isGoogle()) return;
        _tracker = rt::make<rt::kit::GATracker>(value, GOOGLE_ID, rt::kit::GATracker::AS3_MODE, false);
    } catch (const std::exception&) {
        // With the tracker null, canSend goes on refusing and the reports do nothing; a later
        // start may try again.
        _tracker = nullptr;
        if (CommonNew::debug()) net::ResultManager::getInstance()->addSingleData(rt::String(u"3@@Google Error"), u"");
    }
}

rt::String GoogleManager::serverTimeString() const {
    return com::norrik::utils::MyDateFormat::getDateStringByTime(
        rt::make<rt::Date>(ServerTimeManager::getInstance()->serverTime()));
}

// Reading the level through the model throws while a link of the chain is missing. Catching that
// here lets a report sent before the role is loaded still go out, with -1 as its last segment.
std::int32_t GoogleManager::roleLevel() const {
    try {
        return static_cast<std::int32_t>(model::MainModelLocator::getInstance()->main->role()->level);
    } catch (const std::exception& e) {
        Log::print(this, u"googlemanager", rt::String::fromUtf8(e.what()));
        return -1;
    }
}

// The uid is read afresh on each call, so reporting begins with the sign-in without any further
// setup.
bool GoogleManager::canSend() const { return _tracker && !Common::uid().isEmpty(); }

// Uses the tracker without a check, so callers must have passed canSend. Segments are joined in
// order as they stand: server key s1 with newbie and 020_StartMovie gives
// /s1/newbie/020_StartMovie.
void GoogleManager::send(const std::vector<rt::String>& segments, bool echo) {
    rt::String path = u"/" + Common::sharedObjectKey();
    for (const auto& s : segments) path += u"/" + s;
    _tracker->trackPageview(path);
    if (echo && CommonNew::debug()) net::ResultManager::getInstance()->addSingleData(u"1@@" + path, u"");
}

// ---- reports ----------------------------------------------------------------------------

void GoogleManager::sendNetError(const rt::String& url, const rt::String& erroryType) {
    if (!canSend()) return;
    send({u"net_error", url + u"_" + erroryType, Common::uid(), serverTimeString(), num(roleLevel())});
}

void GoogleManager::sendTimeOut(const rt::Ref<vo::monitor::MonitorNetVO>& net) {
    if (!canSend() || !net) return;
    const double t = net->netClintTime();
    // The limit itself is not reported: 2000 stays silent, 2001 is sent.
    if (t <= 2000) return;  // an unmeasured (NaN) round trip counts as over
    send({u"timeout", net->action, num(t), num(net->serverRuningTime()), Common::uid(), serverTimeString(),
          num(roleLevel())});
}

void GoogleManager::sendJsonError(const rt::Ref<vo::monitor::MonitorNetVO>& net) {
    if (!canSend() || !net) return;
    // The reply's length, never the body: it may carry whatever the server sent.
    send({u"jsonError", net->action, num(double(net->respone.length())), Common::uid(), serverTimeString(),
          num(roleLevel())});
}

void GoogleManager::sendLoadResError(const rt::String& name) {
    if (!canSend()) return;
    send({u"loadResError", name, serverTimeString(), num(roleLevel())});
}

void GoogleManager::chatConnectNetError() {
    if (!canSend()) return;
    send({u"chatConnectError", Common::uid(), serverTimeString(), num(roleLevel())});
}

void GoogleManager::addCheckTimeData(double gap, double responseDateTime) {
    // Dropping the oldest entry before adding keeps the list at CHECK_MAX: the 21st check pushes
    // out the first.
    if (_checkTimeArray.size() >= CHECK_MAX) _checkTimeArray.pop_front();
    _checkTimeArray.push_back({gap, responseDateTime});
    // The check is already stored at this point; only slow ones are sent, so a gap of 499 is kept
    // but not reported and 500 is both. The negated comparison also holds back a NaN gap.
    if (!canSend() || !(gap >= 500)) return;
    send({u"ping", num(gap), Common::uid(), serverTimeString(), num(roleLevel())});
}

void GoogleManager::sendErrorFunction(const rt::String& module, const rt::String& functionName,
                                      const rt::String& errorString) {
    if (_functionArray.size() >= FUNCTION_MAX) _functionArray.pop_front();
    // The list keeps the error as plain text for the console, while the path below carries it
    // Base64-encoded.
    _functionArray.push_back({module, functionName, errorString});
    if (!canSend()) return;
    send({module, functionName, rt::Base64::encodeText(errorString), Common::uid(), serverTimeString(),
          num(roleLevel())});
}

void GoogleManager::sendNewBieStep(const rt::String& step) {
    if (!canSend()) return;
    const double now = ServerTimeManager::getInstance()->serverTime();
    // Remembers the clock at the start of the movie, which the skip step needs to work out how
    // long it was watched.
    if (step == NEWBIE_START_MOVIE) _startMovieTime = now;
    if (step == NEWBIE_SKIP_MOVIE) {
        // The field changes meaning here, from the start time to the time elapsed: a start at
        // 10000 and a skip at 14500 report 4500. Each skip therefore needs its own start step
        // before it.
        _startMovieTime = now - _startMovieTime;
        send({u"newbie", step, num(_startMovieTime), Common::uid(), serverTimeString(), num(roleLevel())}, true);
        return;
    }
    send({u"newbie", step, Common::uid(), serverTimeString(), num(roleLevel())}, true);
}

void GoogleManager::displayItemToChat(const rt::String& type, const rt::String& id) {
    // An empty type or id would leave an empty segment in the path, so such a call is dropped.
    if (!canSend() || type.isEmpty() || id.isEmpty()) return;
    send({type, id, Common::uid(), num(roleLevel())}, true);
}

void GoogleManager::viewDisplayItemInChat(const rt::String& type, const rt::String& id) {
    if (!canSend() || type.isEmpty() || id.isEmpty()) return;
    send({type, id, Common::uid(), num(roleLevel())}, true);
}

void GoogleManager::navigateSailByType(const rt::String& type) {
    if (!canSend()) return;
    rt::String how;
    if (type == u"1") how = u"navigateSailByLittleMap";
    else if (type == u"2") how = u"navigateSailByBigMap";
    else if (type == u"3") how = u"navigateSailBySuperLink";
    else return;  // no other way of starting a voyage has a path
    send({how, Common::uid(), serverTimeString(), num(roleLevel())}, true);
}

// ---- the lists --------------------------------------------------------------------------

rt::String GoogleManager::getCheckTimeString() const {
    rt::String s = u"客户端与服务器的通讯时间\n（客户端发出不含业务的请求到服务器返回的请求的时间）\n";
    // Entries are added at the back, so the text runs from the oldest check to the newest.
    for (const auto& r : _checkTimeArray)
        s += u"客户端时间:" + rt::Date(r.clientDateTime).toString() + u"__| ping：" + num(r.gap) + u"\n";
    return s;
}

rt::String GoogleManager::getFunctionString() const {
    rt::String s = u"异常行为捕获\n============================";
    for (const auto& r : _functionArray)
        s += u"模块:" + r.module + u"\n方法:" + r.functionName + u"\n错误:\n" + r.errorString +
             u"\n-------------------------------------------------\n\n";
    return s;
}

}  // namespace game::utils
