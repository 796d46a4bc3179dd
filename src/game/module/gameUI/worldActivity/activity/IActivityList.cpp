/*
 * Registers the column's view interface under its class name and adds no behaviour.
 */
#include "game/module/gameUI/worldActivity/activity/IActivityList.h"

namespace game::module::gameUI::worldActivity::activity {

RT_DEFINE_CLASS(IActivityList, "game.module.gameUI.worldActivity.activity.IActivityList") {}

}  // namespace game::module::gameUI::worldActivity::activity
