/*
 * Accepts the celebration reply without reading its flag or data.
 */
#include "game/commands/harbor/HarborGetCelebrateCommand.h"

namespace game::commands::harbor {

void HarborGetCelebrateCommand::result(bool, const rt::Ref<rt::DynObject>&) {}

}  // namespace game::commands::harbor
