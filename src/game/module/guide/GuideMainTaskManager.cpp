#include "game/module/guide/GuideMainTaskManager.h"

namespace game::module::guide {

RT_DEFINE_CLASS(GuideMainTaskManager, "game.module.guide.GuideMainTaskManager") {}

}  // namespace game::module::guide
