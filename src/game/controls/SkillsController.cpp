/*
 * Pairs the two skills requests, loading the data and upgrading, with their commands on the skills
 * channel. The dispatcher is set first, and the class holds nothing further of its own.
 */
#include "game/controls/SkillsController.h"

#include "game/commands/skills/GetSkillsDataCommand.h"
#include "game/commands/skills/SkillsUpgradeCommand.h"
#include "game/common/Constants.h"
#include "game/mvc/control/MvcEventDispatcher.h"

namespace game::controls {

RT_DEFINE_CLASS(SkillsController, "game.controls.SkillsController") {}

SkillsController::SkillsController() {
    eventDispatcher = mvc::control::MvcEventDispatcher::getInstance(common::Constants::MN_SKILLS);
    addCommand<commands::skills::GetSkillsDataCommand>(events::skills::GetSkillsDataEvent::EVENT_ID);
    addCommand<commands::skills::SkillsUpgradeCommand>(events::skills::SkillsUpgradeEvent::EVENT_ID);
}

}  // namespace game::controls
