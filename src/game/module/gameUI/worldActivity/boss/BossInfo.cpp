#include "game/module/gameUI/worldActivity/boss/BossInfo.h"

namespace game::module::gameUI::worldActivity::boss {
RT_DEFINE_CLASS(BossInfo, "game.module.gameUI.worldActivity.boss.BossInfo") { c.implements<IBossInfo>(); }
}
