/*
 * Registers the overlay interface under its class name, with no reflected variables.
 */
#include "game/module/guide/IGuide.h"

namespace game::module::guide {

RT_DEFINE_CLASS(IGuide, "game.module.guide.IGuide") {}

}  // namespace game::module::guide
