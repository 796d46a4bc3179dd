/*
 * Turns the event's slot id and placements into the request object, and does no work of its own on
 * the reply.
 */
#include "game/commands/fleet/SetFormationCommand.h"

#include "game/vo/fleet/SlotSetVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::commands::fleet {

rt::Ref<rt::DynObject> SetFormationCommand::params() {
    auto p = rt::make<rt::DynObject>();
    p->set(u"formation_id", rt::Value(event().selectSlotId));
    auto slots = rt::make<rt::Array>();
    if (event().slots)
        for (const rt::Value& v : event().slots->items()) {
            auto s = v.as<vo::fleet::SlotSetVO>();
            // An item that is no SlotSetVO is left out, so the array sent can be shorter than the
            // event's list.
            if (!s) continue;
            auto o = rt::make<rt::DynObject>();
            o->set(u"slot", rt::Value(s->slot));
            o->set(u"role_ship_id", rt::Value(s->role_ship_id));
            slots->push(rt::Value(o));
        }
    p->set(u"slots", rt::Value(slots));
    return p;
}

void SetFormationCommand::result(bool, const rt::Ref<rt::DynObject>&) {}

}  // namespace game::commands::fleet
