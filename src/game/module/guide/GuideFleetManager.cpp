#include "game/module/guide/GuideFleetManager.h"

namespace game::module::guide {

RT_DEFINE_CLASS(GuideFleetManager, "game.module.guide.GuideFleetManager") {}

}  // namespace game::module::guide
