#pragma once
// The story list window: two StoryTab tabs, "storyTab" (the main stories) and "storySubTab"
// (the sub stories), over StoryModelLocator's split of the static story table. Made on its
// first opening and kept for the run; its requests go on Constants::MN_STORY_WINDOW, whose
// controller exists from the client's wiring on.
//
//   auto m = StoryWindow::instance();   // made on first access, kept for the run
//
// Layout: the document Constants::UIC_STORY ("Story"): npc (name), storyPanel, storyItem.
#include "game/module/Forward.h"
#include "game/module/TabWindow.h"
#include "game/module/storyWindow/IStoryWindow.h"
#include "rt/Connections.h"
#include "rt/Singleton.h"

namespace game::module::storyWindow {

class StoryWindow : public TabWindow, public IStoryWindow, public rt::Singleton<StoryWindow> {
    RT_CLASS(StoryWindow, TabWindow)
public:
    explicit StoryWindow(Token);
    void onCreated(Token);
    static rt::Ref<StoryWindow> instance() { return getInstance(); }

    rt::Ref<rt::Point> getItemPointById(std::uint32_t storyId) override;

    const rt::Ref<story::StoryTab>& mainStoryTab() const { return _mainStoryTab; }
    const rt::Ref<story::StoryTab>& subStoryTab() const { return _subStoryTab; }

private:
    void onClose(rt::Event& e);

    rt::Ref<story::StoryTab> _mainStoryTab, _subStoryTab;
    rt::Connections _closeListeners;  // the last member: it goes first
};

}  // namespace game::module::storyWindow
