/*
 * Draws one gift pack as a row: a level icon, a take link and a line of reward tiles. setData
 * picks the icon, settles the link's visibility and text, then passes each reward change to
 * setRewards, which adds a tile and returns where the next one starts. The static item stored on
 * an item tile is what its hover handler later gives to the shared item tip, and a click on the
 * link reads the pack kept in _data.
 */
#include "game/module/gameUI/QQGiftItem.h"

#include <cmath>

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/QQManager.h"
#include "game/common/StaticData.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/events/item/gift/TakeGiftEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/gameUI/Pic50.h"
#include "game/module/gameUI/RewardCellTips.h"
#include "game/module/gameUI/QQLayout.h"
#include "game/module/gameUI/RewardResourceCell.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "game/ui/Layout.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/common/ResourceResultVO.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/compass/QQCompassBasicVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/QQVO.h"
#include "game/vo/qq/QQInfoVO.h"
#include "game/vo/qq/QQPacksVO.h"
#include "rt/Array.h"
#include "rt/Error.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(QQGiftItem, "game.module.gameUI.QQGiftItem") {
    c.var(u"takeGift", &QQGiftItem::takeGift).var(u"spritLayer", &QQGiftItem::spritLayer).constructible();
}

using common::lang;
using utils::StringUtil;
using vo::compass::QQCompassBasicVO;

namespace {

// Decides which of the two tile forms setRewards builds; the types missing here are tried as items
// next.
bool isResource(const rt::String& type) {
    for (const char16_t* t : {u"SAILOR", u"SUPPLY", u"GOLD", u"COINS", u"MILITARY", u"MIRACLE", u"REPUTATION"})
        if (type == t) return true;
    return false;
}

// The item kind of a reward type; "" for a type that is not an item.
rt::String itemKind(const rt::String& type) {
    using I = vo::item::ItemBasicVO;
    const std::pair<const char16_t*, const char16_t*> kinds[] = {
        {u"CHEST", I::CHESTS}, {u"EQUIPMENT", I::EQUIPMENTS}, {u"FRAGMENT", I::FRAGMENTS},
        {u"MAP", I::MAPS},     {u"PROPS", I::PROPS},           {u"DESIGN", I::DESIGNS},
        {u"STUFF", I::STUFFS}, {u"BLESSING", I::BLESSING},     {u"SHIP", I::SHIP}};
    for (const auto& [t, kind] : kinds)
        if (type == t) return kind;
    return u"";
}

}  // namespace

QQGiftItem::QQGiftItem() {
    const auto layout = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"qqGiftItem");
    // Kept because addResourceCell needs this layout property for every resource tile that
    // setRewards adds later.
    _numtxtProperty = layout.entry(u"numtxt").property();
    layout.build(*this, *this, {ui::Layout::Kind::Text});
    takeGift->setHtmlText(StringUtil::substitute(lang(u"200232"), lang(u"1300001")));
    spritLayer = rt::make<rt::Sprite>();
    spritLayer->setName(u"spritLayer");
    addChild(spritLayer);
    // Subscribed once for the life of the row; setData turns the clicks on and off through the
    // link's mouseEnabled.
    _listeners.on(*takeGift, rt::MouseEvent::CLICK, this, &QQGiftItem::takeGiftClick);
}

// Meant for a freshly made row: tiles are added to spritLayer without emptying it. A null pack is
// stored, but nothing is drawn for it.
void QQGiftItem::setData(const rt::Ref<vo::qq::QQPacksVO>& value, bool isHaveTake) {
    _data = value;
    if (!_data) return;
    const bool blue = QQCompassBasicVO::isBule();
    const rt::String word = common::QQManager::diamondWord();
    if (_data->yellow_vip_level > 0) {
        // The pack's level is in yellow_vip_level on both platforms; only the class differs. Level
        // 3 gives "010616" with 3 on blue and "010607" with 3 elsewhere.
        const rt::String className = StringUtil::substitute(lang(blue ? u"010616" : u"010607"), _data->yellow_vip_level);
        _icon = rt::as<rt::DisplayObject>(utils::Initialization::getInstance(className));
        if (_icon) {
            _icon->setName(u"levelIcon");
            _icon->setX(-30);
            _icon->setY(15);
            addChild(_icon);
            utils::ToolTipUtil::getInstance(_icon)->setToolTip(
                StringUtil::substitute(lang(u"010610"), word, _data->yellow_vip_level));
        } else {
            utils::Log::print(this, u"no level icon class", className);
        }
    }
    // Has to come before the link step below, which can hide the link but never shows it. With
    // isHaveTake false the link therefore stays hidden even for a pack of the player's own level.
    if (_icon) {
        _icon->setVisible(isHaveTake);
        takeGift->setVisible(isHaveTake);
    }

    const auto& qq = model::MainModelLocator::getInstance()->qq;
    const auto info = qq ? qq->info() : nullptr;
    // Compares the pack's level with the player's. A level 3 pack for a level 3 player keeps its
    // link, clickable only if is_allow_take is set; for a level 4 player the link is hidden.
    auto link = [this](std::uint32_t level) {
        if (_data->yellow_vip_level != level) {
            takeGift->setVisible(false);
            return;
        }
        const bool takeable = _data->is_allow_take;
        takeGift->setHtmlText(StringUtil::substitute(lang(u"200232"), lang(takeable ? u"1300001" : u"010609")));
        takeGift->setMouseEnabled(takeable);
    };
    // A missing info counts as level 0, so the link of a pack with a level above 0 is hidden.
    if (QQCompassBasicVO::isYellow()) link(info ? info->yellow_vip_level : 0);
    if (blue) link(info ? info->blue_vip_level : 0);

    // x runs along the row: each call returns the start of the next tile. A pack without rewards
    // gets no tiles, and entries that are not reward changes are passed over.
    double x = 0;
    if (_data->rewards && _data->rewards->changes)
        for (const rt::Value& v : _data->rewards->changes->items())
            if (auto change = v.as<vo::common::ResourceResultVO>()) x = setRewards(change, x);
}

double QQGiftItem::setRewards(const rt::Ref<vo::common::ResourceResultVO>& change, double x) {
    if (isResource(change->type)) {
        const auto [bg, icon, num] = addResourceCell(*spritLayer, change->type, _numtxtProperty);
        bg->setX(x);
        num->setX(x);
        num->setText(rt::numberToString(change->amount));
        utils::ToolTipUtil::getInstance(icon)->setToolTip(resourceTip(change->title, change->amount));
        // The step is the tile's width plus a gap of 10, cut to a whole pixel: a tile 50.6 wide at
        // x 0 puts the next one at 60.
        return std::trunc(x + bg->width() + 10);
    }
    const rt::String kind = itemKind(change->type);
    // Returning x unchanged lets the next reward take this place, so the row has no gap.
    if (kind.isEmpty()) {
        utils::Log::print(this, u"a reward of another type has no tile:", change->type);
        return x;
    }
    rt::Ref<rt::Object> entry;
    // A failed table read is logged and leaves entry null; the tile is still added and the
    // remaining rewards are still drawn.
    try {
        entry = common::StaticData::getInstance()->getItemData(kind, rt::Value(change->id));
    } catch (const rt::Error& e) {
        utils::Log::print(this, u"the item tables are not read:", e.message());
    }
    auto pic = rt::make<Pic50>();
    pic->setName(u"pic50");
    if (entry) {
        pic->setImage(rt::toString(rt::getProperty(*entry, u"name")), false);
        // The amount is optional in the static entry, so it is checked before it is read.
        if (rt::hasProperty(*entry, u"amount"))
            pic->setNum(rt::toInt32(rt::getProperty(*entry, u"amount")));
    } else {
        utils::Log::print(this, u"no static item for the reward", change->type);
    }
    pic->setX(x);
    pic->setY(0);
    // itemMouseOver reads this value back from the tile to fill the tip.
    pic->setData(rt::Value(entry));
    spritLayer->addChild(pic);
    _listeners.on(*pic, rt::MouseEvent::MOUSE_OVER, this, &QQGiftItem::itemMouseOver);
    _listeners.on(*pic, rt::MouseEvent::MOUSE_OUT, this, &QQGiftItem::itemMouseOut);
    return std::trunc(x + pic->width() + 10);
}

void QQGiftItem::takeGiftClick(rt::MouseEvent&) {
    if (!_data) return;
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                    rt::make<events::item::gift::TakeGiftEvent>(_data->pack_id));
}

void QQGiftItem::itemMouseOver(rt::MouseEvent& e) {
    // The current target is the object the listener was added to, so this finds the tile even when
    // the pointer is over one of its children.
    auto* pic = e.currentTargetAs<Pic50>();
    if (!pic) return;
    showItemRewardTip(pic->data);
}

void QQGiftItem::itemMouseOut(rt::MouseEvent&) { ItemTipPanel::getInstance()->removeEvent(); }

}  // namespace game::module::gameUI
