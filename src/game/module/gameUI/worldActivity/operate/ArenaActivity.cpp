/*
 * Sets up the arena event's icon: the node "arena" also gives OperateActivity the watched record's
 * name, "arenaWorldGameSimpleVO".
 */
#include "game/module/gameUI/worldActivity/operate/ArenaActivity.h"

#include "game/utils/WorldGameActivityManager.h"

namespace game::module::gameUI::worldActivity::operate {

RT_DEFINE_CLASS(ArenaActivity, "game.module.gameUI.worldActivity.operate.ArenaActivity") {}

ArenaActivity::ArenaActivity() : OperateActivity(u"arena", utils::WorldGameActivityManager::GAME_CATEGORY_ARENA, KEY) {}

}  // namespace game::module::gameUI::worldActivity::operate
