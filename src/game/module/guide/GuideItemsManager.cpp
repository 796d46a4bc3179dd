#include "game/module/guide/GuideItemsManager.h"

namespace game::module::guide {

RT_DEFINE_CLASS(GuideItemsManager, "game.module.guide.GuideItemsManager") {}

}  // namespace game::module::guide
