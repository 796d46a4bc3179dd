/*
 * Redraws the daily tasks from model changes and turns clicks into requests. The constructor's
 * bindings bring in the list, the selected task, the completed count and the role. setList sorts
 * and picks a row, listSelected writes that row's task to the model, and the selectedTask binding
 * leads on to setSelectedShow, which fills the details and chooses the buttons. The handlers for
 * accepting, giving up, handing in and paying in gold act on selcetTask, the task drawn last, and
 * leave texts and buttons to the next model change. startup adds the listeners and reset clears
 * them, so the two must stay paired.
 */
#include "game/module/task/DailyTaskTab.h"

#include "com/norrik/utils/MyString.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/TextLink.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/task/SubmitTaskEvent.h"
#include "game/events/task/daily/AcceptDailyTaskEvent.h"
#include "game/events/task/daily/CancelDailyTaskEvent.h"
#include "game/events/task/daily/GetDailyTaskListEvent.h"
#include "game/events/task/daily/RefreshDailyTaskListEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/model/TaskModelLocator.h"
#include "game/module/PayPanel.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/module/task/TaskItem.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "game/utils/ShownCount.h"
#include "game/utils/StringUtil.h"
#include "game/vo/PageData.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/task/DailyTaskVO.h"
#include "game/vo/task/TaskSimpleVO.h"
#include "game/vo/task/TaskTargetVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"

namespace game::module::task {

using D = DailyTaskTab;
RT_DEFINE_CLASS(DailyTaskTab, "game.module.task.DailyTaskTab") {
    c.constructible()
        .var(u"cancelBtn", &D::cancelBtn)
        .var(u"gainBtn", &D::gainBtn)
        .var(u"goldBtn", &D::goldBtn)
        .var(u"turnInBtn", &D::turnInBtn)
        .var(u"acceptBtn", &D::acceptBtn)
        .var(u"submitBtn", &D::submitBtn)
        .var(u"cancelTaskBtn", &D::cancelTaskBtn)
        .var(u"descriptionText", &D::descriptionText)
        .var(u"frequencyText", &D::frequencyText)
        .var(u"nameText", &D::nameText)
        .var(u"targetText", &D::targetText)
        .var(u"woringText", &D::woringText)
        .var(u"introText", &D::introText)
        .var(u"rewardText", &D::rewardText)
        .var(u"refreshBtn", &D::refreshBtn)
        .var(u"toTopBtn", &D::toTopBtn)
        .var(u"rewardIcon", &D::rewardIcon);
}

using common::lang;
using components::Alert;
using components::velmarComponents::List;
using components::velmarComponents::events::ListEvent;
using mvc::control::MvcEventDispatcher;
using utils::StringUtil;
using vo::task::TaskSimpleVO;

namespace {

// Returns a reference to the locator's own field, so a call sees the daily model held at that
// moment.
const rt::Ref<vo::task::DailyTaskVO>& taskVO() { return model::TaskModelLocator::getInstance()->daily; }
// Level 0 stands in until the main record exists, so a task that requires level 1 or more is then
// drawn as too high.
std::int32_t roleLevel() {
    const auto& main = model::MainModelLocator::getInstance()->main;
    return main ? main->getRoleLevel() : 0;
}
void showBtn(const rt::Ref<components::Button>& b, bool on) { b->setVisible(on); }
// A free function on purpose of lifetime: the pay panel's callbacks call it without capturing the
// tab. toTop is false from refreshHandler and true from autoHandler.
void refreshList(bool toTop) {
    MvcEventDispatcher::dispatchEvent(common::Constants::MN_TASK, rt::make<events::task::daily::RefreshDailyTaskListEvent>(toTop));
}

}  // namespace

DailyTaskTab::DailyTaskTab() {
    using ui::Layout;
    const auto layout = Layout::of(common::Constants::UIC_TASK(), u"daily");
    _list = layout.place(rt::make<List>(11, 1, &TaskItem::staticClassInfo(), 0, 4), u"list", *this);
    // The layout object is local to the constructor, so the star's symbol name and spacing are
    // copied into fields for makeStars to use later.
    const auto stars = layout.entry(u"starContainer");
    _starView = stars.key(u"starView");
    _gap = stars.integer(u"gap");
    _starContainer = layout.place(rt::make<rt::Sprite>(), u"starContainer", *this);
    rewardIcon = layout.place(rt::make<rt::Sprite>(), u"rewardIcon", *this);
    refreshBtn = layout.place(rt::make<components::TextLink>(true, rt::null, -1), u"refreshBtn", *this);
    toTopBtn = layout.place(rt::make<components::TextLink>(true, rt::null, -1), u"toTopBtn", *this);
    refreshBtn->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(StringUtil::substitute(lang(u"110312")), u"#"));
    toTopBtn->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(StringUtil::substitute(lang(u"410010")), u"#"));
    // Supplies the buttons and texts not made above. It has to precede the bindings and listClear,
    // whose code dereferences those fields.
    layout.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Button, Layout::Kind::Text});
    // The bindings attach to the objects the locators hold now, so the daily model and its task
    // list must exist before the tab is constructed.
    _bindings.setter(taskVO()->taskList, u"showList", this, &D::setList);
    _bindings.setter(taskVO(), u"selectedTask", this, &D::setSelectedShow);
    // A lambda, unlike its neighbours, because completedShow takes a number and is also called
    // directly; the bound value is converted here.
    _bindings.setter(taskVO(), u"completed", [this](const rt::Value& v) { completedShow(rt::toUint32(v)); });
    _bindings.setter(model::MainModelLocator::getInstance()->main, u"role", this, &D::roleUpdate);
    listClear();
    // listClear does not cover this button, so it gets its first hidden state here.
    showBtn(cancelTaskBtn, false);
}

void DailyTaskTab::startup() {
    common::Common::dailyTaskTabIsOpen() = true;
    GameSprite::startup();
    // The index that marks the daily tab as the open one; MainTaskTab writes 0 to the same field.
    model::TaskModelLocator::getInstance()->tab = 1;
    // The list request goes out on MAIN, while the tab's other requests go on MN_TASK.
    MvcEventDispatcher::dispatchEvent(common::Constants::MAIN, rt::make<events::task::daily::GetDailyTaskListEvent>());
    taskVO()->taskList->selectedIndex(0);
    _listeners.on(*refreshBtn, rt::MouseEvent::CLICK, this, &D::refreshHandler);
    _listeners.on(*toTopBtn, rt::MouseEvent::CLICK, this, &D::autoHandler);
    _listeners.on(*submitBtn, rt::MouseEvent::CLICK, this, &D::submitHandler);
    // Shares submitHandler with submitBtn, so both buttons send the same event.
    _listeners.on(*turnInBtn, rt::MouseEvent::CLICK, this, &D::submitHandler);
    _listeners.on(*acceptBtn, rt::MouseEvent::CLICK, this, &D::acceptHandler);
    _listeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &D::cancelHandler);
    _listeners.on(*goldBtn, rt::MouseEvent::CLICK, this, &D::goldBtnHandler);
    _listeners.on(*cancelTaskBtn, rt::MouseEvent::CLICK, this, &D::cancelDailyTaskHandler);
    _listeners.on(*_list, ListEvent::ITEM_SELECTED, this, &D::listSelected);
    // Draws the counter from the count already held, without waiting for the reply.
    completedShow(taskVO()->completed());
}

void DailyTaskTab::reset() {
    common::Common::dailyTaskTabIsOpen() = false;
    GameSprite::reset();
    _list->setData(nullptr);
    listClear();
    _isHaveDailyTask = false;
    // Without this the next startup would add a second set of listeners and one click would send
    // its request twice.
    _listeners.clear();
    // The bindings outlive the showing, so this change can still reach setSelectedShow, which
    // drops selcetTask and removes the stars.
    taskVO()->selectedTask(nullptr);
    _list->setData(nullptr);
}

void DailyTaskTab::completedShow(std::uint32_t completed) {
    const std::uint32_t total = taskVO()->total;
    // The test comes before the subtraction because both numbers are unsigned: 3 of 10 completed
    // gives "7 / 10", while 12 of 10 would wrap to a huge number and gives "0 / 10" instead.
    const std::uint32_t left = completed < total ? total - completed : 0;
    frequencyText->setText(rt::numberToString(left) + u" / " + rt::numberToString(total));
}

void DailyTaskTab::setList(const rt::Value& value) {
    // total has no binding of its own, so a new list is also the moment to redraw the counter with
    // it.
    completedShow(taskVO()->completed());
    const auto map = value.as<utils::IHashMap>();
    // A value that is not a map counts as no list: rows, flag and selection are all emptied.
    if (!map) {
        _list->setData(nullptr);
        _isHaveDailyTask = false;
        taskVO()->selectedTask(nullptr);
        return;
    }
    auto names = rt::make<rt::Array>();
    names->push(rt::Value(rt::String(u"statusType")));
    names->push(rt::Value(rt::String(u"rare")));
    // Parallel to names: the first flag belongs to statusType (ascending), the second to rare
    // (descending). NUMERIC puts 9 before 10, where a text comparison would put "10" first.
    auto flags = rt::make<rt::Array>();
    flags->push(rt::Value(static_cast<double>(rt::Array::NUMERIC)));
    flags->push(rt::Value(static_cast<double>(rt::Array::NUMERIC | rt::Array::DESCENDING)));
    // Sorted before the list and the loop below use the map, since the index found there has to be
    // a row number in the sorted order.
    map->sortOn(rt::Value(names), rt::Value(flags));
    _list->setData(map);
    _isHaveDailyTask = false;
    std::int32_t selected = 0;
    // Runs to the end without a break, so with accepted tasks at 2 and 5 the row selected is 5;
    // with none it stays 0. The flag set here decides whether acceptHandler asks first.
    for (std::int32_t i = 0; i < map->length(); ++i) {
        const auto task = map->getValueByIndex(i).as<TaskSimpleVO>();
        if (task && task->status == TaskSimpleVO::ACCEPT) {
            _isHaveDailyTask = true;
            selected = i;
        }
    }
    // There is no row 0 to select in an empty map, so the selection is cleared in the model
    // instead.
    if (map->length() == 0) {
        taskVO()->selectedTask(nullptr);
        return;
    }
    _list->setSelectedIndex(selected);
}

void DailyTaskTab::listSelected(ListEvent& e) {
    const auto row = e.data.as<TaskItem>();
    // A row that is missing or holds no task selects null, which empties the details.
    taskVO()->selectedTask(row ? row->data().as<TaskSimpleVO>() : nullptr);
    // Both links are set after the selection: the redraw it sets off runs listClear, which hides
    // them.
    refreshBtn->setVisible(taskVO()->is_show_refresh);
    toTopBtn->setVisible(taskVO()->is_show_top);
}

// Blanks what belongs to a single task. The counter stays, being the day's, and so do the stars,
// which makeStars replaces; cancelTaskBtn is set in setSelectedShow's status branches.
void DailyTaskTab::listClear() {
    for (const auto& t : {nameText, descriptionText, introText, rewardText, targetText, woringText}) t->setText(u"");
    for (const auto& b : {acceptBtn, gainBtn, submitBtn, turnInBtn, goldBtn}) showBtn(b, false);
    _rewards.clear(*rewardIcon);
    refreshBtn->setVisible(false);
    toTopBtn->setVisible(false);
}

void DailyTaskTab::makeStars(std::uint32_t rare) {
    while (_starContainer->numChildren() > 0) _starContainer->removeChildAt(0);
    // The loop runs on shownCount's answer, not on rare itself, so a number from the server does
    // not directly set how many symbols are made.
    const std::uint32_t stars = utils::shownCount(rare, utils::MAX_STARS);
    for (std::uint32_t i = 0; i < stars; ++i) {
        auto star = rt::as<rt::DisplayObject>(utils::Initialization::getInstance(_starView));
        // A symbol that cannot be made ends the loop, as the following rounds would ask for the
        // same one.
        if (!star) return;
        star->setName(u"star" + rt::numberToString(i));
        // The gap is measured from left edge to left edge: with a gap of 20 the stars stand at 0,
        // 20 and 40.
        star->setX(static_cast<double>(i) * _gap);
        _starContainer->addChild(star);
    }
}

void DailyTaskTab::setSelectedShow(const rt::Value& value) {
    const auto task = value.as<TaskSimpleVO>();
    // Assigned before the null test, so after a cleared selection the button handlers find null
    // and return.
    selcetTask = task;
    // Everything is hidden first, so the branches below mostly need to show what their case wants.
    listClear();
    if (!task) {
        makeStars(0);
        return;
    }
    // Target titles are joined with no separator; an entry that is not a TaskTargetVO is passed
    // over.
    rt::String target = rt::String::empty();
    if (task->targets)
        for (std::size_t i = 0; i < task->targets->length(); ++i)
            if (const auto t = task->targets->get(i).as<vo::task::TaskTargetVO>()) target = target + t->title;
    targetText->setText(target);
    nameText->setText(task->title);
    descriptionText->setText(task->introduction);
    introText->setText(task->detail);
    makeStars(task->rare);
    _rewards.draw(*rewardIcon, task->rewards);
    // Tested before the status, so a task above the role's level gets the warning and no accept or
    // hand-in button whatever its status. The cast keeps the comparison signed.
    if (roleLevel() < static_cast<std::int32_t>(task->require_min_level)) {
        woringText->setText(StringUtil::substitute(lang(u"110213"), task->require_min_level));
    } else if (task->status == TaskSimpleVO::AVAILABLE) {
        showBtn(acceptBtn, true);
        showBtn(cancelTaskBtn, false);
    } else if (task->status == TaskSimpleVO::COMPLETED) {
        showBtn(submitBtn, true);
        showBtn(cancelTaskBtn, true);
    } else if (task->status == TaskSimpleVO::ACCEPT) {
        showBtn(cancelTaskBtn, true);
        if (taskVO()->is_show_gold_btn) {
            showBtn(goldBtn, true);
            // Kept for goldBtnHandler's question, and taken in the same branch that shows its
            // button.
            _taskPrice = task->price;
        }
        // The paid hand-in button and the text 110215 exclude each other: exactly one of them is
        // shown for an accepted task.
        showBtn(turnInBtn, task->is_require_paid);
        woringText->setText(task->is_require_paid ? rt::String::empty() : lang(u"110215"));
    } else {
        showBtn(cancelTaskBtn, false);
        woringText->setText(lang(u"110215"));
    }
}

// The role's level decides which buttons are offered, so a role change redraws the selected task;
// the value passed is not needed, as roleLevel reads the model.
void DailyTaskTab::roleUpdate(const rt::Value&) {
    if (const auto task = taskVO()->selectedTask()) setSelectedShow(rt::Value(task));
}

void DailyTaskTab::acceptHandler(rt::MouseEvent&) {
    if (!selcetTask) return;
    // Copied now because the alert is answered later, when another task may be selected.
    const rt::String id = selcetTask->role_task_id;
    const auto accept = [id](bool cancelOld) {
        MvcEventDispatcher::dispatchEvent(common::Constants::MN_TASK,
                                          rt::make<events::task::daily::AcceptDailyTaskEvent>(id, u"daily", cancelOld));
    };
    if (!_isHaveDailyTask) {
        accept(false);
        return;
    }
    Alert::show(lang(u"110319"), Alert::Flags{{Alert::OK(), Alert::CANCEL()}},
                [accept](events::core::CloseEvent& e) {
                    // Any answer but OK sends nothing, so the task already accepted is kept.
                    if (rt::toString(e.detail) == Alert::OK()) accept(true);
                },
                true, 0, u"alert3", u"");
}

// Sends the request at once, with no question in between.
void DailyTaskTab::cancelDailyTaskHandler(rt::MouseEvent&) {
    if (!selcetTask) return;
    MvcEventDispatcher::dispatchEvent(common::Constants::MN_TASK,
                                      rt::make<events::task::daily::CancelDailyTaskEvent>(selcetTask->role_task_id));
}

void DailyTaskTab::submitHandler(rt::MouseEvent&) {
    if (!selcetTask) return;
    // The last argument is false here and true when goldBtnHandler finishes the task for gold.
    MvcEventDispatcher::dispatchEvent(common::Constants::MN_TASK, rt::make<events::task::SubmitTaskEvent>(
                                                                      selcetTask->role_task_id, selcetTask->task_id, false));
}

void DailyTaskTab::goldBtnHandler(rt::MouseEvent&) {
    if (!selcetTask) return;
    const rt::String id = selcetTask->role_task_id;
    const std::uint32_t taskId = selcetTask->task_id;
    // The button labels are shared by all alerts. They are changed before Flags is built from
    // them, and the answer's callback puts them back.
    Alert::OK() = StringUtil::substitute(lang(u"110311"));
    Alert::CANCEL() = StringUtil::substitute(lang(u"110206"));
    Alert::show(StringUtil::substitute(lang(u"110317"), _taskPrice), Alert::Flags{{Alert::OK(), Alert::CANCEL()}},
                [id, taskId](events::core::CloseEvent& e) {
                    const rt::String answer = rt::toString(e.detail);
                    if (answer == StringUtil::substitute(lang(u"110311")))
                        MvcEventDispatcher::dispatchEvent(common::Constants::MN_TASK,
                                                          rt::make<events::task::SubmitTaskEvent>(id, taskId, true));
                    else if (answer == Alert::CANCEL())
                        utils::Log::print(u"gold finish declined");
                    // Comes after the comparisons, since the CANCEL test reads the changed label;
                    // it runs for either answer.
                    Alert::resetLabel();
                },
                true, 0, u"alert3", u"");
}

void DailyTaskTab::refreshHandler(rt::MouseEvent&) {
    using gameUI::setting::AutoBuySettingManager;
    // Read once, so the price in the question and the amount handed to the pay panel are the same
    // number.
    const auto price = taskVO()->refreshPrice;
    PayPanel::showPayPanel(StringUtil::substitute(lang(u"110314"), price), static_cast<std::int32_t>(price),
                           [] { refreshList(false); }, AutoBuySettingManager::DAILY_TASK, AutoBuySettingManager::FUNCTION, 1);
}

void DailyTaskTab::autoHandler(rt::MouseEvent&) {
    // The amount goes to the panel as a number; no price is substituted into the question's text
    // here.
    PayPanel::showPayPanel(lang(u"110316"), static_cast<std::int32_t>(taskVO()->get_top_price), [] { refreshList(true); }, u"",
                           u"", 1);
}

// Hides nothing itself: the event asks whoever listens to the tab to close.
void DailyTaskTab::cancelHandler(rt::MouseEvent&) { dispatchEvent(rt::make<rt::Event>(u"close")); }

}  // namespace game::module::task
