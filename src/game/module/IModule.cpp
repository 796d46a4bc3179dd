/*
 * Registers the module interface under its runtime name, with no variables.
 */
#include "game/module/IModule.h"

namespace game::module {

RT_DEFINE_CLASS(IModule, "game.module.IModule") {}

}  // namespace game::module
