/*
 * Applies a profession reply in independent parts: two flags, the task list and the current
 * profession. A missing key skips its own part alone, so a reply can update the flags without
 * touching the list.
 */
#include "game/commands/task/profession/GetProfessionTaskListCommand.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/commands/task/TaskReplySteps.h"
#include "game/vo/task/CurrentProfessionVO.h"
#include "game/vo/task/ProfessionTaskVO.h"

namespace game::commands::task::profession {

void GetProfessionTaskListCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    rt::Value reply(data);
    if (!isSuccessful) return;
    auto& profession = *model::TaskModelLocator::getInstance()->profession;
    if (steps::has(reply, u"is_show_set_profession"))
        profession.is_show_set_profession = rt::toBoolean(steps::get(reply, u"is_show_set_profession"));
    if (steps::has(reply, u"set_profession_free"))
        profession.set_profession_free = rt::toBoolean(steps::get(reply, u"set_profession_free"));
    // "tasks" is optional here: its absence skips the list but not the current profession below,
    // unlike the daily and main list commands, which return at once.
    if (steps::has(reply, u"tasks")) steps::showList(profession, u"GetProfessionTaskListCommand", RECORD.actionText(), reply);
    // Runs the callback only for a value that reads as a profession record, so currentProfession
    // is not called with a refused one.
    common::readReply(u"GetProfessionTaskListCommand", {RECORD.actionText(), data}, u"profession",
                      common::ReplyShape::of(common::PROFESSION), [&](const rt::Value& current) {
                          profession.currentProfession(vo::task::CurrentProfessionVO::getInstanceByObject(current));
                      });
}

}  // namespace game::commands::task::profession
