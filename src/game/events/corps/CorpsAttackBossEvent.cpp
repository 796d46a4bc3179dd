/*
 * Carries a boss attack's two parameters together with a local callback and its owner.
 */
#include "game/events/corps/CorpsAttackBossEvent.h"

namespace game::events::corps {

// requestFun and requestOwner are left unregistered, as they are not request parameters.
RT_DEFINE_CLASS(CorpsAttackBossEvent, "game.events.corps.CorpsAttackBossEvent") {
    c.var(u"boss_id", &CorpsAttackBossEvent::boss_id).var(u"auto_cd", &CorpsAttackBossEvent::auto_cd);
}

CorpsAttackBossEvent::CorpsAttackBossEvent(std::uint32_t bossId, bool autoCD, std::function<void()> fun,
                                           const rt::Ref<rt::Object>& owner)
    : MvcEvent(EVENT_ID), boss_id(bossId), auto_cd(autoCD), requestFun(std::move(fun)), requestOwner(owner) {}

}  // namespace game::events::corps
