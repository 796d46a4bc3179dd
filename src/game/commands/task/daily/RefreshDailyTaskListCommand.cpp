/*
 * Applies the reply to a daily refresh: the new list goes through showList first, then the two
 * prices and two counters are stored, each only when its key is present.
 */
#include "game/commands/task/daily/RefreshDailyTaskListCommand.h"

#include "game/commands/task/TaskReplySteps.h"
#include "game/vo/task/DailyTaskVO.h"

namespace game::commands::task::daily {

void RefreshDailyTaskListCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    rt::Value reply(data);
    if (!isSuccessful || !steps::has(reply, u"tasks")) return;
    auto& daily = *model::TaskModelLocator::getInstance()->daily;
    // At this call the record still holds the prices and total from before the reply, whereas
    // GetDailyTaskListCommand stores them first.
    steps::showList(daily, u"RefreshDailyTaskListCommand", RECORD.actionText(), reply);
    if (steps::has(reply, u"refresh_price")) daily.refreshPrice = steps::uintOf(reply, u"refresh_price");
    if (steps::has(reply, u"total")) daily.total = steps::uintOf(reply, u"total");
    if (steps::has(reply, u"completed")) daily.completed(steps::uintOf(reply, u"completed"));
    if (steps::has(reply, u"get_top_price")) daily.get_top_price = steps::uintOf(reply, u"get_top_price");
}

}  // namespace game::commands::task::daily
