/*
 * Applies a successful redeem reply in a fixed order: offers, then tasks, then activity points,
 * each step passing over a key the reply lacks.
 */
#include "game/commands/assistent/AssistentRedeemCommand.h"

#include "game/commands/assistent/AssistentReplies.h"
#include "game/utils/HashMap.h"
#include "game/vo/assistent/AssistentVO.h"

namespace game::commands::assistent {

void AssistentRedeemCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful) return;
    if (replies::has(data, u"redeem_list")) {
        // Has to come before the task map is reassigned: a redraw set off earlier would still show
        // the old offers.
        replies::redeems(u"AssistentRedeemCommand", {RECORD.actionText(), data});
        // The task list redraws with the new offers even when no tasks come.
        if (const auto tasks = replies::model().assistentTaskHashMap())
            replies::model().assistentTaskHashMap(rt::as<utils::HashMap>(tasks->clone()));
    }
    replies::missions(u"AssistentRedeemCommand", {RECORD.actionText(), data});
    replies::roleActivity(data);
}

}  // namespace game::commands::assistent
