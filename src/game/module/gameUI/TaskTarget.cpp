#include "game/module/gameUI/TaskTarget.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(TaskTarget, "game.module.gameUI.TaskTarget") {}

}  // namespace game::module::gameUI
