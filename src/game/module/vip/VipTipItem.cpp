#include "game/module/vip/VipTipItem.h"

#include "game/common/Constants.h"
#include "game/display/GameTextField.h"
#include "game/utils/SimpleUIUtil.h"
#include "game/vo/vip/VipTipVO.h"
#include "rt/DynObject.h"
#include "rt/Sprite.h"
#include "rt/XML.h"

namespace game::module::vip {

RT_DEFINE_CLASS(VipTipItem, "game.module.vip.VipTipItem") {}

VipTipItem::VipTipItem() {
    const auto& doc = common::Constants::UIC_GAME_UI();
    const auto vip = doc ? doc->child(u"vip") : nullptr;
    const auto list = vip && vip->length() > 0 ? vip->at(0)->child(u"vipTipList") : nullptr;
    const auto config = list && list->length() > 0 ? list->at(0) : nullptr;
    const auto parts = rt::make<rt::DynObject>();
    auto box = rt::make<rt::Sprite>();
    utils::SimpleUIUtil::takeDisplayObject(config, *box, *parts);
    utils::SimpleUIUtil::takeText(config, *box, *parts);
    while (box->numChildren() > 0) addChild(box->getChildAt(0));
    vipTxt = parts->get(u"vipTxt").as<display::GameTextField>();
    itemBg = parts->get(u"itemBg").as<rt::DisplayObject>();
    itemBg1 = parts->get(u"itemBg1").as<rt::DisplayObject>();
}

void VipTipItem::dataChanged() {
    const auto tip = data().as<vo::vip::VipTipVO>();
    if (vipTxt) vipTxt->setHtmlText(tip ? tip->disc : rt::String(u""));
    const bool odd = index % 2 == 1;
    if (itemBg1) itemBg1->setVisible(odd);
    if (itemBg) itemBg->setVisible(!odd);
}

}  // namespace game::module::vip
