#include "game/commands/achievement/SetAchievementTitleCommand.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/model/MainModelLocator.h"
#include "game/utils/Log.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/DynObject.h"

namespace game::commands::achievement {

void SetAchievementTitleCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    utils::Log::print(this, u"title set", event().role_task_id, data->hasOwn(u"role"));
    // The common update leaves this reply's role to the command; a role that is none keeps the held one.
    common::readReply(u"SetAchievementTitleCommand", {RECORD.actionText(), data}, u"role", common::ReplyShape::of(common::ROLE),
                      [](const rt::Value& role) {
                          model::MainModelLocator::getInstance()->main->role(vo::main::RoleVO::getInstanceByObject(role));
                      });
}

}  // namespace game::commands::achievement
