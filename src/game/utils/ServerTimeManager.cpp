/*
 * Corrects the clock from server replies and runs two listeners on the shared timer. A tick goes
 * through onTimer and check to sendCheck, whose reply ends in result; fixTime feeds times from
 * other replies into the same result, so both kinds of correction follow one calculation. The
 * rotation listener reads the corrected clock to choose its moment.
 */
#include "game/utils/ServerTimeManager.h"

#include <cmath>

#include "com/norrik/utils/MyRandom.h"
#include "game/common/ServiceList.h"
#include "game/net/Service.h"
#include "game/utils/GoogleManager.h"
#include "game/utils/MyTimerManager.h"
#include "rt/Date.h"
#include "rt/DynObject.h"
#include "rt/TimerEvent.h"
#include "rt/Weakly.h"

namespace game::utils {

RT_DEFINE_CLASS(ServerTimeManager, "game.utils.ServerTimeManager") {
    c.var(u"gap", &ServerTimeManager::gap);
}

using common::ServiceList;

namespace {

// A background request: alerts off, an empty parameter object, the channel's pending request
// closed first.
void sendSilently(const ServiceList::Record& record, net::ResultFun onReply) {
    net::Service::getInstance(record.channelText())->close();
    net::Service::request(record, rt::Value(rt::make<rt::DynObject>()), std::move(onReply), {.isAlertError = false});
}

}  // namespace

ServerTimeManager::ServerTimeManager(Token) {}

ServerTimeManager::~ServerTimeManager() {
    // Locking the weak pointer reaches the timer only if it still exists, so destruction neither
    // prolongs its life nor asks getInstance for one.
    if (auto timers = _timers.lock()) {
        timers->removeEventListenerByKey(CHECK_KEY, rt::TimerEvent::TIMER, this, &ServerTimeManager::onTimer);
        timers->removeEventListenerByKey(ROTATION_KEY, rt::TimerEvent::TIMER, this, &ServerTimeManager::onRotationTimer);
    }
}

template <class H>
void ServerTimeManager::listen(const char16_t* key, H handler) {
    // The timer is remembered before the key test, so the destructor can find it even when nothing
    // is added here.
    const auto& timers = MyTimerManager::getInstance();
    _timers = timers.shared();
    if (!timers->hasEventListenerByKey(key)) timers->addEventListenerByKey(key, rt::TimerEvent::TIMER, this, handler);
}

rt::String ServerTimeManager::timeZone() const {
    // The hours as MyString.addZero with width 2 writes them (also for the lowest int).
    const double hours = std::fabs(static_cast<double>(_serverZone));
    rt::String digits = rt::numberToString(hours);
    if (digits.length() < 2) digits = rt::String(u"0") + digits;
    return rt::String(u"(") + (_serverZone < 0 ? u"-" : u"+") + digits + u":00)";
}

double ServerTimeManager::serverTime() const { return rt::Date::now() - gap; }

void ServerTimeManager::start(std::function<void()> firstFun) {
    // Stored before check, because the reply to the request sent there is what runs it.
    _firstFun = std::move(firstFun);
    check();
    listen(CHECK_KEY, &ServerTimeManager::onTimer);
}

void ServerTimeManager::startRotation() { listen(ROTATION_KEY, &ServerTimeManager::onRotationTimer); }

void ServerTimeManager::fixTime(double serverTime, const rt::Ref<rt::Date>& requestDate) {
    if (!requestDate) return;
    // The object carries no "timezone", so result keeps the server zone already known.
    auto data = rt::make<rt::DynObject>();
    data->set(u"time", serverTime);
    data->set(u"requestDate", rt::Value(requestDate));
    result(true, data, requestDate);
}

void ServerTimeManager::onTimer(rt::Event&) { check(); }

void ServerTimeManager::check() {
    // Testing before counting makes the very first tick send; the next sends come at counts 600
    // and 1200.
    if (_times % check_seconds == 0) sendCheck();
    ++_times;
}

void ServerTimeManager::sendCheck() {
    // The reply is corrected against the date of its own request, even when another reply's
    // fixTime has moved _requestDate meanwhile.
    auto sentAt = rt::make<rt::Date>();
    _requestDate = sentAt;
    sendSilently(ServiceList::LOGIN_TIME,
                 rt::weakly(this, [this, sentAt](bool isSuccess, const rt::Ref<rt::DynObject>& data, const rt::String&) {
                     result(isSuccess, data, sentAt);
                 }));
}

void ServerTimeManager::result(bool isSuccess, const rt::Ref<rt::DynObject>& data,
                               const rt::Ref<rt::Date>& requestDate) {
    if (!data) return;
    if (requestDate) _requestDate = requestDate;
    // The zone is read before the success test, so even a failed reply with data can update it,
    // and before the gap, which is calculated from it.
    const rt::Value zone = data->get(u"timezone");
    if (!zone.isNullish()) _serverZone = rt::toInt32(zone);
    if (!isSuccess || !_requestDate) return;
    const double time = rt::toNumber(data->get(u"time"));
    if (!std::isfinite(time)) return;

    const rt::Ref<rt::Date>& sent = requestDate ? requestDate : _requestDate;
    // The device zone of the request date: a change of daylight-saving time shows at the next
    // correction.
    _zoneGap = ((sent->getTimezoneOffset() / -60) - _serverZone) * 60 * 60 * 1000;
    // With the device at UTC+1 and the server at +8, _zoneGap is -25 200 000. A request sent at 1
    // 000 000 and answered with 999 000 gives a gap of -25 199 000, so serverTime() runs 6 h 59
    // min 59 s ahead of the device.
    gap = sent->getTime() - time + _zoneGap;
    const double now = rt::Date::now();
    GoogleManager::getInstance()->addCheckTimeData(now - sent->getTime(), now);
    if (_isInit) {
        _isInit = false;
        // The continuation is moved out and the member cleared before the call, so a start made
        // from inside it can store a new one without destroying the function that is running.
        std::function<void()> firstFun = std::move(_firstFun);
        _firstFun = nullptr;
        if (firstFun) firstFun();
    }
}

void ServerTimeManager::onRotationTimer(rt::Event&) {
    using com::norrik::utils::MyRandom;
    const rt::Date d(serverTime());
    const int minutes = d.getMinutes();
    // A pair of -1 means that no moment is drawn. Waiting until past minute 5 puts the moment in
    // the next hour: drawn at 14:06 as 3:27, it fires at 15:03:27, and the next draw follows at
    // 15:06.
    if (_rMinutes == -1 && _rSeconds == -1 && minutes > 5) {
        _rMinutes = static_cast<std::int32_t>(std::floor(MyRandom::randBetween(3, 5)));
        _rSeconds = static_cast<std::int32_t>(std::floor(MyRandom::randBetween(0, 59)));
    }
    if (minutes == _rMinutes && d.getSeconds() == _rSeconds) {
        _rMinutes = -1;
        _rSeconds = -1;
        sendSilently(ServiceList::GET_CD_LIST, nullptr);
    }
}

}  // namespace game::utils
