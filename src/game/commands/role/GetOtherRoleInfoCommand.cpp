#include "game/commands/role/GetOtherRoleInfoCommand.h"

#include "game/model/MainModelLocator.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/DynObject.h"

namespace game::commands::role {

void GetOtherRoleInfoCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data || !data->hasOwn(u"role_info")) return;
    model::MainModelLocator::getInstance()->main->otherRole(
        vo::main::RoleVO::getInstanceByObject(data->get(u"role_info")));
}

}  // namespace game::commands::role
