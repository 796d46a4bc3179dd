/*
 * Accepts a task and shows the returned rows in the task model that taskType names. The type is
 * copied from the event in execute, and result picks the model by it.
 */
#include "game/commands/task/daily/AcceptDailyTaskCommand.h"

#include "game/commands/task/TaskReplySteps.h"
#include "game/common/Common.h"
#include "game/vo/task/DailyTaskVO.h"
#include "game/vo/task/MainTaskVO.h"
#include "game/vo/task/ProfessionTaskVO.h"

namespace game::commands::task::daily {

void AcceptDailyTaskCommand::execute(mvc::control::MvcEvent& event) {
    taskType = static_cast<events::task::daily::AcceptDailyTaskEvent&>(event).taskType;
    RequestCommand::execute(event);
}

void AcceptDailyTaskCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    rt::Value reply(data);
    // Without this test a reply lacking tasks would reach showTasks, which shows such a part as an
    // empty list.
    if (!isSuccessful || !steps::has(reply, u"tasks")) return;
    auto tasks = model::TaskModelLocator::getInstance();
    const char16_t* owner = u"AcceptDailyTaskCommand";
    if (taskType == u"main") steps::showList(*tasks->main, owner, RECORD.actionText(), reply);
    else if (taskType == u"daily") steps::showList(*tasks->daily, owner, RECORD.actionText(), reply);
    else if (taskType == u"profs") steps::showList(*tasks->profession, owner, RECORD.actionText(), reply);
    // Also set when taskType matched no list above.
    common::Common::dailyTaskTabIsOpen() = true;
}

}  // namespace game::commands::task::daily
