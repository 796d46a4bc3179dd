#include "game/commands/navigate/NavigateSailCommand.h"

namespace game::commands::navigate {

void NavigateSailCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (event().callFun) event().callFun(isSuccessful, data);
}

}  // namespace game::commands::navigate
