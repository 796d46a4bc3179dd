/*
 * Ignores the reply, whether the request succeeded or failed.
 */
#include "game/commands/assistent/AssistentGetGiftCardCommand.h"

namespace game::commands::assistent {

void AssistentGetGiftCardCommand::result(bool, const rt::Ref<rt::DynObject>&) {}

}  // namespace game::commands::assistent
