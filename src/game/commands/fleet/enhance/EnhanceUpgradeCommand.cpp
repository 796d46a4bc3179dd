#include "game/commands/fleet/enhance/EnhanceUpgradeCommand.h"

#include "game/commands/fleet/enhance/GetEnhanceInfoCommand.h"
#include "rt/DynObject.h"

namespace game::commands::fleet::enhance {

void EnhanceUpgradeCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data || !data->hasOwn(u"ship")) return;
    GetEnhanceInfoCommand::refreshShip(data->get(u"ship"));
}

}  // namespace game::commands::fleet::enhance
