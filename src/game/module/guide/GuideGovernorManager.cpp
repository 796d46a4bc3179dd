#include "game/module/guide/GuideGovernorManager.h"

namespace game::module::guide {

RT_DEFINE_CLASS(GuideGovernorManager, "game.module.guide.GuideGovernorManager") {}

}  // namespace game::module::guide
