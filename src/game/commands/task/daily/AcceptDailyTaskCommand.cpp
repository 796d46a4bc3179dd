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
    if (!isSuccessful || !steps::has(reply, u"tasks")) return;
    auto tasks = model::TaskModelLocator::getInstance();
    rt::Value list = steps::get(reply, u"tasks");
    if (taskType == u"main") steps::showList(*tasks->main, list);
    else if (taskType == u"daily") steps::showList(*tasks->daily, list);
    else if (taskType == u"profs") steps::showList(*tasks->profession, list);
    common::Common::dailyTaskTabIsOpen() = true;
}

}  // namespace game::commands::task::daily
