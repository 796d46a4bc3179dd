#include "game/module/guide/GuideMainTaskManager.h"

namespace game::module::guide {

RT_DEFINE_CLASS(GuideMainTaskManager, "game.module.guide.GuideMainTaskManager") {}

void GuideMainTaskManager::hideGuideProfessionAccept() { ++_professionAcceptHidden; }

}  // namespace game::module::guide
