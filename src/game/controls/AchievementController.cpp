/*
 * Ties the achievement channel's event ids to the command classes that serve them, all in the
 * constructor.
 */
#include "game/controls/AchievementController.h"

#include "game/commands/achievement/GetAchievementRankCommand.h"
#include "game/commands/achievement/GetEquipAchievementCommand.h"
#include "game/commands/achievement/SetAchievementTitleCommand.h"
#include "game/common/Constants.h"
#include "game/mvc/control/MvcEventDispatcher.h"

namespace game::controls {

RT_DEFINE_CLASS(AchievementController, "game.controls.AchievementController") {}

AchievementController::AchievementController() {
    using namespace commands::achievement;
    using namespace events::achievement;
    // The dispatcher is chosen before the first addCommand, so the commands are added with this
    // channel already in place. An event dispatched on another channel does not reach them.
    eventDispatcher = mvc::control::MvcEventDispatcher::getInstance(common::Constants::MN_ACHIEVEMENT);
    addCommand<GetEquipAchievementCommand>(GetAchievementEvent::EVENT_ID);
    addCommand<GetAchievementRankCommand>(GetAchievementRankEvent::EVENT_ID);
    addCommand<SetAchievementTitleCommand>(SetAchievementTitleEvent::EVENT_ID);
}

}  // namespace game::controls
