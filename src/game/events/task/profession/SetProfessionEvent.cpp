/*
 * Defines the request that chooses a profession.
 */
#include "game/events/task/profession/SetProfessionEvent.h"

namespace game::events::task::profession {

RT_DEFINE_CLASS(SetProfessionEvent, "game.events.task.profession.SetProfessionEvent") {
    c.var(u"prof_id", &SetProfessionEvent::prof_id)
        .var(u"auto_cd", &SetProfessionEvent::auto_cd)
        .var(u"auto_token", &SetProfessionEvent::auto_token);
}

// Just prof_id is set here; auto_cd and auto_token keep their in-class value of true and are still
// registered above.
SetProfessionEvent::SetProfessionEvent(std::uint32_t prof_id) : MvcEvent(EVENT_ID), prof_id(prof_id) {}

}  // namespace game::events::task::profession
