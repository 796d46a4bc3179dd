/*
 * Passes the reply's role to the main model through readReply, which runs the lambda only for a
 * value of the ROLE shape.
 */
#include "game/commands/role/GetOtherRoleInfoCommand.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/model/MainModelLocator.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/DynObject.h"

namespace game::commands::role {

void GetOtherRoleInfoCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    // A failed or empty reply ends before readReply, so no refusal is logged for it here.
    if (!isSuccessful || !data) return;
    // A role that is none keeps the one shown.
    common::readReply(u"GetOtherRoleInfoCommand", {RECORD.actionText(), data}, u"role_info", common::ReplyShape::of(common::ROLE),
                      [](const rt::Value& role) {
                          model::MainModelLocator::getInstance()->main->otherRole(vo::main::RoleVO::getInstanceByObject(role));
                      });
}

}  // namespace game::commands::role
