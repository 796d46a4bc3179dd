/*
 * Registers the boss information interface for reflection, with no members.
 */
#include "game/module/gameUI/worldActivity/boss/IBossInfo.h"

namespace game::module::gameUI::worldActivity::boss {

RT_DEFINE_CLASS(IBossInfo, "game.module.gameUI.worldActivity.boss.IBossInfo") {}

}  // namespace game::module::gameUI::worldActivity::boss
