/*
 * Sends the ship and the chosen type from the event, and on success stores the returned ship
 * through storeReformedShip.
 */
#include "game/commands/shipyard/reform/AutoReformCommand.h"

#include "game/commands/shipyard/reform/ReformReply.h"
#include "rt/DynObject.h"

namespace game::commands::shipyard::reform {

rt::Ref<rt::DynObject> AutoReformCommand::params() {
    auto p = rt::make<rt::DynObject>();
    p->set(u"role_ship_id", rt::Value(event().role_ship_id));
    p->set(u"type", rt::Value(event().autoType));
    return p;
}

void AutoReformCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    // True also publishes the ship list again, since the refit changed a listed ship.
    if (isSuccessful) storeReformedShip(data, true, u"AutoReformCommand", RECORD.actionText());
}

}  // namespace game::commands::shipyard::reform
