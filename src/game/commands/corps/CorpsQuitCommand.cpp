#include "game/commands/corps/CorpsQuitCommand.h"

#include "game/module/mainCity/MainCityOpener.h"

namespace game::commands::corps {

// The battle model is kept: the next enter reply overwrites what it carries.
void CorpsQuitCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>&) {
    if (isSuccessful) module::mainCity::showMainCity();
}

}  // namespace game::commands::corps
