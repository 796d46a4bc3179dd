#pragma once
// The tip of a story target's chest: the chest item's introduction in the colour of its rarity.
// Built from Story.xml "storyItemTooltip" (its title line stays hidden).
#include <cstdint>

#include "game/module/gameUI/ToolTipInfo.h"
#include "rt/Singleton.h"

namespace game::display {
class GameTextField;
}
namespace game::module {
class TipBg;
}
namespace game::vo::item {
class ItemChestVO;
}

namespace game::module::story {

class ChestToolTip : public gameUI::ToolTipInfo, public rt::Singleton<ChestToolTip> {
    RT_CLASS(ChestToolTip, gameUI::ToolTipInfo)
public:
    explicit ChestToolTip(Token) {}
    void onCreated(Token);

    // Fills the tip and shows it near the pointer after the tips' delay; null does nothing.
    void setData(const rt::Ref<vo::item::ItemChestVO>& value);

    rt::Ref<display::GameTextField> nameText, infoText, woringText;
    const rt::Ref<TipBg>& bg() const { return _bg; }

private:
    void clear();
    void onResize();

    std::uint32_t _padding = 10;
    rt::Ref<TipBg> _bg;
};

}  // namespace game::module::story
