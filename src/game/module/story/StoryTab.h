#pragma once
// A tab of the story list window ("storyTab": the main stories, "storySubTab": the sub stories,
// those whose name holds "R1"): the stories of its kind as StoryItem cells, four rows of three,
// with a scroll bar. Shown, it lists them anew and asks for the player's states
// ("story/get_stories" with tab "main" or "sub"); hovering a cell shows the story tip; choosing
// a story closes every window before its fort map opens. The cancel button dispatches "close".
//
// Layout: Story.xml "storyPanel" (list with property and lineHeight, scrollBar with property
// and height, the tab's texts and cancelBtn).
#include <cstdint>

#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::story {

class StoryItem;

class StoryTab : public display::GameSprite {
    RT_CLASS(StoryTab, display::GameSprite)
public:
    StoryTab();

    void startup() override;
    void reset() override;
    // The stage point of the story's cell; null when the tab has no cell of it.
    rt::Ref<rt::Point> getItemPointById(std::uint32_t storyId);

    rt::Ref<components::Button> cancelBtn;
    rt::Ref<components::MyScrollBar> scrollBar;
    const rt::Ref<components::velmarComponents::List>& list() const { return _list; }

private:
    void setCurrentPage(std::uint32_t page);
    void onDataChange(const rt::Ref<utils::HashMap>& value);
    rt::Ref<rt::Point> getPoint(const StoryItem& item);
    void cancelHandler(rt::MouseEvent& e);
    void itemSelectedHandler(components::velmarComponents::events::ListEvent& e);
    void itemOverHandler(components::velmarComponents::events::ListEvent& e);
    void itemOutHandler(components::velmarComponents::events::ListEvent& e);

    std::int32_t _lineHeight = 0;
    rt::Ref<components::velmarComponents::List> _list;
    rt::Connections _listListeners;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::story
