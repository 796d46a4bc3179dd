/*
 * Builds one shop entry from its skin, fills it from an entry record and turns a confirmed click
 * into a purchase event. The constructor looks up the children and hooks the buy button; setData
 * stores the record, writes amount and price, and leaves name, picture and tip to getItemVo. The
 * stored record links display and purchase: buyClick takes the price from it for the confirmation,
 * and buyHandler, called from there, takes its id. Until setData has stored a record, a click does
 * nothing. isPlainResource decides throughout whether an entry is a bare resource or has a static
 * item behind it.
 */
#include "game/module/exchange/ShopShelfItem.h"

#include <cmath>

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/components/GameLoader.h"
#include "game/events/exchange/ExchangeShopPurchaseEvent.h"
#include "game/module/BuyBasicSinglePanel.h"
#include "game/module/PayPanel.h"
#include "game/module/exchange/exchange/GoodsBox.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/gameUI/Pic50.h"
#include "game/module/gameUI/ShipInfoToolTip.h"
#include "game/module/partners/PatnerTipPanel.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/GameFormat.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/LanguageClassManager.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/common/ResourceResultVO.h"
#include "game/vo/exchange/ShopShelfItemVO.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/inn/RecruitPartnerSimpleVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/item/ItemFragmentVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/TextField.h"
#include "rt/TextFormat.h"
#include "rt/Weakly.h"

namespace game::module::exchange {

using P = ShopShelfItem;
// The layout build in the constructor fills these four members by name; nothing else here assigns
// them, and btn is used unchecked right after it. The texts and price marks are nested inside
// listbg, so they are looked up by hand instead.
RT_DEFINE_CLASS(ShopShelfItem, "game.module.exchange.ShopShelfItem") {
    c.var(u"listbg", &P::listbg)
        .var(u"btn", &P::btn)
        .var(u"chaozhiIcon", &P::chaozhiIcon)
        .var(u"tehuiIcon", &P::tehuiIcon)
        .constructible();
}

using common::lang;
using vo::common::ResourceResultVO;

namespace {

// Gives null for a null clip, so a lookup can be chained on a part the skin may lack; the caller
// decides whether to check the result.
template <class T>
rt::Ref<T> childOf(const rt::Ref<rt::MovieClip>& clip, const char16_t* name) {
    return clip ? rt::as<T>(clip->getChildByName(name)) : nullptr;
}

}  // namespace

ShopShelfItem::ShopShelfItem() {
    ui::Layout::of(common::Constants::UIC_EXCHANGE(), u"shopPanel/shelfItem").build(*this, *this, {ui::Layout::Kind::DisplayObject});
    _imgLoadler = rt::make<components::GameLoader>(u"", 50, 50, true, false);
    _imgLoadler->setName(u"imgLoadler");
    _imgLoadler->setX(1);
    _imgLoadler->setY(0.5);
    if (auto image = childOf<rt::DisplayObjectContainer>(listbg, u"image")) image->addChild(_imgLoadler);
    // The shelf's skin is the goods box's: its texts are never null.
    nameTxt = exchange::GoodsBox::skinText(listbg, u"goodsTitle");
    numTxt = exchange::GoodsBox::skinText(listbg, u"numtext");
    priceTxt = exchange::GoodsBox::skinText(listbg, u"goodspriceout");
    for (const auto& t : {nameTxt, numTxt, priceTxt}) t->setSelectable(false);
    nameTxt->setWidth(200);
    priceTxt->setWidth(200);
    // setData switches both marks without a null check, so the skin has to contain them.
    coinsIcon = childOf<rt::DisplayObject>(listbg, u"coinsIcon");
    goldIcon = childOf<rt::DisplayObject>(listbg, u"goldIcon");
    if (auto text = childOf<rt::TextField>(btn, u"text")) text->setText(lang(u"1500507"));
    // With the children out of the way, the pointer meets btn itself even over its label, so the
    // hand cursor and the click cover the whole button.
    btn->setMouseChildren(false);
    btn->setButtonMode(true);
    _listeners.on(*btn, rt::MouseEvent::CLICK, this, &ShopShelfItem::buyClick);
}

// Entries that pass take their name and picture from the resource alone and never reach the static
// item lookup. SPIRIT is the split case: child_id 0 is the bare resource, while child_id 7 goes on
// to itemOf.
bool ShopShelfItem::isPlainResource(const rt::String& resource, std::uint32_t child_id) {
    for (const char16_t* plain : {ResourceResultVO::SAILOR, ResourceResultVO::SUPPLY, ResourceResultVO::GOLD,
                                  ResourceResultVO::COINS, ResourceResultVO::MILITARY, ResourceResultVO::MIRACLE,
                                  ResourceResultVO::REPUTATION, ResourceResultVO::SCORE})
        if (resource == plain) return true;
    return resource == ResourceResultVO::SPIRIT && child_id == 0;
}

std::uint32_t ShopShelfItem::discountText(double discount) {
    const double d = utils::LanguageClassManager::getInstance()->getDiscount(discount);
    // A discount that comes back as NaN or infinite is shown as 0 instead of going into the
    // integer conversion.
    return rt::toUint32(rt::Value(std::isfinite(d) ? d : 0));
}

rt::Ref<rt::Object> ShopShelfItem::itemOf(const vo::exchange::ShopShelfItemVO& entry) {
    if (isPlainResource(entry.resource, entry.child_id)) return nullptr;
    // The kind to look up comes from one of two fields. An entry with resource "SHIP" is looked up
    // under "SHIP", and one with resource "ITEM" under whatever its item_categroy says.
    const rt::String kind = entry.resource == u"ITEM" ? entry.item_categroy : entry.resource;
    return common::StaticData::getInstance()->getItemData(kind, rt::Value(entry.child_id));
}

rt::String ShopShelfItem::entryName(const vo::exchange::ShopShelfItemVO& entry) {
    const rt::String amount = u" " + utils::GameFormat::getMyriadNumber2(entry.capacity);
    if (isPlainResource(entry.resource, entry.child_id)) return ResourceResultVO::getIconTip(entry.resource) + amount;
    return gameUI::recordText(itemOf(entry), u"title") + amount;
}

// A null record is ignored and the entry keeps showing the previous one. The record is stored
// first because getItemVo reads it from the member.
void ShopShelfItem::setData(const rt::Ref<vo::exchange::ShopShelfItemVO>& value) {
    if (!value) return;
    _shopShelfItemVo = value;
    numTxt->setText(utils::GameFormat::getMyriadNumber2(value->capacity));
    const std::uint32_t off = discountText(value->discount);
    // A non-zero gold price wins over coins. With golds 20 and coins 5000 the gold mark and 20 are
    // shown, and buyClick, which makes the same test, asks for 20 gold; the two tests have to stay
    // alike.
    const bool gold = value->golds != 0;
    goldIcon->setVisible(gold);
    coinsIcon->setVisible(!gold);
    priceTxt->setText(gold ? utils::StringUtil::substitute(lang(u"1500513"), rt::Value(value->golds), rt::Value(off))
                           : utils::StringUtil::substitute(lang(u"1500513"),
                                                           rt::Value(utils::GameFormat::getMyriadNumber2(value->coins)),
                                                           rt::Value(off)));
    // This has to come before the colouring below: it writes the name, and a text format set on a
    // field applies to the text already in it.
    getItemVo();
    // The limit is inclusive and tests the raw discount, not the figure from discountText: 0.3
    // counts as a bargain, 0.31 does not.
    const bool bargain = value->discount <= 0.3;
    if (bargain) {
        auto format = rt::make<rt::TextFormat>();
        format->color = 0xFF33CCu;
        nameTxt->setTextFormat(format);
    }
    // The spark is the skin's own child, a skin may lack it.
    if (const auto spark = childOf<rt::DisplayObject>(listbg, u"spark")) spark->setVisible(bargain);
    // Exactly one of the two marks is visible, depending on the record's flag.
    chaozhiIcon->setVisible(value->recommend);
    tehuiIcon->setVisible(!value->recommend);
}

// Relies on setData having stored a record, which it dereferences unchecked. Plain resources
// finish in the first branch with a text tool tip; static items get the hover handlers instead,
// since their tip depends on the item's type.
void ShopShelfItem::getItemVo() {
    const auto& vo = _shopShelfItemVo;
    if (isPlainResource(vo->resource, vo->child_id)) {
        const rt::String tip = ResourceResultVO::getIconTip(vo->resource);
        nameTxt->setText(tip);
        _imgLoadler->loadElement(utils::ImgUrlUtil::getIcon(vo->resource + u"_BIG"));
        utils::ToolTipUtil::getInstance(self<ShopShelfItem>())->setToolTip(tip);
        return;
    }
    const auto item = itemOf(*vo);
    if (!item) return;
    nameTxt->setText(gameUI::recordText(item, u"title"));
    // Two texts of the static row are used: the title is what the player reads, the name is the
    // key for the picture's address.
    const rt::String name = gameUI::recordText(item, u"name");
    // A fragment may be marked in either field, as its own resource or as the category of an
    // "ITEM" entry, so both are tested, matching the two ways itemOf looks it up.
    if (vo->resource == u"SHIP") {
        _imgLoadler->loadElement(utils::ImgUrlUtil::getShipImg(name));
    } else if (vo->resource == vo::item::ItemBasicVO::FRAGMENTS || vo->item_categroy == vo::item::ItemBasicVO::FRAGMENTS) {
        auto image = childOf<rt::DisplayObjectContainer>(listbg, u"image");
        // The fragment's loader is constructed with a different last argument, so a new one
        // replaces the old. The old one leaves its parent first, or two pictures would lie on top
        // of each other in the holder.
        if (_imgLoadler->parent()) _imgLoadler->parent()->removeChild(_imgLoadler);
        _imgLoadler = rt::make<components::GameLoader>(utils::ImgUrlUtil::getGoodPic(name), 50, 50, true, true);
        _imgLoadler->setName(u"imgLoadler");
        _imgLoadler->setX(1);
        _imgLoadler->setY(0.5);
        // The picture's holder is the skin's own child, a skin may lack it.
        if (image) image->addChild(_imgLoadler);
    } else {
        _imgLoadler->loadElement(utils::ImgUrlUtil::getGoodPic(name));
    }
    itemBaseVo = item;
    // Dropping the earlier connections first keeps a second setData from connecting the handlers
    // twice.
    _itemListeners.clear();
    _itemListeners.on(*this, rt::MouseEvent::MOUSE_OVER, this, &ShopShelfItem::itemMouseOver);
    _itemListeners.on(*this, rt::MouseEvent::MOUSE_OUT, this, &ShopShelfItem::itemMouseOut);
}

// The item is held as a plain object, so its runtime type picks the tip panel. The first cast that
// succeeds decides; a type derived from another one tested here must therefore be tested before
// it. An item matching none of them shows no tip.
void ShopShelfItem::itemMouseOver(rt::MouseEvent&) {
    if (!itemBaseVo) return;
    using gameUI::ItemTipPanel;
    if (auto ship = rt::as<vo::shipyard::ShipSimpleVO>(itemBaseVo)) {
        gameUI::ShipInfoToolTip::getInstance()->setBaseData(ship);
    } else if (auto equipment = rt::as<vo::fleet::EquipmentRoleSimpleVO>(itemBaseVo)) {
        ItemTipPanel::getInstance()->setEquipmentDataForRewards(equipment);
    } else if (auto partner = rt::as<vo::inn::RecruitPartnerSimpleVO>(itemBaseVo)) {
        partners::PatnerTipPanel::getInstance()->setBaseData(partner);
    } else if (auto fragment = rt::as<vo::item::ItemFragmentVO>(itemBaseVo)) {
        ItemTipPanel::getInstance()->setFragmentData(fragment);
    } else if (auto basic = rt::as<vo::item::ItemBasicVO>(itemBaseVo)) {
        ItemTipPanel::getInstance()->setItemData(basic, u"", false);
    }
}

// It does not track which panel itemMouseOver used, so it tells all three to go. Asking for
// existing() rather than getInstance() avoids creating a panel just to hide it.
void ShopShelfItem::itemMouseOut(rt::MouseEvent&) {
    if (auto tip = gameUI::ItemTipPanel::existing()) tip->removeEvent();
    if (auto tip = gameUI::ShipInfoToolTip::existing()) tip->removeEvent();
    if (auto tip = partners::PatnerTipPanel::existing()) tip->removeEvent();
}

// Sends nothing itself: it passes the price and currency to the confirmation, with buyHandler as
// the callback.
void ShopShelfItem::buyClick(rt::MouseEvent&) {
    if (!_shopShelfItemVo) return;
    const bool gold = _shopShelfItemVo->golds != 0;
    PayPanel::showPayPanel(utils::StringUtil::substitute(lang(u"1500511"), rt::Value(0)),
                           static_cast<std::int32_t>(gold ? _shopShelfItemVo->golds : _shopShelfItemVo->coins),
                           rt::weakly(this, &ShopShelfItem::buyHandler), u"", u"",
                           gold ? BuyBasicSinglePanel::GOLD_TYPE : BuyBasicSinglePanel::COINS_TYPE);
}

// The event names the entry by its id; the price shown in the confirmation is not part of it.
void ShopShelfItem::buyHandler() {
    if (!_shopShelfItemVo) return;
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MAIN, rt::make<events::exchange::ExchangeShopPurchaseEvent>(_shopShelfItemVo->id, true));
}

}  // namespace game::module::exchange
