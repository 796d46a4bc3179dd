#include "game/module/guide/GuideNavigateManager.h"

namespace game::module::guide {

RT_DEFINE_CLASS(GuideNavigateManager, "game.module.guide.GuideNavigateManager") {}

}  // namespace game::module::guide
