#pragma once
// The short tip of a ship where only its carrying matters (the automatic-trade routes): its
// small picture, its title in the rarity's colour, its load (cargo cabins), speed and
// introduction. Built from the element "shipTipPanel"; always 256 wide.
#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/module/gameUI/ToolTipInfo.h"
#include "game/vo/Forward.h"
#include "rt/Singleton.h"

namespace game::module::gameUI {

class ShipTipPanel : public ToolTipInfo, public rt::Singleton<ShipTipPanel> {
    RT_CLASS(ShipTipPanel, ToolTipInfo)
public:
    explicit ShipTipPanel(Token) {}
    void onCreated(Token);

    // Empties the tip; with a ship fills and shows it.
    void setData(const rt::Ref<vo::shipyard::ShipSimpleVO>& obj);

    rt::Ref<display::GameTextField> titleText, loadText, speedText, introductionText;
    rt::Ref<rt::Sprite> shipIcon;
    const rt::Ref<TipBg>& bg() const { return _bg; }

private:
    void clear();
    void onResize();

    rt::Ref<TipBg> _bg;
};

}  // namespace game::module::gameUI
