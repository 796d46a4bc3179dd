/*
 * Registers the battle widget's interface for reflection, with no members.
 */
#include "game/module/gameUI/worldActivity/boss/IBossBattleArena.h"

namespace game::module::gameUI::worldActivity::boss {
RT_DEFINE_CLASS(IBossBattleArena, "game.module.gameUI.worldActivity.boss.IBossBattleArena") {}
}
