#pragma once
// The story window: so far the module its opener loads and shows on a tab, keeping what it is
// handed; its tabs and views come with its feature.
//
//   auto m = StoryWindow::instance();   // made on first access, kept for the run

#include "game/module/SingleWindow.h"
#include "game/module/storyWindow/IStoryWindow.h"
#include "rt/Singleton.h"

namespace game::module::storyWindow {

class StoryWindow : public SingleWindow, public IStoryWindow, public rt::Singleton<StoryWindow> {
    RT_CLASS(StoryWindow, SingleWindow)
public:
    explicit StoryWindow(Token);
    ~StoryWindow() override;
    static rt::Ref<StoryWindow> instance() { return getInstance(); }
};

}  // namespace game::module::storyWindow
