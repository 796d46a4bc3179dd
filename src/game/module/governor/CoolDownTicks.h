#pragma once
// A governor tab's tick on the shared one-second timer (HarborArenaTab under "Challenge",
// InvestTab under "Invest", PeeragesTab under "peeragesReport"): on while the tab's cool-down
// record has time left, off once a record without time left (or none) comes. The tab counts its
// seconds down in the tick; the tick goes with this member.
//
//   CoolDownTicks _ticks{getProfessionKey(), this, &InvestTab::professionTimer};  // the last member
//   _invesTime = _ticks.follow(record);
#include <cstdint>
#include <functional>

#include "game/utils/MyTimerManager.h"
#include "game/vo/Forward.h"
#include "rt/TimerEvent.h"

namespace game::module::governor {

class CoolDownTicks {
public:
    template <class O, class C>
    CoolDownTicks(const rt::String& key, O* owner, void (C::*tick)(rt::TimerEvent&))
        : _key(key),
          _start([this, owner, tick] { _keys.add(_key, rt::TimerEvent::TIMER, owner, tick); }),
          _stop([this, owner, tick] { _keys.remove(_key, rt::TimerEvent::TIMER, owner, tick); }) {}
    CoolDownTicks(const CoolDownTicks&) = delete;
    CoolDownTicks& operator=(const CoolDownTicks&) = delete;

    // Starts or stops the tick by the record; its seconds left while it has some, else 0.
    std::int32_t follow(const rt::Ref<vo::main::CoolDownSimpleVO>& record);

private:
    rt::String _key;
    std::function<void()> _start, _stop;
    bool _ticking = false;
    utils::MyTimerManager::Keys _keys;  // the last member: it goes first
};

}  // namespace game::module::governor
