/*
 * Stores the run of a successful enter reply through applyEnterReply, whose return value is not
 * needed here.
 */
#include "game/commands/uncharted/GetUnchartedEnterCommand.h"

#include "game/commands/uncharted/UnchartedReplies.h"

namespace game::commands::uncharted {

void GetUnchartedEnterCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful) applyEnterReply(data);
}

}  // namespace game::commands::uncharted
