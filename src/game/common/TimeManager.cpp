#include "game/common/TimeManager.h"

#include <cmath>

#include "rt/Date.h"
#include "rt/Error.h"
#include "rt/Singletons.h"
#include "rt/Timing.h"

namespace game::common {

struct TimeManager::TimeManagerEnforcer {};

RT_DEFINE_CLASS(TimeManager, "game.common.TimeManager") { c.implements<interfaces::ITimeManager>(); }

rt::Ref<TimeManager> TimeManager::getInstance() {
    return rt::Singletons::instance<TimeManager>([] {
        TimeManagerEnforcer token;
        return rt::make<TimeManager>(&token);
    });
}

TimeManager::TimeManager(const TimeManagerEnforcer* token) : _lastTime(NAN), _serverTime(NAN) {
    if (!token) throw rt::Error(u"单例，请使用getInstance()获取实例");
    _lastTime = rt::getTimer();
    _serverTime = rt::Date().getTime();
}

double TimeManager::time() const { return rt::getTimer() - _lastTime + _serverTime; }

void TimeManager::setTime(double v) {
    _serverTime = v;
    _lastTime = rt::getTimer();
}

}  // namespace game::common
