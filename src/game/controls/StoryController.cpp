/*
 * Connects the story scene's four battle requests to their commands on the scene's channel,
 * choosing the dispatcher before registering.
 */
#include "game/controls/StoryController.h"

#include "game/commands/story/GetStoryRaiderinfoCommand.h"
#include "game/commands/story/StoryAttackCommand.h"
#include "game/commands/story/StoryQuickAttackCommand.h"
#include "game/commands/story/StoryRaiderCommand.h"
#include "game/common/Constants.h"
#include "game/mvc/control/MvcEventDispatcher.h"

namespace game::controls {

RT_DEFINE_CLASS(StoryController, "game.controls.StoryController") {}

StoryController::StoryController() {
    using namespace events::story;
    eventDispatcher = mvc::control::MvcEventDispatcher::getInstance(common::Constants::MN_STORY);
    // All four registrations pass an explicit false, unlike those in most controllers here; keep
    // it on new lines.
    addCommand<commands::story::StoryAttackCommand>(StoryAttackEvent::EVENT_ID, false);
    addCommand<commands::story::StoryRaiderCommand>(StoryRaiderEvent::EVENT_ID, false);
    // The event is spelled "Raiderinfor", the command "Raiderinfo".
    addCommand<commands::story::GetStoryRaiderinfoCommand>(GetStoryRaiderinforEvent::EVENT_ID, false);
    addCommand<commands::story::StoryQuickAttackCommand>(GetStoryQuickAttackEvent::EVENT_ID, false);
}

}  // namespace game::controls
