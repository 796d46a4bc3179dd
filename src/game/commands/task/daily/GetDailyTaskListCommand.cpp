/*
 * Copies a successful daily list reply into the task model's daily record. Each counter, price and
 * flag has its own presence check, so a key the reply lacks leaves the stored value as it was. The
 * total, prices and flags are stored before the record goes to showList, and the completed count
 * is set after it.
 */
#include "game/commands/task/daily/GetDailyTaskListCommand.h"

#include "game/commands/task/TaskReplySteps.h"
#include "game/vo/task/DailyTaskVO.h"

namespace game::commands::task::daily {

void GetDailyTaskListCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    rt::Value reply(data);
    // A reply without "tasks" is dropped whole, even if it carries prices or counters.
    if (!isSuccessful || !steps::has(reply, u"tasks")) return;
    auto& daily = *model::TaskModelLocator::getInstance()->daily;
    if (steps::has(reply, u"total")) daily.total = steps::uintOf(reply, u"total");
    if (steps::has(reply, u"refresh_price")) daily.refreshPrice = steps::uintOf(reply, u"refresh_price");
    if (steps::has(reply, u"get_top_price")) daily.get_top_price = steps::uintOf(reply, u"get_top_price");
    if (steps::has(reply, u"is_show_refresh")) daily.is_show_refresh = rt::toBoolean(steps::get(reply, u"is_show_refresh"));
    if (steps::has(reply, u"is_show_top")) daily.is_show_top = rt::toBoolean(steps::get(reply, u"is_show_top"));
    if (steps::has(reply, u"is_show_gold_btn"))
        daily.is_show_gold_btn = rt::toBoolean(steps::get(reply, u"is_show_gold_btn"));
    steps::showList(daily, u"GetDailyTaskListCommand", RECORD.actionText(), reply);
    if (steps::has(reply, u"completed")) daily.completed(steps::uintOf(reply, u"completed"));
}

}  // namespace game::commands::task::daily
