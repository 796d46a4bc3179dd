/*
 * Registers the story scene's interface with the runtime's reflection, listing no members.
 */
#include "game/module/story/IStory.h"

namespace game::module::story {

RT_DEFINE_CLASS(IStory, "game.module.story.IStory") {}

}  // namespace game::module::story
