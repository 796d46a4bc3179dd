#pragma once
// The tip of a story of the story list: its title and introduction when the player has opened
// it, else "?   ?   ?" on both lines and the condition for opening it (the server's HTML). Before
// the first story states nothing is shown. Built from Story.xml "storyItemTooltip".
#include "game/module/story/StoryItemTip.h"
#include "game/vo/Forward.h"
#include "rt/Singleton.h"

namespace game::module::story {

class StoryToolTip : public StoryItemTip, public rt::Singleton<StoryToolTip> {
    RT_CLASS(StoryToolTip, StoryItemTip)
public:
    explicit StoryToolTip(Token) {}
    void onCreated(Token);

    // Fills the tip and shows it near the pointer after the tips' delay; null does nothing.
    void setData(const rt::Ref<vo::story::StorySimpleVO>& value);

private:
    void clear();
    void onResize();
};

}  // namespace game::module::story
