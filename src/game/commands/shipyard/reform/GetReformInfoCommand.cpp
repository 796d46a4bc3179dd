/*
 * Stores the ship of a successful reply through storeReformedShip, with false so that the ship
 * list is not published again.
 */
#include "game/commands/shipyard/reform/GetReformInfoCommand.h"

#include "game/commands/shipyard/reform/ReformReply.h"

namespace game::commands::shipyard::reform {

void GetReformInfoCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful) storeReformedShip(data, false, u"GetReformInfoCommand", RECORD.actionText());
}

}  // namespace game::commands::shipyard::reform
