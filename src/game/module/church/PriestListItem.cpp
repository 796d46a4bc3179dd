/*
 * Shows one priest and turns clicks on it into donation events. The constructor prepares the
 * figure, arrow, title and gold button in a neutral state, and setData switches on what the
 * assigned priest allows. Both ways of paying end in donate, which sends the priest's id and the
 * currency to the church module; coins go there directly, gold only after the pay panel calls
 * back. _vo is the state the handlers share.
 */
#include "game/module/church/PriestListItem.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/church/DonateBlessEvent.h"
#include "game/module/PayPanel.h"
#include "game/module/gameUI/ItemBlessTipPanel.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/StringUtil.h"
#include "game/vo/church/PriestsVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"
#include "rt/Weakly.h"
#include "rt/tween/TweenMax.h"
#include "rt/tween/TweenVars.h"

namespace game::module::church {

using P = PriestListItem;
RT_DEFINE_CLASS(PriestListItem, "game.module.church.PriestListItem") {
    c.var(u"priest", &P::priest).var(u"priestName", &P::priestName).var(u"goldBlessBtn", &P::goldBlessBtn).constructible();
}

using common::lang;
using components::velmarComponents::events::ItemRendererEvent;
using vo::item::ItemBasicVO;

namespace {

// Looks up a named child and gives null when the parent is no container, so callers test the
// result before using it.
rt::Ref<rt::DisplayObject> childOf(const rt::Ref<rt::DisplayObject>& parent, const char16_t* name) {
    auto c = rt::as<rt::DisplayObjectContainer>(parent);
    return c ? c->getChildByName(name) : nullptr;
}

}  // namespace

PriestListItem::PriestListItem() {
    setItemWidth(110);
    setItemHeight(70);
    const auto config = ui::Layout::of(common::Constants::UIC_CHURCH(), u"blessTab/priestList");
    config.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Button, ui::Layout::Kind::Text});
    if (auto img = image()) {
        _listeners.on(*img, rt::MouseEvent::ROLL_OVER, this, &PriestListItem::MouseOverHandle);
        _listeners.on(*img, rt::MouseEvent::ROLL_OUT, this, &PriestListItem::MouseOutHandle);
        // The five figures lie in the same picture and start hidden, so setData only has to show
        // the one whose number is the priest's id.
        for (const char16_t* figure : {u"P1", u"P2", u"P3", u"P4", u"P5"})
            if (auto f = childOf(img, figure)) f->setVisible(false);
    }
    // The arrow is decoration: with its mouse input off it cannot take the pointer from what lies
    // around it.
    if (auto arrow = rt::as<rt::InteractiveObject>(direction())) arrow->setMouseEnabled(false);
    // Auto-sizing is off so that the fixed width of 120 holds and the centred title stays centred
    // whatever its length.
    priestName->setAutoSize(u"none");
    priestName->setWidth(120);
    priestName->setHeight(20);
    priestName->setAlign(u"center");
    priestName->setMouseEnabled(false);
    goldBlessBtn->setWidth(65);
    goldBlessBtn->setHeight(25);
    _listeners.on(*goldBlessBtn, rt::MouseEvent::MOUSE_OVER, this, &PriestListItem::GoldBlessBtnOverHandle);
    _listeners.on(*goldBlessBtn, rt::MouseEvent::MOUSE_OUT, this, &PriestListItem::GoldBlessBtnOutHandle);
}

rt::Ref<rt::DisplayObject> PriestListItem::image() const { return childOf(priest, u"Image"); }
rt::Ref<rt::DisplayObject> PriestListItem::direction() const { return childOf(priest, u"Direction"); }

// Fits the look and the click listeners to the priest. A null value leaves the look as it was, but
// _vo is then null and the click handlers do nothing.
void PriestListItem::setData(const rt::Value& value) {
    _vo = value.as<vo::church::PriestsVO>();
    if (_vo) {
        const auto img = image();
        // The id picks the figure by name: id 3 shows "P3". An id without a figure shows none.
        if (auto f = childOf(img, (u"P" + rt::numberToString(_vo->id)).data())) f->setVisible(true);
        priestName->setHtmlText(_vo->title.isNull() ? rt::String::empty() : _vo->title);
        // The priest's id doubles as the rarity rank that selects the title colour.
        priestName->setTextColor(ItemBasicVO::rareColor(static_cast<std::int32_t>(_vo->id)));
        auto figure = rt::as<rt::Sprite>(img);
        if (_vo->is_allow_coins) {
            // An empty filter list takes off the grey that an earlier priest in this cell may have
            // left.
            priest->setFilters(rt::make<rt::Array>());
            if (figure) {
                figure->setButtonMode(true);
                figure->setUseHandCursor(true);
                _listeners.on(*figure, rt::MouseEvent::CLICK, this, &PriestListItem::ImageIsClickHandle);
            }
        } else {
            if (figure) {
                figure->setButtonMode(false);
                figure->setUseHandCursor(false);
                _listeners.off(*figure, rt::MouseEvent::CLICK, this, &PriestListItem::ImageIsClickHandle);
            }
            // The tween has zero length: it serves to set the colour filter, not to animate it.
            // Saturation 0 takes the colour out of the whole priest picture.
            rt::tween::TweenMax::to(priest, 0,
                                    {{u"colorMatrixFilter",
                                      rt::Value(rt::tween::props({{u"colorize", rt::Value(0xFFFFFF)},
                                                                  {u"amount", rt::Value(1)},
                                                                  {u"contrast", rt::Value(0.3)},
                                                                  {u"brightness", rt::Value(0.01)},
                                                                  {u"saturation", rt::Value(0)},
                                                                  {u"hue", rt::Value(0)}}))}});
        }
        if (_vo->id > 4)
            if (auto arrow = direction()) arrow->setVisible(false);
        // Both conditions must hold: priest 1 has no gold button even if its record allows gold,
        // while priest 2 has one exactly when its record does.
        const bool gold = _vo->id > 1 && _vo->is_allow_golds;
        goldBlessBtn->setVisible(gold);
        if (gold) _listeners.on(*goldBlessBtn, rt::MouseEvent::CLICK, this, &PriestListItem::GoldBlessBtnClickHandle);
        else _listeners.off(*goldBlessBtn, rt::MouseEvent::CLICK, this, &PriestListItem::GoldBlessBtnClickHandle);
    }
    // The base class gets the value last, after the cell's own look is settled, and also when the
    // value is null.
    ItemRendererBase::setData(value);
}

// Reads _vo unchecked, so the caller must have tested it first.
rt::String PriestListItem::coloredTitle() const {
    return u"<font color='#" + ItemBasicVO::rareColorString(static_cast<std::int32_t>(_vo->id)) + u"'>" + _vo->title +
           u"</font>";
}

// The single exit for both currencies: false donates coins, true gold.
void PriestListItem::donate(bool gold) {
    if (!_vo) return;
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_CHURCH,
                                                    rt::make<events::church::DonateBlessEvent>(_vo->id, gold));
}

void PriestListItem::ImageIsClickHandle(rt::MouseEvent&) { donate(false); }

// Nothing is donated here. The panel receives the question, the price and a weakly bound callback,
// and AlertCloseHandle donates when the panel calls it.
void PriestListItem::GoldBlessBtnClickHandle(rt::MouseEvent&) {
    if (!_vo) return;
    using gameUI::setting::AutoBuySettingManager;
    PayPanel::showPayPanel(utils::StringUtil::substitute(lang(u"200380"), rt::Value(coloredTitle())),
                           static_cast<std::int32_t>(_vo->require_golds), rt::weakly(this, &PriestListItem::AlertCloseHandle),
                           AutoBuySettingManager::PRIEST_BLESS, AutoBuySettingManager::FUNCTION, 1);
}

// donate reads _vo at this moment, so the donation goes to the priest the cell holds when the
// panel answers.
void PriestListItem::AlertCloseHandle() { donate(true); }

void PriestListItem::GoldBlessBtnOverHandle(rt::MouseEvent&) {
    if (!_vo) return;
    // The tip has two lines: the title in the priest's colour, then the price sentence with the
    // amount in red.
    const rt::String title =
        ItemBasicVO::getColor(_vo->title, ItemBasicVO::rareColorString(static_cast<std::int32_t>(_vo->id)), true);
    const rt::String price = ItemBasicVO::getColor(rt::numberToString(_vo->require_golds), u"ff0000");
    gameUI::ItemBlessTipPanel::getInstance()->setString(title + u"\n" +
                                                        utils::StringUtil::substitute(lang(u"200381"), rt::Value(price)));
}

void PriestListItem::GoldBlessBtnOutHandle(rt::MouseEvent&) { gameUI::ItemBlessTipPanel::getInstance()->removeEvent(rt::null); }

void PriestListItem::MouseOverHandle(rt::MouseEvent&) {
    dispatchItemEvent(ItemRendererEvent::ITEMRENDERER_ROLL_OVER);
}

void PriestListItem::MouseOutHandle(rt::MouseEvent&) {
    dispatchItemEvent(ItemRendererEvent::ITEMRENDERER_ROLL_OUT);
}

}  // namespace game::module::church
