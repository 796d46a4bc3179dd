/*
 * Publishes the payment choice as "is_use_gold"; constructed without an argument, the event leaves
 * it false, meaning military points.
 */
#include "game/events/boss/HarborBossUpgradeBuffEvent.h"

namespace game::events::boss {

RT_DEFINE_CLASS(HarborBossUpgradeBuffEvent, "game.events.boss.HarborBossUpgradeBuffEvent") {
    c.var(u"is_use_gold", &HarborBossUpgradeBuffEvent::is_use_gold);
}

HarborBossUpgradeBuffEvent::HarborBossUpgradeBuffEvent(bool isUseGold) : MvcEvent(EVENT_ID), is_use_gold(isUseGold) {}

}  // namespace game::events::boss
