/*
 * Sets up the investment event's icon: the node "invest" also gives OperateActivity the watched
 * record's name, "investWorldGameSimpleVO".
 */
#include "game/module/gameUI/worldActivity/operate/InvestActivity.h"

#include "game/utils/WorldGameActivityManager.h"

namespace game::module::gameUI::worldActivity::operate {

RT_DEFINE_CLASS(InvestActivity, "game.module.gameUI.worldActivity.operate.InvestActivity") {}

InvestActivity::InvestActivity() : OperateActivity(u"invest", utils::WorldGameActivityManager::GAME_CATEGORY_INVEST, KEY) {}

}  // namespace game::module::gameUI::worldActivity::operate
