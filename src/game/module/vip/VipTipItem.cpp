/*
 * Draws one row of privilege text: the constructor fills the members registered by name below from
 * the layout, and each data change then rewrites text and background together.
 */
#include "game/module/vip/VipTipItem.h"

#include "game/common/Constants.h"
#include "game/display/GameTextField.h"
#include "game/ui/Layout.h"
#include "game/vo/vip/VipTipVO.h"

namespace game::module::vip {

RT_DEFINE_CLASS(VipTipItem, "game.module.vip.VipTipItem") {
    c.var(u"vipTxt", &VipTipItem::vipTxt)
        .var(u"itemBg", &VipTipItem::itemBg)
        .var(u"itemBg1", &VipTipItem::itemBg1)
        .constructible();  // the privilege list makes its rows by the class
}

VipTipItem::VipTipItem() {
    ui::Layout::of(common::Constants::UIC_GAME_UI(), u"vip/vipTipList")
        .build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Text});
}

void VipTipItem::dataChanged() {
    const auto tip = data().as<vo::vip::VipTipVO>();
    vipTxt->setHtmlText(tip ? tip->disc : rt::String(u""));
    // Both backgrounds are set on each change, so a row moved from index 3 to 4 swaps itemBg1 for
    // itemBg.
    const bool odd = index % 2 == 1;
    itemBg1->setVisible(odd);
    itemBg->setVisible(!odd);
}

}  // namespace game::module::vip
