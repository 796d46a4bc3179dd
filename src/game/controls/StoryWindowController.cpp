/*
 * Binds a single request, the story list states, to its command on the list window's own channel,
 * apart from the scene's battles.
 */
#include "game/controls/StoryWindowController.h"

#include "game/commands/story/GetStoryStatesCommand.h"
#include "game/common/Constants.h"
#include "game/mvc/control/MvcEventDispatcher.h"

namespace game::controls {

RT_DEFINE_CLASS(StoryWindowController, "game.controls.StoryWindowController") {}

StoryWindowController::StoryWindowController() {
    eventDispatcher = mvc::control::MvcEventDispatcher::getInstance(common::Constants::MN_STORY_WINDOW);
    // Passes an explicit false, as StoryController does for its requests.
    addCommand<commands::story::GetStoryStatesCommand>(events::story::GetStoryStatesEvent::EVENT_ID, false);
}

}  // namespace game::controls
