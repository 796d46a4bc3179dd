#include "game/module/storyWindow/StoryWindow.h"

namespace game::module::storyWindow {

RT_DEFINE_CLASS(StoryWindow, "game.module.storyWindow.StoryWindow") { c.implements<IStoryWindow>().staticInstance(); }

StoryWindow::StoryWindow(Token) { setName(u"storyWindow"); }

StoryWindow::~StoryWindow() = default;

}  // namespace game::module::storyWindow
