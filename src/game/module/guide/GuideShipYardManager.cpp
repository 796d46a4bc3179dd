#include "game/module/guide/GuideShipYardManager.h"

namespace game::module::guide {

RT_DEFINE_CLASS(GuideShipYardManager, "game.module.guide.GuideShipYardManager") {}

}  // namespace game::module::guide
