#pragma once
// The tip of the sea's chest in the button bar: a line per reward the chest can give, in order.
// Resources (sailors, supply, gold, coins, military, reputation) read "title：least~most" in
// white, the least amount taken from the run's chest minimum (MainVO::unchartedBonusMin; 0 when
// the minimum has none of that kind); a miracle reads its title in white; an item (chest,
// equipment, fragment, map, props, design, stuff, blessing) its title in its rarity's colour
// (rareColor). A reward whose entry is not found, or of any other kind, gives no line.
// setData(null) shows nothing. The background is the text's width (at least 102) + 20 by its
// height + 67; the separator is the width + 10.
//
// Layout: Uncharted.xml "UnchartedChestToolTip": the display object tipLine, the static texts and
// treasureText (property).
#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/module/gameUI/ToolTipInfo.h"
#include "rt/Singleton.h"

namespace game::vo::common {
class ResultVO;
}

namespace game::module::uncharted {

class UnchartedChestToolTip : public gameUI::ToolTipInfo, public rt::Singleton<UnchartedChestToolTip> {
    RT_CLASS(UnchartedChestToolTip, gameUI::ToolTipInfo)
public:
    static constexpr double MIN_TEXT_WIDTH = 102;

    explicit UnchartedChestToolTip(Token) {}
    void onCreated(Token);

    void setData(const rt::Ref<vo::common::ResultVO>& resultVO);
    // The colour of an item rarity: 2, 3, 4, 5 and 10 have their own, every other one is white.
    static rt::String rareColor(std::int32_t rare);

    rt::Ref<rt::DisplayObject> tipLine;
    const rt::Ref<display::GameTextField>& treasureText() const { return _treasureText; }
    const rt::Ref<TipBg>& bg() const { return _bg; }

private:
    void initData();
    static std::int32_t getResourceMin(const rt::Ref<vo::common::ResultVO>& resultVO, const rt::String& type);
    void onResize();

    rt::Ref<TipBg> _bg;
    rt::Ref<display::GameTextField> _treasureText;
};

}  // namespace game::module::uncharted
