#include "game/module/kuafushop/KuafuShopItem.h"

#include "game/common/AppConfig.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/kuafu/KuafuExchangeEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/church/BlessBasicVO.h"
#include "game/vo/common/ResourceResultVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"
#include "rt/Weakly.h"

namespace game::module::kuafushop {

using E = KuafuShopItem;
RT_DEFINE_CLASS(KuafuShopItem, "game.module.kuafushop.KuafuShopItem") {
    c.constructible()
        .var(u"nameText", &E::nameText)
        .var(u"needFragmentText", &E::needFragmentText)
        .var(u"exChangeBtn", &E::exChangeBtn);
}

using common::lang;
using components::velmarComponents::events::ItemRendererEvent;
using vo::item::ItemBasicVO;

namespace {

std::int32_t balance() {
    const auto& main = model::MainModelLocator::getInstance()->main;
    return main ? main->championPoint : 0;
}

}  // namespace

rt::String KuafuShopItem::titleColor(std::int32_t rare) {
    return ItemBasicVO::rareColorString(rare == 0 || rare == 1 ? 11 : rare);
}

KuafuShopItem::KuafuShopItem() {
    setItemWidth(105);
    setItemHeight(130);
    using ui::Layout;
    const auto config = Layout::of(common::Constants::UIC_KUAFU(), u"championShopTab/itemList");
    config.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::Button, Layout::Kind::StaticText, Layout::Kind::Text});
    iconImg = config.place(rt::make<rt::Sprite>(), u"iconImg", *this, u"iconImg");
    _gameLoader = rt::make<components::GameLoader>(u"", 50, 50, true, false);
    _gameLoader->setName(u"_gameLoader");
    iconImg->addChild(_gameLoader);
    // On the device the cell's own buttons show the tips.
    if (!common::AppConfig::isApp()) {
        _listeners.on(*iconImg, rt::MouseEvent::MOUSE_OUT, this, &E::MouseOutHandle);
        _listeners.on(*iconImg, rt::MouseEvent::MOUSE_OVER, this, &E::MouseOverHandle);
    }
    _listeners.on(*exChangeBtn, rt::MouseEvent::CLICK, this, &E::ExChangeBtnClickHandle);
    _scoreIcon = config.place(
        rt::make<components::GameLoader>(utils::ImgUrlUtil::getIcon(vo::common::ResourceResultVO::POINTS), 0, 0, true, false),
        u"scoreIcon", *this, u"scoreIcon");
    utils::ToolTipUtil::getInstance(_scoreIcon)->setToolTip(lang(u"3400011"));
}

void KuafuShopItem::setData(const rt::Value& value) {
    ItemRendererBase::setData(value);
    _obj = value.as<ItemBasicVO>();
    _picture.clear();
    if (!_obj) return;
    _gameLoader->loadElement(utils::ImgUrlUtil::getGoodPic(_obj->name));
    nameText->setHtmlText(ItemBasicVO::getColor(_obj->title, titleColor(_obj->rare)));
    const rt::String price = rt::numberToString(_obj->exchange_require_points);
    needFragmentText->setHtmlText(ItemBasicVO::getColor(price, u"ff1e00"));
    utils::ToolTipUtil::getInstance(needFragmentText)->setToolTip(lang(u"3400011") + u": " + price);
    if (rt::as<vo::church::BlessBasicVO>(_obj)) {
        // The back once per cell, under the glow; the picture goes on top of both.
        if (iconImg->numChildren() == 1) church::BlessPicture::background(*iconImg);
        _picture.draw(*this, *iconImg, _obj->rare, *_gameLoader);
    }
}

void KuafuShopItem::ExChangeBtnClickHandle(rt::MouseEvent&) {
    if (!_obj) return;
    if (static_cast<double>(balance()) < static_cast<double>(_obj->exchange_require_points)) {
        net::ResultManager::getInstance()->addSingleData(rt::Value(lang(u"3400012")), u"");
        return;
    }
    const rt::String text = lang(u"3400014") +
                            ItemBasicVO::getColor(rt::numberToString(_obj->exchange_require_points), u"ff1e00") + u"\n" +
                            lang(u"3000005") + ItemBasicVO::getColor(_obj->title, titleColor(_obj->rare), true);
    using components::Alert;
    Alert::show(text, Alert::Flags{{Alert::OK(), Alert::CANCEL()}}, rt::weakly(this, &E::closeHandler), true, 0, u"alert3", u"");
}

void KuafuShopItem::closeHandler(events::core::CloseEvent& e) {
    if (!_obj || e.detail.isNullish() || rt::toString(e.detail) != components::Alert::OK()) return;
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_KUAFUSHOP,
                                                    rt::make<events::kuafu::KuafuExchangeEvent>(_obj->item_id));
}

void KuafuShopItem::MouseOverHandle(rt::MouseEvent&) {
    dispatchEvent(rt::make<ItemRendererEvent>(ItemRendererEvent::ITEMRENDERER_ROLL_OVER, rt::Value(self<KuafuShopItem>())));
}

void KuafuShopItem::MouseOutHandle(rt::MouseEvent&) {
    dispatchEvent(rt::make<ItemRendererEvent>(ItemRendererEvent::ITEMRENDERER_ROLL_OUT, rt::Value(self<KuafuShopItem>())));
}

}  // namespace game::module::kuafushop
