#pragma once
// The tip of a ship's magic: its name and introduction over a background 170 wide. Not shared:
// each ship screen makes, places and keeps its own. Built from the element "magicTipPanel".
#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/module/gameUI/ToolTipInfo.h"
#include "game/vo/Forward.h"

namespace game::module::gameUI {

class MagicTipPanel : public ToolTipInfo {
    RT_CLASS(MagicTipPanel, ToolTipInfo)
public:
    MagicTipPanel();

    // Fills and shows the tip; without a ship it does nothing.
    void setData(const rt::Ref<vo::shipyard::ShipSimpleVO>& value);

    rt::Ref<display::GameTextField> magicText, magicIntroText;
    const rt::Ref<TipBg>& bg() const { return _bg; }

private:
    void onResize();

    rt::Ref<TipBg> _bg;
};

}  // namespace game::module::gameUI
