#include "game/commands/navigate/NavigateDeleteHistoryCommand.h"

namespace game::commands::navigate {

void NavigateDeleteHistoryCommand::result(bool, const rt::Ref<rt::DynObject>&) {}

}  // namespace game::commands::navigate
