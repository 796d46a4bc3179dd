/*
 * The result step does nothing, whatever the outcome or the data.
 */
#include "game/commands/task/ShareTaskFeedCommand.h"

namespace game::commands::task {

void ShareTaskFeedCommand::result(bool, const rt::Ref<rt::DynObject>&) {}

}  // namespace game::commands::task
