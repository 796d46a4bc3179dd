/*
 * Builds a task row from its layout, fills it from the task it is given and pulses its title on
 * request. The constructor reads the size and the two pulse colours once and connects the mouse;
 * dataChanged then sets text, colours and marks. tweenTask and tweenStop share the two held tweens
 * and both go through tweenKill first, so a new pulse does not run beside an old one. A click only
 * sends an item event; the row's look changes in setSelected.
 */
#include "game/module/task/TaskItem.h"

#include "game/common/Constants.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/StartNumberScript.h"
#include "game/ui/Layout.h"
#include "game/utils/Glow.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/task/TaskSimpleVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/InteractiveObject.h"
#include "rt/MouseEvent.h"
#include "rt/tween/TweenMax.h"

namespace game::module::task {

using R = TaskItem;
RT_DEFINE_CLASS(TaskItem, "game.module.task.TaskItem") {
    c.constructible()
        .var(u"cross", &R::cross)
        .var(u"exclamation", &R::exclamation)
        .var(u"ask", &R::ask)
        .var(u"bg1", &R::bg1)
        .var(u"bg2", &R::bg2)
        .var(u"starText", &R::starText)
        .var(u"nameText", &R::nameText)
        .var(u"star", &R::star);
}

TaskItem::TaskItem() {
    using ui::Layout;
    const auto layout = Layout::of(common::Constants::UIC_TASK(), u"taskItem");
    const auto size = layout.entry(u"config");
    setItemWidth(size.integer(u"width"));
    setItemHeight(size.integer(u"height"));
    _tint = static_cast<std::uint32_t>(size.integer(u"color"));
    _stroke = static_cast<std::uint32_t>(size.integer(u"stroke"));
    // This must come before the lines below: it is the step that gives the marks, labels and
    // backgrounds their objects, and they are used without a null test. The star is made by hand
    // and only takes its place from the layout.
    layout.build(*this, *this, {Layout::Kind::Button, Layout::Kind::Text, Layout::Kind::DisplayObject});
    star = layout.place(rt::make<gameUI::StartNumberScript>(), u"start", *this, u"star");
    // The marks and the star label lie on the two backgrounds (the row's two parts) and let a tap
    // through; the title keeps the mouse for the tip of a cut title and the row's mouse-over look
    // (a tap on it is the row's, as anywhere in the row).
    for (const auto& mark : {cross, exclamation, ask}) {
        mark->setVisible(false);
        // The marks are held as plain display objects, which have no mouse switch, hence the cast;
        // a mark of another kind is left as it is.
        if (auto m = rt::as<rt::InteractiveObject>(mark)) m->setMouseEnabled(false);
    }
    starText->setMouseEnabled(false);
    star->setMouseEnabled(false);
    // Switching off the star's own mouse does not cover its children, which could still catch a
    // tap.
    star->setMouseChildren(false);
    _listeners.on(*this, rt::MouseEvent::CLICK, this, &R::clickHandler);
    _listeners.on(*nameText, rt::MouseEvent::MOUSE_OVER, this, &R::mouseOverHandler);
    _listeners.on(*nameText, rt::MouseEvent::MOUSE_OUT, this, &R::mouseOutHandler);
}

void TaskItem::tweenKill() {
    tween1.kill();
    tween2.kill();
}

void TaskItem::setSelected(bool value) {
    ItemRendererBase::setSelected(value);
    for (const auto& bg : {bg1, bg2}) bg->setEnabled(!value);
}

// The title colour is set in rising priority: rarity, then status, then level. With an accepted
// task of level 20 and a role of level 15, the title first takes its rarity colour and ask is
// shown, then the level test hides ask and greys the title. At level 20 the test 20 < 20 fails and
// both stay.
void TaskItem::dataChanged() {
    const auto vo = data().as<vo::task::TaskSimpleVO>();
    if (!vo) return;
    setName(u"taskItem" + rt::numberToString(index));
    nameText->setText(vo->title);
    nameText->setTextColor(vo::item::ItemBasicVO::rareColor(vo->rare));
    if (vo->status == vo::task::TaskSimpleVO::UNAVAILABLE) nameText->setTextColor(0x333333);
    else if (vo->status == vo::task::TaskSimpleVO::ACCEPT) ask->setVisible(true);
    else if (vo->status == vo::task::TaskSimpleVO::COMPLETED) cross->setVisible(true);
    star->setVisible(vo->rare != 0);
    if (vo->rare != 0) star->setData(vo->rare, true, rt::null);
    const auto& main = model::MainModelLocator::getInstance()->main;
    // Without a main record there is no level to compare, so the status look stands.
    if (main && main->getRoleLevel() < static_cast<std::int32_t>(vo->require_min_level)) {
        ask->setVisible(false);
        nameText->setTextColor(0x666666);
    }
}

void TaskItem::tweenTask() {
    // The pulse starts from a title without filters, so a glow left by an earlier pulse does not
    // become its starting point.
    nameText->setFilters(rt::make<rt::Array>());
    tweenKill();
    tween1 = rt::tween::TweenMax::to(nameText, 1, {{u"glowFilter", rt::Value(utils::glow::pulseVars())}, {u"yoyo", true}, {u"repeat", -1}});
    auto tint = rt::make<rt::DynObject>();
    tint->set(u"tint", rt::Value(_tint));
    tint->set(u"tintAmount", rt::Value(0.5));
    tween2 = rt::tween::TweenMax::to(nameText, 1, {{u"colorTransform", rt::Value(tint)}, {u"yoyo", true}, {u"repeat", -1}});
}

void TaskItem::tweenStop() {
    tweenKill();
    tween1 = nullptr;
    tween2 = nullptr;
    nameText->setFilters(rt::make<rt::Array>());
    auto tint = rt::make<rt::DynObject>();
    tint->set(u"tint", rt::Value(0xE04E05));
    // With an amount of 0 the tint has no effect, whatever colour is named. The zero-length tween
    // applies this at once, so it needs no handle.
    tint->set(u"tintAmount", rt::Value(0));
    rt::tween::TweenMax::to(nameText, 0, {{u"colorTransform", rt::Value(tint)}});
    nameText->setStroke(_stroke);
}

// The title lies above the buttons and keeps the mouse, so a pointer on it is passed to both by
// hand; mouseOutHandler has to undo it on both.
void TaskItem::mouseOverHandler(rt::MouseEvent&) {
    for (const auto& bg : {bg1, bg2}) bg->takeMouseOver();
}

void TaskItem::mouseOutHandler(rt::MouseEvent&) {
    for (const auto& bg : {bg1, bg2}) bg->takeMouseOut();
}

void TaskItem::clickHandler(rt::MouseEvent&) {
    using components::velmarComponents::events::ItemRendererEvent;
    dispatchItemEvent(ItemRendererEvent::ITEMRENDER_SELECTED);
}

}  // namespace game::module::task
