/*
 * Extrapolates a base epoch time by the milliseconds counted since it was taken.
 */
#include "game/common/TimeManager.h"

#include <cmath>

#include "rt/Date.h"
#include "rt/Timing.h"

namespace game::common {

RT_DEFINE_CLASS(TimeManager, "game.common.TimeManager") { c.implements<interfaces::ITimeManager>(); }

TimeManager::TimeManager(Token) : _lastTime(NAN), _serverTime(NAN) {
    _lastTime = rt::getTimer();
    _serverTime = rt::Date().getTime();
}

double TimeManager::time() const { return rt::getTimer() - _lastTime + _serverTime; }

// Base and counter mark move together: 500 ms later, time() gives v + 500.
void TimeManager::setTime(double v) {
    _serverTime = v;
    _lastTime = rt::getTimer();
}

}  // namespace game::common
