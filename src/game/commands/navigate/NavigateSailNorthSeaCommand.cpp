#include "game/commands/navigate/NavigateSailNorthSeaCommand.h"

namespace game::commands::navigate {

void NavigateSailNorthSeaCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (event().callFun) event().callFun(isSuccessful, data);
}

}  // namespace game::commands::navigate
