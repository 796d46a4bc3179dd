/*
 * Chooses the clock anew on each call, so a later Common::time() takes over immediately.
 */
#include "game/common/ClientClock.h"

#include "game/common/Common.h"
#include "game/common/TimeManager.h"

namespace game::common {

double clientClock() {
    if (auto& t = Common::time()) return t->time();
    return TimeManager::getInstance()->time();
}

}  // namespace game::common
