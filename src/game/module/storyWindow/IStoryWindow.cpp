/*
 * Registers the story window interface with the runtime's reflection, without members.
 */
#include "game/module/storyWindow/IStoryWindow.h"

namespace game::module::storyWindow {

RT_DEFINE_CLASS(IStoryWindow, "game.module.storyWindow.IStoryWindow") {}

}  // namespace game::module::storyWindow
