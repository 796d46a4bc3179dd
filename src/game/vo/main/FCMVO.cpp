/*
 * Estimates the current play time between server reports. Call setGameTimeUpdate when a record
 * arrives, since getInstanceByObject does not stamp the clock; the stamp is shared by all records.
 */
#include "game/vo/main/FCMVO.h"

#include <cmath>

#include "game/vo/VOUtil.h"
#include "game/vo/main/ClientClock.h"

namespace game::vo::main {

RT_DEFINE_CLASS(FCMVO, "game.vo.main.FCMVO") {
    c.var(u"yield", &FCMVO::yield)
        .var(u"game_time", &FCMVO::game_time)
        .var(u"rest_time", &FCMVO::rest_time)
        .var(u"notify", &FCMVO::notify)
        .var(u"enabled", &FCMVO::enabled)
        .var(u"message", &FCMVO::message)
        .declaredAs(u"Object")
        .constructible();
}

double FCMVO::_updata = 0;

rt::Ref<FCMVO> FCMVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<FCMVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

void FCMVO::setGameTimeUpdate() { _updata = ClientClock::now(); }

// With game_time 600, a stamp of 10000 and a clock of 12900, 2.9 seconds floor to 2 and the result
// is 602. value must not be null.
std::uint32_t FCMVO::getNowGameTime(const rt::Ref<FCMVO>& value) {
    double seconds = std::floor((ClientClock::now() - _updata) / 1000);
    return rt::toUint32(seconds + value->game_time);
}

}  // namespace game::vo::main
