/*
 * Publishes the cool-down choice as "auto_cd"; the caller must pass it, since the constructor has
 * no default.
 */
#include "game/events/boss/HarborAttackBossEvent.h"

namespace game::events::boss {

RT_DEFINE_CLASS(HarborAttackBossEvent, "game.events.boss.HarborAttackBossEvent") {
    c.var(u"auto_cd", &HarborAttackBossEvent::auto_cd);
}

HarborAttackBossEvent::HarborAttackBossEvent(bool autoCD) : MvcEvent(EVENT_ID), auto_cd(autoCD) {}

}  // namespace game::events::boss
