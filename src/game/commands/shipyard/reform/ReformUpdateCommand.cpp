/*
 * Passes a successful reply to storeReformedShip, publishing the ship list again; a failed one
 * changes nothing.
 */
#include "game/commands/shipyard/reform/ReformUpdateCommand.h"

#include "game/commands/shipyard/reform/ReformReply.h"

namespace game::commands::shipyard::reform {

void ReformUpdateCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful) storeReformedShip(data, true, u"ReformUpdateCommand", RECORD.actionText());
}

}  // namespace game::commands::shipyard::reform
