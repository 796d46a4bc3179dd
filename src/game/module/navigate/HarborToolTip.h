#pragma once
// A harbour's tip on the sea chart: its name and scale, its specialties with the quantities still
// on offer (cheapest first), the player's equity share (Mediterranean) or the occupying guild (the
// other seas), its investment text, and the fleet's cargo with the goods that are specialties of
// this harbour in #FF3300 (the others #EBE4CF, outlined #272018). A harbour without specialties
// gets the short tip: name and scale only, 38 high. Built from "harborToolTip" of the navigation
// layout; one tip for the run, on the view-3 layer.
//
// setData is the web's hover tip (shown after the base's delay near the pointer); setDataApp the
// application's tip with a close button, scaled for the device and pinned where it is. A null
// harbour does nothing. removeEvent (the base's) cancels a pending show and hides the tip.
#include <cstdint>

#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/module/gameUI/ToolTipInfo.h"
#include "game/vo/Forward.h"
#include "rt/Singleton.h"

namespace game::module::navigate {

class HarborToolTip : public gameUI::ToolTipInfo, public rt::Singleton<HarborToolTip> {
    RT_CLASS(HarborToolTip, gameUI::ToolTipInfo)
public:
    static constexpr std::uint32_t CARGO_COLOR = 0xEBE4CF;
    static constexpr std::uint32_t CARGO_STROKE = 0x272018;
    static constexpr std::uint32_t SPECIALTY_CARGO_COLOR = 0xFF3300;

    explicit HarborToolTip(Token) {}
    void onCreated(Token);

    void setData(const rt::Ref<vo::harbor::HarborSimpleVO>& value);
    void setDataApp(const rt::Ref<vo::harbor::HarborSimpleVO>& value);

    // The harbour shown last (null before the first).
    const rt::Ref<vo::harbor::HarborSimpleVO>& harborVO() const { return _harborVO; }
    bool isHaveGoodsInfo = false;
    rt::Ref<display::GameTextField> harborGoodsLabe, shipGoodsLabe, investLabe;
    rt::Ref<display::GameTextField> nameText, scaleText, specialtyText, occupantText, investText;
    rt::Ref<rt::Sprite> shipGoods;
    const rt::Ref<TipBg>& bg() const { return _bg; }
    // The size last given to the background.
    double bgWidth() const { return _bgWidth; }
    double bgHeight() const { return _bgHeight; }
    const rt::Ref<rt::DisplayObject>& closeBtn() const { return _closeBtn; }

private:
    void initDataHandler(const rt::Ref<vo::harbor::HarborSimpleVO>& value);
    void onResize();
    void closeBtnClickHandler(rt::Event& e);

    const std::uint32_t _padding = 10;
    rt::Ref<TipBg> _bg;
    double _bgWidth = 0, _bgHeight = 0;
    rt::Ref<vo::harbor::HarborSimpleVO> _harborVO;
    rt::Ref<rt::DisplayObject> _closeBtn;
};

}  // namespace game::module::navigate
