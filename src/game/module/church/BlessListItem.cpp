/*
 * Shows one drawn blessing with a link to pick it up and a link to sell it. setData resets the
 * cell, looks up the kind and draws its picture. The links send events that name the drawn
 * blessing by its blessing_id, while the touch tip goes by item_id; neither link changes the cell
 * itself. A sale may first pass through an alert, but both ways end in sell. The pointer handlers
 * share report, which leaves the source in eventFlag for the listener to read.
 */
#include "game/module/church/BlessListItem.h"

#include "com/norrik/utils/MyString.h"
#include "game/common/AppManager.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/components/Alert.h"
#include "game/components/GameLoader.h"
#include "game/components/TextLink.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/events/church/PickUpBlessEvent.h"
#include "game/events/church/SellBlessEvent.h"
#include "game/events/core/CloseEvent.h"
#include "game/module/RareColor.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/Initialization.h"
#include "game/utils/StringUtil.h"
#include "game/vo/church/BlessBasicVO.h"
#include "game/vo/church/BlessItemVO.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"
#include "rt/Weakly.h"

namespace game::module::church {

using B = BlessListItem;
RT_DEFINE_CLASS(BlessListItem, "game.module.church.BlessListItem") {
    c.var(u"blessImage", &B::blessImage)
        .var(u"pickTxt", &B::pickTxt)
        .var(u"sellTxt", &B::sellTxt)
        .var(u"eventFlag", &B::eventFlag)
        .constructible();
}

using common::lang;
using components::velmarComponents::events::ItemRendererEvent;

rt::String BlessListItem::rareColor(std::int32_t rare) { return rareHtmlColor(rare); }

BlessListItem::BlessListItem() {
    setItemWidth(50);
    setItemHeight(70);
    const auto config = ui::Layout::of(common::Constants::UIC_CHURCH(), u"blessTab/blessList");
    config.build(*this, *this, {ui::Layout::Kind::DisplayObject});
    // Has to be settled before addIconHolder and the listeners below, which dereference
    // blessImage.
    if (ui::Layout::missing(blessImage)) blessImage = config.place(rt::make<rt::Sprite>(), u"blessImage", *this);
    for (auto [link, name, text] : {std::tuple{&pickTxt, u"pickTxt", u"200322"}, std::tuple{&sellTxt, u"sellTxt", u"200323"}}) {
        *link = rt::make<components::TextLink>();
        (*link)->setName(name);
        // The layout's properties are applied first, so the label and the width of 45 set next
        // hold whatever the layout says.
        utils::Initialization::initJsonString(**link, config.entry(name).property());
        (*link)->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(lang(text), u"#"));
        (*link)->setWidth(45);
        addChild(*link);
    }
    // Read after the layout has placed the link and before setData can shift it, since setData
    // works from this value each time.
    _sellX = sellTxt->x();
    _listeners.on(*pickTxt, rt::MouseEvent::CLICK, this, &BlessListItem::clickPickTxt);
    _listeners.on(*sellTxt, rt::MouseEvent::CLICK, this, &BlessListItem::clickSellTxt);
    iconImg = BlessPicture::addIconHolder(*this, *blessImage, _gameLoader);
    // These two events bubble, so crossing between the parts inside the picture can report an out
    // and an over again. The sell link uses the roll events, which do not.
    _listeners.on(*blessImage, rt::MouseEvent::MOUSE_OUT, this, &BlessListItem::MouseOutHandle);
    _listeners.on(*blessImage, rt::MouseEvent::MOUSE_OVER, this, &BlessListItem::MouseOverHandle);
    _listeners.on(*sellTxt, rt::MouseEvent::ROLL_OVER, this, &BlessListItem::SellTextOverHandle);
    _listeners.on(*sellTxt, rt::MouseEvent::ROLL_OUT, this, &BlessListItem::SellTextOutHandle);
    increaseBtn = common::AppManager::getInstance()->addIncreaseBtnHandler(
        *this, 36, 3, [this](rt::Event& e) { increaseBtnClickHandler(e); }, 16, 16);
}

// Null for an empty cell, and also when the item yields no kind, so callers test the result even
// where _vo is set.
rt::Ref<vo::church::BlessBasicVO> BlessListItem::kind() const { return _vo ? _vo->bless() : nullptr; }

void BlessListItem::setData(const rt::Value& value) {
    ItemRendererBase::setData(value);
    _vo = value.as<vo::church::BlessItemVO>();
    // Given data again (a pooled cell), the cell starts from its layout.
    pickTxt->setVisible(true);
    // With a layout position of 40, a kind of type 0 puts the link at 27. Without this line it
    // would still stand at 27 when the cell is next given a kind of another type.
    sellTxt->setX(_sellX);
    // Comes before both early returns, so a cell without an item or a kind keeps no glow from the
    // last one.
    _picture.clear();
    if (!_vo) return;
    const auto k = kind();
    if (!k) return;
    if (k->type == 0) {
        pickTxt->setVisible(false);
        sellTxt->setX(_sellX - 13);
    }
    _picture.show(*this, *blessImage, *_gameLoader, k->name, k->rare, *iconImg);
}

void BlessListItem::clickPickTxt(rt::MouseEvent&) {
    if (!_vo) return;
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_CHURCH,
                                                    rt::make<events::church::PickUpBlessEvent>(_vo->blessing_id));
}

// The direct sale and the confirmed one both end here. The confirmed one arrives later, when the
// cell may have been emptied, hence the test.
void BlessListItem::sell() {
    if (!_vo) return;
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_CHURCH,
                                                    rt::make<events::church::SellBlessEvent>(_vo->blessing_id));
}

void BlessListItem::clickSellTxt(rt::MouseEvent&) {
    if (!_vo) return;
    const auto k = kind();
    // Rarity 3 sells at once and rarity 4 asks first. An item without a kind also goes straight to
    // sell.
    if (k && k->rare > 3) {
        const rt::String name = u"<font color='" + rareColor(k->rare) + u"'>" + k->title + u"</font>";
        // The coloured title is substituted into the first line; for a price of 500 the second
        // line ends in 500.
        const rt::String text = utils::StringUtil::substitute(lang(u"200384"), rt::Value(name)) + u"\n" + lang(u"200385") +
                                rt::numberToString(k->sell_price);
        components::Alert::show(text, components::Alert::Flags{{components::Alert::OK(), components::Alert::CANCEL()}},
                                rt::weakly(this, &BlessListItem::CloseAlertPanelHandle),
                                true, 0, u"alert3");
        // The sale now waits for CloseAlertPanelHandle. Falling through to sell would send the
        // event before the player has answered.
        return;
    }
    sell();
}

void BlessListItem::CloseAlertPanelHandle(events::core::CloseEvent& e) {
    // Any other answer leaves the blessing where it is.
    if (rt::toString(e.detail) == components::Alert::OK()) sell();
}

void BlessListItem::report(const char16_t* flag, const char16_t* type) {
    // Set before the dispatch, because a listener reads the flag to tell the picture from the sell
    // link.
    eventFlag = flag;
    dispatchItemEvent(type);
}

// These four handlers report in the application build too, unlike those of BlessFragmentItem,
// which return early there.
void BlessListItem::MouseOverHandle(rt::MouseEvent&) { report(u"img", ItemRendererEvent::ITEMRENDERER_ROLL_OVER); }
void BlessListItem::MouseOutHandle(rt::MouseEvent&) { report(u"img", ItemRendererEvent::ITEMRENDERER_ROLL_OUT); }
void BlessListItem::SellTextOverHandle(rt::MouseEvent&) { report(u"txt", ItemRendererEvent::ITEMRENDERER_ROLL_OVER); }
void BlessListItem::SellTextOutHandle(rt::MouseEvent&) { report(u"txt", ItemRendererEvent::ITEMRENDERER_ROLL_OUT); }

// The id comes from the item itself, so this works without a kind; an empty cell passes 0.
void BlessListItem::increaseBtnClickHandler(rt::Event&) { BlessPicture::showTouchTip(_vo ? _vo->item_id : 0); }

}  // namespace game::module::church
