#include "game/commands/achievement/SetAchievementTitleCommand.h"

#include "game/model/MainModelLocator.h"
#include "game/utils/Log.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/DynObject.h"

namespace game::commands::achievement {

void SetAchievementTitleCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    const bool withRole = data->hasOwn(u"role");
    utils::Log::print(this, u"title set", event().role_task_id, withRole);
    // The common update leaves this reply's role to the command.
    if (withRole) model::MainModelLocator::getInstance()->main->role(vo::main::RoleVO::getInstanceByObject(data->get(u"role")));
}

}  // namespace game::commands::achievement
