/*
 * Keeps the tick registered at most once: _ticking lets a fresh record during a countdown return
 * its left_time without adding the tick again.
 */
#include "game/module/governor/CoolDownTicks.h"

#include "game/vo/main/CoolDownSimpleVO.h"

namespace game::module::governor {

std::int32_t CoolDownTicks::follow(const rt::Ref<vo::main::CoolDownSimpleVO>& record) {
    if (!record || record->left_time < 1) {
        if (_ticking) _stop();
        _ticking = false;
        return 0;
    }
    if (!_ticking) _start();
    _ticking = true;
    return record->left_time;
}

}  // namespace game::module::governor
