#pragma once
// The hover tip of a ship-spirit card: its name, its spirit value beside the spirit icon and its
// introduction. Built from the element "spiritCardToolTip" (fixed labels, the three texts and
// the icon's entry "spiritIcon"). The background is 210 wide, or the introduction's width + 10.
#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/module/gameUI/ToolTipInfo.h"
#include "game/vo/Forward.h"
#include "rt/Singleton.h"

namespace game::module::gameUI {

class SpiritCardToolTip : public ToolTipInfo, public rt::Singleton<SpiritCardToolTip> {
    RT_CLASS(SpiritCardToolTip, ToolTipInfo)
public:
    explicit SpiritCardToolTip(Token) {}
    void onCreated(Token);

    // Empties the texts; with a card fills and shows them.
    void setData(const rt::Ref<vo::shipyard::SpiritCardVO>& value);

    rt::Ref<display::GameTextField> titleText, spiritValueText, introductionText;
    rt::Ref<components::GameLoader> spiritIcon;
    const rt::Ref<TipBg>& bg() const { return _bg; }

private:
    void clear();
    void onResize();

    rt::Ref<TipBg> _bg;
};

}  // namespace game::module::gameUI
