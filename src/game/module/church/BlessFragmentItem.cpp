/*
 * Shows one blessing kind that can be built from fragments and turns a press on its button into a
 * build request. The constructor lays the cell out once, and setData then fills it for the kind it
 * is given. A press goes through ask, and the answer comes back to closeHandler, which sends the
 * event on OK. These steps share the kind in _vo, which is null for an empty cell, so each handler
 * that reads it tests it first.
 */
#include "game/module/church/BlessFragmentItem.h"

#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/church/FragmentComposeEvent.h"
#include "game/events/core/CloseEvent.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/Initialization.h"
#include "game/vo/church/BlessBasicVO.h"
#include "game/vo/church/BlessVO.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"
#include "rt/Weakly.h"

namespace game::module::church {

using F = BlessFragmentItem;
RT_DEFINE_CLASS(BlessFragmentItem, "game.module.church.BlessFragmentItem") {
    c.var(u"blessImage", &F::blessImage).constructible();
}

using common::lang;
using vo::item::ItemBasicVO;

BlessFragmentItem::BlessFragmentItem() {
    const auto config = ui::Layout::of(common::Constants::UIC_CHURCH(), u"fragmentComposeTab/itemList");
    config.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Button});
    // A plain sprite fills the gap when the layout gave no blessImage, because addIconHolder and
    // the pointer listeners below dereference it.
    if (ui::Layout::missing(blessImage)) blessImage = config.place(rt::make<rt::Sprite>(), u"blessImage", *this);
    for (auto [field, name] : {std::pair{&nameText, u"nameText"}, std::pair{&needFragmentText, u"needFragmentText"}}) {
        auto t = rt::make<display::GameTextField>();
        t->setName(name);
        t->setTextColor(0);
        t->setSelectable(false);
        t->setMultiline(false);
        utils::Initialization::initJsonString(*t, config.entry(name).property());
        // The fixed size comes after the layout's properties so that it overrides them. Auto
        // sizing goes off before the width is set, as a self-sizing field would not keep the 102.
        t->setAutoSize(u"none");
        t->setWidth(102);
        t->setAlign(u"center");
        t->setHeight(21);
        t->setMouseEnabled(false);
        addChild(t);
        *field = t;
    }
    iconImg = BlessPicture::addIconHolder(*this, *blessImage, _gameLoader);
    exChangeBtn->setHeight(25);
    exChangeBtn->setWidth(55);
    _listeners.on(*exChangeBtn, rt::MouseEvent::CLICK, this, &BlessFragmentItem::ExChangeBtnClickHandle);
    _listeners.on(*blessImage, rt::MouseEvent::MOUSE_OUT, this, &BlessFragmentItem::MouseOutHandle);
    _listeners.on(*blessImage, rt::MouseEvent::MOUSE_OVER, this, &BlessFragmentItem::MouseOverHandle);
    increaseBtn = common::AppManager::getInstance()->addIncreaseBtnHandler(
        *this, 64, 3, [this](rt::Event& e) { increaseBtnClickHandler(e); }, 16, 16);
}

void BlessFragmentItem::setData(const rt::Value& value) {
    ItemRendererBase::setData(value);
    _vo = value.as<vo::church::BlessBasicVO>();
    // Done before the null test, so that a cell emptied of its kind also loses the old glow and
    // its pending restart.
    _picture.clear();
    if (!_vo) return;
    _picture.show(*this, *blessImage, *_gameLoader, _vo->name, _vo->rare, *iconImg);
    nameText->setHtmlText(ItemBasicVO::getColor(_vo->title, titleColor(_vo->rare)));
    needFragmentText->setHtmlText(lang(u"200361") + u": " + ItemBasicVO::getColor(rt::numberToString(_vo->fragments), u"ff1e00"));
    ItemRendererBase::setData(value);
}

void BlessFragmentItem::ExChangeBtnClickHandle(rt::MouseEvent&) {
    if (!_vo) return;
    // With 30 fragments the first line ends in a red 30 and the second names the kind. The title's
    // colour comes from rareColorString here, not from the titleColor used on the cell.
    const rt::String text = lang(u"200388") + ItemBasicVO::getColor(rt::numberToString(_vo->fragments), u"ff1e00") + u"\n" +
                            lang(u"3000005") + ItemBasicVO::getColor(_vo->title, ItemBasicVO::rareColorString(_vo->rare), true);
    ask(text);
}

void BlessFragmentItem::closeHandler(events::core::CloseEvent& e) {
    // Any answer but OK ends here. _vo is tested again because setData may have emptied the cell
    // while the question was open.
    if (rt::toString(e.detail) != components::Alert::OK() || !_vo) return;
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_CHURCH,
                                                    rt::make<events::church::FragmentComposeEvent>(_vo->item_id));
}

void BlessFragmentItem::MouseOverHandle(rt::MouseEvent&) {
    if (common::AppConfig::isApp()) return;
    rollOver();
    // An empty cell still reports the roll-over; only the tip needs a kind.
    if (!_vo) return;
    auto bless = rt::make<vo::church::BlessVO>();
    bless->item_id = _vo->item_id;
    gameUI::ItemTipPanel::getInstance()->initBlessData(bless);
}

void BlessFragmentItem::MouseOutHandle(rt::MouseEvent&) {
    // Same test as in MouseOverHandle, so the two reports stay paired. There is no test of _vo:
    // the tip comes down even if the cell was emptied under the pointer.
    if (common::AppConfig::isApp()) return;
    rollOut();
    gameUI::ItemTipPanel::getInstance()->removeEvent(rt::null);
}

// An empty cell passes id 0 rather than reading a null _vo.
void BlessFragmentItem::increaseBtnClickHandler(rt::Event&) { BlessPicture::showTouchTip(_vo ? _vo->item_id : 0); }

}  // namespace game::module::church
