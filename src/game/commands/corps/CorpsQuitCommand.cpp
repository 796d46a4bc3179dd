#include "game/commands/corps/CorpsQuitCommand.h"

namespace game::commands::corps {

void CorpsQuitCommand::result(bool, const rt::Ref<rt::DynObject>&) {}

}  // namespace game::commands::corps
