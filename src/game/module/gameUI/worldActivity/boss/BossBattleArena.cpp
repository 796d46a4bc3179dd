#include "game/module/gameUI/worldActivity/boss/BossBattleArena.h"

namespace game::module::gameUI::worldActivity::boss {
RT_DEFINE_CLASS(BossBattleArena, "game.module.gameUI.worldActivity.boss.BossBattleArena") {
    c.implements<IBossBattleArena>();
}
}  // namespace game::module::gameUI::worldActivity::boss
