/*
 * Forwards a successful reply with data to GetEnhanceInfoCommand::refreshShipOf under this
 * command's own name and action text; otherwise it does nothing.
 */
#include "game/commands/fleet/enhance/EnhanceUpgradeCommand.h"

#include "game/commands/fleet/enhance/GetEnhanceInfoCommand.h"
#include "rt/DynObject.h"

namespace game::commands::fleet::enhance {

void EnhanceUpgradeCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful && data) GetEnhanceInfoCommand::refreshShipOf(u"EnhanceUpgradeCommand", RECORD.actionText(), data);
}

}  // namespace game::commands::fleet::enhance
