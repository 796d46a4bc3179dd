#include "game/module/guide/GuideAchieveManager.h"

namespace game::module::guide {

RT_DEFINE_CLASS(GuideAchieveManager, "game.module.guide.GuideAchieveManager") {}

}  // namespace game::module::guide
