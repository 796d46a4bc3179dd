/*
 * Wraps a successful reply with its action text and hands the same wrapper to two shared readers,
 * the offers first and then the missions.
 */
#include "game/commands/assistent/AssistentGetDataCommand.h"

#include "game/commands/assistent/AssistentReplies.h"

namespace game::commands::assistent {

void AssistentGetDataCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful) return;
    const common::ReplyOf reply{RECORD.actionText(), data};
    replies::redeems(u"AssistentGetDataCommand", reply);
    replies::missions(u"AssistentGetDataCommand", reply);
}

}  // namespace game::commands::assistent
