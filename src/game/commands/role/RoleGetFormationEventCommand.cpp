#include "game/commands/role/RoleGetFormationEventCommand.h"

#include "game/model/MainModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/DynObject.h"

namespace game::commands::role {

void RoleGetFormationEventCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data || !data->hasOwn(u"formation")) return;
    model::MainModelLocator::getInstance()->main->formation(
        utils::HashMap::getHashMapWithArray<vo::shipyard::ShipSimpleVO>(data->get(u"formation")));
}

}  // namespace game::commands::role
