/*
 * Registers the window interface under its runtime name, without variables.
 */
#include "game/module/IWindow.h"

namespace game::module {

RT_DEFINE_CLASS(IWindow, "game.module.IWindow") {}

}  // namespace game::module
