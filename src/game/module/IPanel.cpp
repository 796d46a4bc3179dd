/*
 * Registers the panel interface under its runtime name, without variables.
 */
#include "game/module/IPanel.h"

namespace game::module {

RT_DEFINE_CLASS(IPanel, "game.module.IPanel") {}

}  // namespace game::module
