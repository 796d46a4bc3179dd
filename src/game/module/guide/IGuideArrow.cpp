/*
 * Registers the arrow interface under its class name, without reflected variables.
 */
#include "game/module/guide/IGuideArrow.h"

namespace game::module::guide {

RT_DEFINE_CLASS(IGuideArrow, "game.module.guide.IGuideArrow") {}

}  // namespace game::module::guide
