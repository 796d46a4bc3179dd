#pragma once
// The tip of a story target's chest: the chest item's introduction in the colour of its rarity.
// Built from Story.xml "storyItemTooltip" (its title line stays hidden).
#include "game/module/story/StoryItemTip.h"
#include "game/vo/Forward.h"
#include "rt/Singleton.h"

namespace game::module::story {

class ChestToolTip : public StoryItemTip, public rt::Singleton<ChestToolTip> {
    RT_CLASS(ChestToolTip, StoryItemTip)
public:
    explicit ChestToolTip(Token) {}
    void onCreated(Token);

    // Fills the tip and shows it near the pointer after the tips' delay; null does nothing.
    void setData(const rt::Ref<vo::item::ItemChestVO>& value);

private:
    void clear();
    void onResize();
};

}  // namespace game::module::story
