#pragma once
// The tip of a story of the story list: its title and introduction when the player has opened
// it, else "?   ?   ?" on both lines and the condition for opening it (the server's HTML). Before
// the first story states nothing is shown. Built from Story.xml "storyItemTooltip".
#include <cstdint>

#include "game/module/gameUI/ToolTipInfo.h"
#include "rt/Singleton.h"

namespace game::display {
class GameTextField;
}
namespace game::module {
class TipBg;
}
namespace game::vo::story {
class StorySimpleVO;
}

namespace game::module::story {

class StoryToolTip : public gameUI::ToolTipInfo, public rt::Singleton<StoryToolTip> {
    RT_CLASS(StoryToolTip, gameUI::ToolTipInfo)
public:
    explicit StoryToolTip(Token) {}
    void onCreated(Token);

    // Fills the tip and shows it near the pointer after the tips' delay; null does nothing.
    void setData(const rt::Ref<vo::story::StorySimpleVO>& value);

    rt::Ref<display::GameTextField> nameText, infoText, woringText;
    const rt::Ref<TipBg>& bg() const { return _bg; }

private:
    void clear();
    void onResize();

    std::uint32_t _padding = 10;
    rt::Ref<TipBg> _bg;
};

}  // namespace game::module::story
