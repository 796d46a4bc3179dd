/*
 * Registers the command interface with the reflection system under its full name.
 */
#include "game/mvc/commands/ICommand.h"

namespace game::mvc::commands {

RT_DEFINE_CLASS(ICommand, "game.mvc.commands.ICommand") {}

}  // namespace game::mvc::commands
