/*
 * Draws one shop cell and takes its item through the purchase. build runs first: it creates the
 * children that setData fills and copies the shop's text keys that later calls read. A click on
 * the button compares balance with price and then either reports the refusal or asks for
 * confirmation; closeHandler calls exchange only on an OK answer. The item in _obj links these
 * steps, and without it clicks and answers do nothing.
 */
#include "game/module/ShopGoodsItem.h"

#include "game/common/AppConfig.h"
#include "game/common/Lang.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/events/core/CloseEvent.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/church/BlessBasicVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"

namespace game::module {

RT_DEFINE_CLASS(ShopGoodsItem, "game.module.ShopGoodsItem") {}

using common::lang;
using vo::item::ItemBasicVO;

void ShopGoodsItem::build(const Shop& shop) {
    // Language keys, not texts: they are passed through lang each time they are shown.
    _currencyTip = shop.currencyTip;
    _refusal = shop.refusal;
    _priceText = shop.priceText;
    using ui::Layout;
    const auto config = Layout::of(shop.document, shop.path);
    config.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::Button, Layout::Kind::StaticText, Layout::Kind::Text});
    iconImg = config.place(rt::make<rt::Sprite>(), u"iconImg", *this, u"iconImg");
    _gameLoader = rt::make<components::GameLoader>(u"", 50, 50, true, false);
    _gameLoader->setName(u"_gameLoader");
    iconImg->addChild(_gameLoader);
    // On the device the cell's own buttons show the tips, unless the shop hovers there too.
    if (shop.hoverInApp || !common::AppConfig::isApp()) {
        _listeners.on(*iconImg, rt::MouseEvent::MOUSE_OUT, this, &ShopGoodsItem::MouseOutHandle);
        _listeners.on(*iconImg, rt::MouseEvent::MOUSE_OVER, this, &ShopGoodsItem::MouseOverHandle);
    }
    // The layout must supply exChangeBtn and iconImg's placing, since both are dereferenced here
    // without a test.
    _listeners.on(*exChangeBtn, rt::MouseEvent::CLICK, this, &ShopGoodsItem::ExChangeBtnClickHandle);
    _scoreIcon = config.place(rt::make<components::GameLoader>(utils::ImgUrlUtil::getIcon(shop.currencyIcon), 0, 0, true, false),
                              u"scoreIcon", *this, u"scoreIcon");
    utils::ToolTipUtil::getInstance(_scoreIcon)->setToolTip(lang(_currencyTip));
}

void ShopGoodsItem::setData(const rt::Value& value) {
    ItemRendererBase::setData(value);
    _obj = value.as<ItemBasicVO>();
    // Cleared before the null test, so an emptied cell also loses the drawing of its former item.
    _picture.clear();
    if (!_obj) return;
    _gameLoader->loadElement(utils::ImgUrlUtil::getGoodPic(_obj->name));
    nameText->setHtmlText(ItemBasicVO::getColor(_obj->title, titleColor(_obj->rare)));
    // The same string goes into the label and its tip, so the two cannot differ: a price of 50
    // ends the tip with ": 50".
    const rt::String cost = rt::numberToString(price(*_obj));
    needFragmentText->setHtmlText(ItemBasicVO::getColor(cost, u"ff1e00"));
    utils::ToolTipUtil::getInstance(needFragmentText)->setToolTip(lang(_currencyTip) + u": " + cost);
    // Only items of the bless type get the background and the drawing that depends on rarity;
    // others show just the loaded picture.
    if (rt::as<vo::church::BlessBasicVO>(_obj)) {
        // The back once per cell, under the glow; the loader goes on top of both.
        if (iconImg->numChildren() == 1) church::BlessPicture::background(*iconImg);
        _picture.draw(*this, *iconImg, _obj->rare, *_gameLoader);
    }
}

void ShopGoodsItem::ExChangeBtnClickHandle(rt::MouseEvent&) {
    if (!_obj) return;
    // A balance equal to the price is enough: with 50 against 50 the question is asked, with 49
    // the refusal is shown and nothing else happens.
    if (balance() < static_cast<double>(price(*_obj))) {
        net::ResultManager::getInstance()->addSingleData(rt::Value(lang(_refusal)), u"");
        return;
    }
    // The question has two lines: the price text with the coloured price, then the phrase 3000005
    // with the title in its rarity colour.
    ask(lang(_priceText) + ItemBasicVO::getColor(rt::numberToString(price(*_obj)), u"ff1e00") + u"\n" + lang(u"3000005") +
        ItemBasicVO::getColor(_obj->title, titleColor(_obj->rare), true));
}

void ShopGoodsItem::closeHandler(events::core::CloseEvent& e) {
    // The cell may have been emptied since the question, so _obj is tested again. A null detail or
    // an answer other than OK leaves everything as it was.
    if (!_obj || e.detail.isNullish() || rt::toString(e.detail) != components::Alert::OK()) return;
    exchange(*_obj);
}

void ShopGoodsItem::MouseOverHandle(rt::MouseEvent&) { rollOver(); }

void ShopGoodsItem::MouseOutHandle(rt::MouseEvent&) { rollOut(); }

}  // namespace game::module
