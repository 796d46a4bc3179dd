/*
 * Hands the main record and a successful reply that has "tasks" to the shared showList step; with
 * a reply of another kind it returns before reaching the model.
 */
#include "game/commands/task/main/GetMainTaskListCommand.h"

#include "game/commands/task/TaskReplySteps.h"
#include "game/vo/task/MainTaskVO.h"

namespace game::commands::task::main {

void GetMainTaskListCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    rt::Value reply(data);
    if (!isSuccessful || !steps::has(reply, u"tasks")) return;
    steps::showList(*model::TaskModelLocator::getInstance()->main, u"GetMainTaskListCommand", RECORD.actionText(), reply);
}

}  // namespace game::commands::task::main
