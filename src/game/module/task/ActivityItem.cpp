/*
 * Draws one task as a list row and turns the pointer's actions on it into events. The constructor
 * builds the parts once from the layout and attaches the listeners; dataChanged then refills those
 * parts from whatever task the row is given. That task is also kept in _professionVo, which the
 * link's handler reads at click time. The row does not select itself on a click: it dispatches an
 * item event, and setSelected changes the backgrounds when it is called.
 */
#include "game/module/task/ActivityItem.h"

#include <algorithm>
#include <cmath>

#include "com/norrik/utils/MyString.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/Button.h"
#include "game/components/TextLink.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/model/TaskModelLocator.h"
#include "game/module/task/ProfessionTaskWindow.h"
#include "game/ui/Layout.h"
#include "game/utils/Initialization.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/main/StaticTables.h"
#include "game/vo/task/CurrentProfessionVO.h"
#include "game/vo/task/ProfessionTaskVO.h"
#include "game/vo/task/TaskProfessionVO.h"
#include "game/vo/task/TaskSimpleVO.h"
#include "rt/InteractiveObject.h"
#include "rt/MouseEvent.h"

namespace game::module::task {

using R = ActivityItem;
RT_DEFINE_CLASS(ActivityItem, "game.module.task.ActivityItem") {
    c.constructible()
        .var(u"bg1", &R::bg1)
        .var(u"bg2", &R::bg2)
        .var(u"cross", &R::cross)
        .var(u"exclamation", &R::exclamation)
        .var(u"ask", &R::ask)
        .var(u"numTxt", &R::numTxt)
        .var(u"nameText", &R::nameText)
        .var(u"currentTxt", &R::currentTxt);
}

using vo::task::TaskSimpleVO;

namespace {

constexpr std::uint32_t HIGHLIGHT = 0xFFFF00;

// The static record of a task's profession, else the one the reply gave it.
rt::Ref<vo::task::TaskProfessionVO> professionOf(const TaskSimpleVO& task) {
    // The static table wins over the reply. The result is still null when the table has no such
    // row and the task carries no profession, so the caller has to test it.
    if (auto row = vo::main::StaticTables::row(u"professionStaticData", rt::Value(task.prof_id)).as<vo::task::TaskProfessionVO>())
        return row;
    return task.profession;
}

// A mark or picture on the row's background takes no mouse: a tap there reaches the background.
void passTaps(const rt::Ref<rt::DisplayObject>& part) {
    // A part that is not an InteractiveObject has no mouse switch and is skipped; null is skipped
    // the same way.
    if (auto i = rt::as<rt::InteractiveObject>(part)) i->setMouseEnabled(false);
}

// The family icon's symbol of a task name, by its part before the first "_"; "" for none.
rt::String familySymbol(const rt::String& name) {
    // "QC2_07" has its "_" at 3 and gives "QC2"; a name without "_" gives -1 and is taken whole.
    // The match is exact, so "QC10_1" gives "QC10" and finds no icon.
    const auto at = name.indexOf(u"_");
    const rt::String family = at < 0 ? name : name.substring(0, at);
    if (family == u"QC1") return u"task.ExploreIcon";
    if (family == u"QC2") return u"task.BusinessIcon";
    if (family == u"QC3") return u"task.SoldierIcon";
    return rt::String::empty();
}

}  // namespace

// Ranks outside 1 to 4 fall to plain digits: 0 gives "0" and 5 gives "5".
rt::String ActivityItem::numeral(std::uint32_t rank) {
    switch (rank) {
        case 1: return u"Ⅰ";
        case 2: return u"Ⅱ";
        case 3: return u"Ⅲ";
        case 4: return u"Ⅳ";
        default: return rt::numberToString(rank);
    }
}

ActivityItem::ActivityItem() {
    using ui::Layout;
    const auto layout = Layout::of(common::Constants::UIC_TASK(), u"activityItem");
    const auto size = layout.entry(u"config");
    setItemWidth(size.integer(u"width"));
    setItemHeight(size.integer(u"height"));
    // Has to come before the loops and listeners below: the marks and labels they dereference are
    // not assigned anywhere else in this constructor.
    layout.build(*this, *this, {Layout::Kind::Button, Layout::Kind::Text, Layout::Kind::DisplayObject});
    for (const auto& mark : {ask, exclamation, cross}) {
        mark->setVisible(false);
        passTaps(mark);
    }
    // The labels lie on the background and let a tap through to it; the title keeps the mouse for
    // the tip of a cut title (a tap on it is the row's).
    for (const auto& t : {numTxt, currentTxt}) t->setMouseEnabled(false);
    _listeners.on(*this, rt::MouseEvent::CLICK, this, &R::clickHandler);
    _listeners.on(*this, rt::MouseEvent::ROLL_OVER, this, &R::overHandler);
    _listeners.on(*this, rt::MouseEvent::ROLL_OUT, this, &R::outHandler);
    _setProfessionBtn = layout.place(rt::make<components::TextLink>(true, rt::null, -1), u"setProfessionBtn", *this,
                                     u"setProfessionBtn");
    _setProfessionBtn->setText(common::lang(u"110409"));
    _setProfessionBtn->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(common::lang(u"110409"), u"#"));
    _listeners.on(*_setProfessionBtn, rt::MouseEvent::CLICK, this, &R::setProfessionHandler);
}

void ActivityItem::setSelected(bool value) {
    ItemRendererBase::setSelected(value);
    for (const auto& bg : {bg1, bg2}) bg->setEnabled(!value);
}

void ActivityItem::dataChanged() {
    const auto task = data().as<TaskSimpleVO>();
    // Stored before the null test, so a row that loses its task also forgets it and the link's
    // click then does nothing.
    _professionVo = task;
    if (!task) return;
    setName(u"activityItem" + rt::numberToString(index));
    nameText->setText(task->title);

    const auto& model = model::TaskModelLocator::getInstance()->profession;
    // Stays null without a profession model, and the "current" label is then hidden.
    const auto current = model ? model->currentProfession() : nullptr;
    currentTxt->setText(common::lang(u"110431"));
    currentTxt->setVisible(current && current->_prof_id == task->prof_id);
    const auto record = professionOf(*task);
    numTxt->setText(record ? numeral(record->prof_level) : rt::String::empty());

    if (task->status == TaskSimpleVO::ACCEPT || task->status == TaskSimpleVO::COMPLETED) {
        nameText->setTextColor(HIGHLIGHT);
        numTxt->setTextColor(HIGHLIGHT);
    } else if (task->status == TaskSimpleVO::UNAVAILABLE) {
        const auto& main = model::MainModelLocator::getInstance()->main;
        const auto role = main ? main->role() : nullptr;
        // Without a role this is false, and the tab's own button flag alone decides whether the
        // link is hidden.
        const bool own = role && role->prof_id == task->prof_id;
        if (own || (model && model->is_show_set_profession)) _setProfessionBtn->setVisible(false);
    }

    // The parent test keeps removeChild from being asked for an icon that is no longer this row's
    // child.
    if (_icon && _icon->parent().get() == this) removeChild(_icon);
    // Cleared even when no new icon follows, so icon() answers null for a name of no family.
    _icon = nullptr;
    const rt::String symbol = familySymbol(task->name);
    if (!symbol.isEmpty()) {
        _icon = rt::as<rt::DisplayObject>(utils::Initialization::getInstance(symbol));
        if (_icon) {
            // Centred on the row's height, so the row is no taller than the step between rows.
            _icon->setX(4);
            // A row 45 high with an icon 28 high gives 8.5, floored to the whole pixel 8. An icon
            // taller than the row gives a negative number, held at 0.
            _icon->setY(std::max(0.0, std::floor((itemHeight() - _icon->height()) / 2)));
            passTaps(_icon);
            addChild(_icon);
        }
    }
    // addChild put the icon on top of the row's other children, so the numeral is moved back to
    // the last index to be drawn over it.
    if (numTxt->parent().get() == this) setChildIndex(numTxt, numChildren() - 1);
}

void ActivityItem::clickHandler(rt::MouseEvent&) {
    using components::velmarComponents::events::ItemRendererEvent;
    dispatchItemEvent(ItemRendererEvent::ITEMRENDER_SELECTED);
}

void ActivityItem::overHandler(rt::MouseEvent&) {
    for (const auto& bg : {bg1, bg2}) bg->takeMouseOver();
}

void ActivityItem::outHandler(rt::MouseEvent&) {
    for (const auto& bg : {bg1, bg2}) bg->takeMouseOut();
}

void ActivityItem::setProfessionHandler(rt::MouseEvent&) {
    // The task is the one dataChanged stored last, not one captured when the listener was added.
    if (_professionVo) ProfessionTaskWindow::show(rt::Value(_professionVo));
}

}  // namespace game::module::task
