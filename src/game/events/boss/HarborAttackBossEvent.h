#pragma once
// The attack on the harbour boss: "harbor/attack_boss" with auto_cd (whether a running attack
// cool-down may be ended for gold), dispatched on "main" by the home harbour's boss figure.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::boss {

class HarborAttackBossEvent : public mvc::control::MvcEvent {
    RT_CLASS(HarborAttackBossEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"HarborAttackBossEvent";

    bool auto_cd = false;

    explicit HarborAttackBossEvent(bool autoCD);
};

}  // namespace game::events::boss
