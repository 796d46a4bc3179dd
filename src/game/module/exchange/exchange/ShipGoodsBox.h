#pragma once
// One cargo line of the fleet as a tile (skin "ShipGoodsBox" with "goodspriceout", "goodsTitle"
// and "numtext"): the units carried and what one unit brings here, the profit bonus counted only
// on a gain and the line's tax taken off (TradeMath::cargoUnitValue; a line staged by the deal
// not yet sent shows its plain price). A popular goods of the current harbour and every soaring
// entry of it in a new sea each add an "exchange.HotsIcon" at (30, 5). In the application build
// the information button opens the exchange tip pinned with the line's trade view.
#include <cstdint>

#include "game/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"
#include "rt/MovieClip.h"

namespace game::module::exchange::exchange {

class ShipGoodsBox : public rt::MovieClip {
    RT_CLASS(ShipGoodsBox, rt::MovieClip)
public:
    ShipGoodsBox();

    static constexpr const char16_t* HOTS_ICON = u"exchange.HotsIcon";

    const rt::Ref<rt::MovieClip>& skin() const { return _skin; }
    // A cargo line (a CargolItemVO, or an object read by the line's keys; null or anything else
    // shows an empty box); profit_multiply in ten-thousandths; isHot: one of the popular goods.
    void setData(const rt::Value& value, std::uint32_t profit_multiply, bool isHot = false);
    const rt::Ref<vo::exchange::CargolItemVO>& getData() const { return _data; }

    // Never set (the tabs do not use it).
    rt::Ref<rt::DisplayObject> increaseBtn;
    const rt::Ref<rt::TextField>& goodspriceout() const { return _goodspriceout; }
    const rt::Ref<rt::TextField>& goodsTitle() const { return _goodsTitle; }
    const rt::Ref<rt::TextField>& numtext() const { return _numtext; }
    const rt::Ref<components::GameLoader>& loader() const { return _loader; }
    const rt::Ref<rt::DisplayObject>& infoBtn() const { return _infoBtn; }
    // The popular marks added.
    std::int32_t hotMarks() const { return _hotMarks; }

private:
    void increaseBtnClickHandler(rt::Event& e);
    void addHotMark();

    rt::Ref<rt::TextField> _goodspriceout, _goodsTitle, _numtext;
    rt::Ref<components::GameLoader> _loader;
    rt::Ref<rt::MovieClip> _skin;
    rt::Ref<vo::exchange::CargolItemVO> _data;
    rt::Ref<rt::DisplayObject> _infoBtn;
    std::int32_t _hotMarks = 0;
};

}  // namespace game::module::exchange::exchange
