/*
 * Builds a fixed frame once from the layout, then rebuilds the level background and the picture at
 * each data change. Because new children are added on top, dataChanged raises the parts again in a
 * set order. The sparkle is separate: play starts it and a delayed tween calls hide. Pointer
 * events are passed on as item events, with the tip shown and removed alongside.
 */
#include "game/module/corps/CorpsPropItem.h"

#include "game/common/Constants.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/ui/Layout.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Initialization.h"
#include "game/vo/corps/ItemCorpsVO.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Weakly.h"
#include "rt/tween/TweenMax.h"

namespace game::module::corps {

using P = CorpsPropItem;
RT_DEFINE_CLASS(CorpsPropItem, "game.module.corps.CorpsPropItem") {
    c.constructible()
        .var(u"numText", &P::numText)
        .var(u"levelText", &P::levelText)
        .var(u"statusText", &P::statusText)
        .var(u"sparkBox", &P::sparkBox);
}

using components::velmarComponents::events::ItemRendererEvent;

namespace {

ui::Layout itemLayout() { return ui::Layout::of(common::Constants::UIC_CORPS(), u"corps/corpsPropsInfo/corpsProps/item"); }

// Moves a child to the highest index of its parent, so it is drawn over its siblings; a null
// object or one without a parent is left alone.
void toFront(const rt::Ref<rt::DisplayObject>& d) {
    if (!d) return;
    if (auto p = d->parent()) p->setChildIndex(d, p->numChildren() - 1);
}

}  // namespace

CorpsPropItem::CorpsPropItem() {
    setItemWidth(52);
    setItemHeight(52);
    using ui::Layout;
    const auto layout = itemLayout();
    layout.build(*this, *this, {Layout::Kind::DisplayObject});
    // Made by hand because its class is named by the entry's view key. It comes before the texts
    // are built, so that they lie over it.
    const auto icon = layout.entry(u"itemIcon");
    _itemIcon = rt::as<rt::DisplayObject>(utils::Initialization::getInstance(icon.key(u"view")));
    if (_itemIcon) {
        _itemIcon->setName(u"itemIcon");
        utils::Initialization::init(_itemIcon, this, rt::null, icon.property());
    }
    layout.build(*this, *this, {Layout::Kind::Text});
    sparkBox->stop();
    sparkBox->setVisible(false);
    // With its children closed to the mouse, the item itself is the target, so moving between its
    // parts does not fire over and out again and the tip does not flicker.
    setMouseChildren(false);
    setButtonMode(true);
    _listeners.on(*this, rt::MouseEvent::CLICK, this, &P::clickHandler);
    _listeners.on(*this, rt::MouseEvent::MOUSE_OVER, this, &P::mouseOverHandler);
    _listeners.on(*this, rt::MouseEvent::MOUSE_OUT, this, &P::mouseOutHandler);
}

rt::String CorpsPropItem::frameOf(std::int32_t level) {
    switch (level) {
        case 2: return u"ui.partner.green";
        case 3: return u"ui.partner.blue";
        case 4: return u"ui.partner.purple";
        case 5: return u"ui.partner.red";
        default: return u"ui.partner.white";
    }
}

// Data of another type leaves the old picture in place, but clears _vo, so mouseOverHandler shows
// no tip.
void CorpsPropItem::dataChanged() {
    _vo = data().as<vo::corps::ItemCorpsVO>();
    if (!_vo) return;
    if (_vo->amount > 1 && numText) numText->setHtmlText(rt::toString(rt::Value(_vo->amount)));
    const auto layout = itemLayout();
    // The old background leaves the display before a new one is made; otherwise one would pile up
    // with each change. The frame is its child and goes with it.
    if (_lvBg)
        if (auto p = _lvBg->parent()) p->removeChild(_lvBg);
    _lvBg = rt::make<rt::Sprite>();
    _lvBg->setName(u"lvBg");
    utils::Initialization::init(_lvBg, this, rt::null, layout.entry(u"lvBg").property());
    toFront(_lvBg);
    if (auto frame = rt::as<rt::DisplayObject>(utils::Initialization::getInstance(frameOf(_vo->level)))) {
        frame->setName(frameOf(_vo->level));
        utils::Initialization::init(frame, _lvBg.get(), rt::null, u"");
    }
    levelText->setHtmlText(u"lv" + rt::toString(rt::Value(_vo->level)));
    // The same replacement for the picture, which sits inside _itemIcon and so stays below the
    // level frame.
    if (_icon)
        if (auto p = _icon->parent()) p->removeChild(_icon);
    _icon = rt::make<components::GameLoader>(utils::ImgUrlUtil::getGoodPic(_vo->name), 50, 50, true, false);
    _icon->setName(u"icon");
    if (auto holder = rt::as<rt::DisplayObjectContainer>(_itemIcon))
        utils::Initialization::init(_icon, holder.get(), rt::null, layout.entry(u"itemIcon").property());
    // The order matters, as each call puts its object on top: with 8 children the level ends at
    // index 5, the count at 6 and the sparkle at 7.
    for (const rt::Ref<rt::DisplayObject>& d : {rt::Ref<rt::DisplayObject>(levelText), rt::Ref<rt::DisplayObject>(numText),
                                                 rt::Ref<rt::DisplayObject>(sparkBox)})
        toFront(d);
    sparkBox->stop();
}

// A second call while the sparkle runs starts again at frame 1 with the full delay; the old tween
// must be killed or its hide would cut the new play short.
void CorpsPropItem::play() {
    sparkBox->setVisible(true);
    sparkBox->gotoAndPlay(rt::Value(1));
    // The spark's hiding of the play before, if one was started.
    _sparkTween.kill();
    rt::tween::TweenVars vars{{u"onComplete", rt::tween::Callback(rt::weakly(this, &P::hide))}};
    // The maximum comes before the unsigned cast, since -1 would turn into 4294967295 seconds. A
    // negative delay becomes 0.
    vars.delay = static_cast<double>(static_cast<std::uint32_t>(std::max(0, itemLayout().entry(u"config").integer(u"delay"))));
    // The duration is 0, so nothing is animated: the tween serves as a timer that calls hide once
    // the delay has passed.
    _sparkTween = rt::tween::TweenMax::to(sparkBox, 0, vars);
}

// Hides and also stops the clip, so it does not go on playing unseen.
void CorpsPropItem::hide() {
    if (!sparkBox) return;
    sparkBox->setVisible(false);
    sparkBox->stop();
}

void CorpsPropItem::clickHandler(rt::MouseEvent&) {
    dispatchItemEvent(ItemRendererEvent::ITEMRENDER_SELECTED);
}

// The row's listeners hear of the roll-over first, then the tip opens if the item holds a prop.
void CorpsPropItem::mouseOverHandler(rt::MouseEvent&) {
    dispatchItemEvent(ItemRendererEvent::ITEMRENDERER_ROLL_OVER);
    if (_vo) gameUI::ItemTipPanel::getInstance()->setItemData(_vo, u"", false);
}

void CorpsPropItem::mouseOutHandler(rt::MouseEvent&) {
    dispatchItemEvent(ItemRendererEvent::ITEMRENDERER_ROLL_OUT);
    gameUI::ItemTipPanel::getInstance()->removeEvent(rt::null);
}

}  // namespace game::module::corps
