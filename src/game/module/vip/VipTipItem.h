#pragma once
// One privilege line of the VIP panel (a List renderer of VipTipVO): the line's HTML in vipTxt
// over the row background of its parity (itemBg on even rows, itemBg1 on odd ones), all from
// GameUI.xml "vip" > "vipTipList".
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"

namespace game::module::vip {

class VipTipItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(VipTipItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    VipTipItem();

    rt::Ref<display::GameTextField> vipTxt;
    rt::Ref<rt::DisplayObject> itemBg, itemBg1;

protected:
    void dataChanged() override;
};

}  // namespace game::module::vip
