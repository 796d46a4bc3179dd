#pragma once
// An attack on a fort's boss: "corps/attack_boss" with boss_id and auto_cd. requestFun (the attack
// animation of the sender) runs after a hit that did damage, only while requestOwner lives (a request
// outlives no view); without an owner it is held as given.
#include <cstdint>
#include <functional>

#include "game/mvc/control/MvcEvent.h"
#include "rt/Weakly.h"

namespace game::events::corps {

class CorpsAttackBossEvent : public mvc::control::MvcEvent {
    RT_CLASS(CorpsAttackBossEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"corpsAttackBossEvent";

    std::uint32_t boss_id = 0;
    bool auto_cd = false;
    std::function<void()> requestFun;
    rt::Weak<rt::Object> requestOwner;

    CorpsAttackBossEvent(std::uint32_t bossId, bool autoCD, std::function<void()> requestFun = nullptr, const rt::Ref<rt::Object>& owner = nullptr);
};

}  // namespace game::events::corps
