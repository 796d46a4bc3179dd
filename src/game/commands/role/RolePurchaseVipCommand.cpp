#include "game/commands/role/RolePurchaseVipCommand.h"

#include "game/model/MainModelLocator.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/DynObject.h"

namespace game::commands::role {

void RolePurchaseVipCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data || !data->hasOwn(u"role")) return;
    model::MainModelLocator::getInstance()->main->role(vo::main::RoleVO::getInstanceByObject(data->get(u"role")));
}

}  // namespace game::commands::role
