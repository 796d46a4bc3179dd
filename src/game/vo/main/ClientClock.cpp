/*
 * Looks up the time manager on every call, so one set later takes effect.
 */
#include "game/vo/main/ClientClock.h"

#include "game/common/Common.h"
#include "game/common/interfaces/ITimeManager.h"
#include "rt/Date.h"

namespace game::vo::main {

double ClientClock::now() {
    if (auto& t = common::Common::time()) return t->time();
    return rt::Date::now();
}

}  // namespace game::vo::main
