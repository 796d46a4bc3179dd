/*
 * Neither success nor failure changes anything here, so result is empty.
 */
#include "game/commands/task/GiveUpFeedRewardCommand.h"

namespace game::commands::task {

void GiveUpFeedRewardCommand::result(bool, const rt::Ref<rt::DynObject>&) {}

}  // namespace game::commands::task
