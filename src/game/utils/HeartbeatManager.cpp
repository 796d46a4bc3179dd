/*
 * Counts ticks of the shared timer and, at each multiple of the configured interval, closes the
 * channel's service, sends the keep-alive request and reports a heartbeat. start keeps a weak
 * reference to the timer manager, and stop, which the destructor also runs, uses it to take the
 * listener off.
 */
#include "game/utils/HeartbeatManager.h"

#include "game/common/Config.h"
#include "game/common/ServiceList.h"
#include "game/net/Service.h"
#include "game/utils/GoogleAnalyticsManager.h"
#include "game/utils/MyTimerManager.h"
#include "rt/DynObject.h"
#include "rt/TimerEvent.h"

namespace game::utils {

RT_DEFINE_CLASS(HeartbeatManager, "game.utils.HeartbeatManager") {}

using common::ServiceList;

HeartbeatManager::HeartbeatManager(Token) {}

HeartbeatManager::~HeartbeatManager() { stop(); }

void HeartbeatManager::start() {
    const auto& timers = MyTimerManager::getInstance();
    _timers = timers.shared();
    if (!timers->hasEventListenerByKey(KEY))
        timers->addEventListenerByKey(KEY, rt::TimerEvent::TIMER, this, &HeartbeatManager::onTimer);
}

void HeartbeatManager::stop() {
    // lock gives null when start never ran or the timer manager is gone, and then there is no
    // listener to remove.
    if (auto timers = _timers.lock())
        timers->removeEventListenerByKey(KEY, rt::TimerEvent::TIMER, this, &HeartbeatManager::onTimer);
}

void HeartbeatManager::onTimer(rt::Event&) {
    const std::uint32_t seconds = common::Config::getInstance()->keep_alive_seconds;
    if (seconds == 0) {
        stop();
        return;
    }
    ++_times;
    // With an interval of 30, ticks 30, 60 and 90 get past this line. The zero test has to come
    // first, since a remainder by zero is undefined.
    if (_times % seconds != 0) return;
    const ServiceList::Record& record = ServiceList::LOGIN_KEEP_ALIVE;
    net::Service::getInstance(record.channelText())->close();
    net::Service::request(record, rt::Value(rt::make<rt::DynObject>()), nullptr, {.isAlertError = false});
    GoogleAnalyticsManager::getInstance()->heartbeat();
}

}  // namespace game::utils
