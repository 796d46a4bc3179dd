/*
 * Hands a successful reply to storeReformedShip, with true so that views of the ship list are told
 * as well.
 */
#include "game/commands/shipyard/reform/ReformAddCommand.h"

#include "game/commands/shipyard/reform/ReformReply.h"

namespace game::commands::shipyard::reform {

void ReformAddCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful) storeReformedShip(data, true, u"ReformAddCommand", RECORD.actionText());
}

}  // namespace game::commands::shipyard::reform
