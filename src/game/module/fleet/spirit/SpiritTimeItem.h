#pragma once
// One counter of the divination board's time list: how often the target card was drawn at one
// lattice ("1400410" with the count and the target card's title). 100 by 25; the board places
// each cell under its card place.
//
// Layout: Fleet.xml "divinationPanel/spiritTimeItem" (titleText).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/vo/Forward.h"

namespace game::module::fleet::spirit {

class SpiritTimeItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(SpiritTimeItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    SpiritTimeItem();

    void setData(const rt::Value& value) override;
    // A card title with the first "ffffff" as "000000": the light titles of cards 0 and 1 on
    // the board's light ground.
    static rt::String darkTitle(std::uint32_t card_id, const rt::String& title);

    rt::Ref<display::GameTextField> titleText;
    rt::Ref<vo::fleet::SpiritDivinationTimeVO> vo;
};

}  // namespace game::module::fleet::spirit
