#pragma once
// One group of the divination rules: its cards (with " * amount" from 2 on), " = ", its spirit
// and its id, as one line; a group without cards shows an empty line. 300 by 22, no selected look.
//
// Layout: Fleet.xml "divinationRulePanel/spiritComposeItem" (cardText).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/vo/Forward.h"

namespace game::module::fleet::spirit {

class SpiritComposeItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(SpiritComposeItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    SpiritComposeItem();

    void setData(const rt::Value& value) override;
    void setSelected(bool) override {}
    rt::String getCardString() const;

    rt::Ref<display::GameTextField> cardText;
    rt::Ref<vo::shipyard::SpiritGroupVO> vo;
};

}  // namespace game::module::fleet::spirit
