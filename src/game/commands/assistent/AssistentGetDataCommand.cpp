#include "game/commands/assistent/AssistentGetDataCommand.h"

#include "game/commands/assistent/AssistentReplies.h"

namespace game::commands::assistent {

void AssistentGetDataCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful) return;
    replies::redeems(data);
    replies::missions(data);
}

}  // namespace game::commands::assistent
