#pragma once
// Raises the player's buff against the harbour boss ("harbor/boss_upgrade_buff"), paid with
// military points or, with is_use_gold, with gold. Dispatched on "main".
#include "game/mvc/control/MvcEvent.h"

namespace game::events::boss {

class HarborBossUpgradeBuffEvent : public mvc::control::MvcEvent {
    RT_CLASS(HarborBossUpgradeBuffEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"HarborBossUpgradeBuffEvent";

    bool is_use_gold = false;

    explicit HarborBossUpgradeBuffEvent(bool isUseGold = false);
};

}  // namespace game::events::boss
