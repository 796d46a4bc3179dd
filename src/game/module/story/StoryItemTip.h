#pragma once
// What the story tips share (ChestToolTip and StoryToolTip): the tip's back (TipBg "bg") under the
// three lines of Story.xml "storyItemTooltip" (nameText, infoText, woringText), a 10-pixel
// padding, and the tip's place on the view-3 layer from its making.
#include <cstdint>

#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/module/gameUI/ToolTipInfo.h"

namespace game::module::story {

class StoryItemTip : public gameUI::ToolTipInfo {
    RT_CLASS(StoryItemTip, gameUI::ToolTipInfo)
public:
    rt::Ref<display::GameTextField> nameText, infoText, woringText;
    const rt::Ref<TipBg>& bg() const { return _bg; }

protected:
    StoryItemTip() = default;
    // Makes the back and the lines, and puts the tip on the view-3 layer.
    void buildTip();

    std::uint32_t _padding = 10;
    rt::Ref<TipBg> _bg;
};

}  // namespace game::module::story
