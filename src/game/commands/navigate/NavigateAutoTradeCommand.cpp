#include "game/commands/navigate/NavigateAutoTradeCommand.h"

namespace game::commands::navigate {

void NavigateAutoTradeCommand::result(bool, const rt::Ref<rt::DynObject>&) {}

}  // namespace game::commands::navigate
