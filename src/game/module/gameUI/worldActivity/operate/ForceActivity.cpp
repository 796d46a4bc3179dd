/*
 * Sets up the force event's icon: the node "force" also gives OperateActivity the watched record's
 * name, "forceWorldGameSimpleVO".
 */
#include "game/module/gameUI/worldActivity/operate/ForceActivity.h"

#include "game/utils/WorldGameActivityManager.h"

namespace game::module::gameUI::worldActivity::operate {

RT_DEFINE_CLASS(ForceActivity, "game.module.gameUI.worldActivity.operate.ForceActivity") {}

ForceActivity::ForceActivity() : OperateActivity(u"force", utils::WorldGameActivityManager::GAME_CATEGORY_FORCE, KEY) {}

}  // namespace game::module::gameUI::worldActivity::operate
