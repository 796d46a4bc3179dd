/*
 * Sets up the reputation event's icon: the node "reputation" also gives OperateActivity the
 * watched record's name, "reputationWorldGameSimpleVO".
 */
#include "game/module/gameUI/worldActivity/operate/Reputation.h"

#include "game/utils/WorldGameActivityManager.h"

namespace game::module::gameUI::worldActivity::operate {

RT_DEFINE_CLASS(Reputation, "game.module.gameUI.worldActivity.operate.Reputation") {}

Reputation::Reputation() : OperateActivity(u"reputation", utils::WorldGameActivityManager::GAME_CATEGORY_REPUTATION, KEY) {}

}  // namespace game::module::gameUI::worldActivity::operate
