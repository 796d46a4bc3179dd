/*
 * Shows the daily list returned by a successful cancel; a reply without tasks is dropped first,
 * since showList would otherwise empty the list shown.
 */
#include "game/commands/task/daily/CancelDailyTaskCommand.h"

#include "game/commands/task/TaskReplySteps.h"
#include "game/vo/task/DailyTaskVO.h"

namespace game::commands::task::daily {

void CancelDailyTaskCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    rt::Value reply(data);
    if (!isSuccessful || !steps::has(reply, u"tasks")) return;
    steps::showList(*model::TaskModelLocator::getInstance()->daily, u"CancelDailyTaskCommand", RECORD.actionText(), reply);
}

}  // namespace game::commands::task::daily
