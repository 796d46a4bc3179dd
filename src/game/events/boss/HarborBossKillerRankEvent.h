#pragma once
// Asks for the harbour boss's killer ranking ("harbor/boss_killer_rank"). Dispatched on "main".
#include "game/mvc/control/MvcEvent.h"

namespace game::events::boss {

class HarborBossKillerRankEvent : public mvc::control::MvcEvent {
    RT_CLASS(HarborBossKillerRankEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"HarborBossKillerRankEvent";

    HarborBossKillerRankEvent();
};

}  // namespace game::events::boss
