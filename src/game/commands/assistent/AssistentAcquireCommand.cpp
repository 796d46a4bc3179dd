/*
 * Passes a successful reply on to the shared assistant reply code, which also deals with its
 * contents.
 */
#include "game/commands/assistent/AssistentAcquireCommand.h"

#include "game/commands/assistent/AssistentReplies.h"

namespace game::commands::assistent {

void AssistentAcquireCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful) replies::roleActivity(data);
}

}  // namespace game::commands::assistent
