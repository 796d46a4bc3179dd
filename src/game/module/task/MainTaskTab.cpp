/*
 * Shows the main tasks, sends their requests and answers the new-player guide. setList sorts the
 * tasks, selects a row and may offer a detour to the governor window; itemSelectedHandler writes
 * the picked task to the model, and the selectedTask binding brings it back to setSelectedShow,
 * which draws the details. The bindings are bound in startup and unbound in reset, so a hidden tab
 * does not follow the model. yoyoFlag gates the rows' tween: startup raises it, and stopYoyoTask
 * or reset lowers it until the next startup.
 */
#include "game/module/task/MainTaskTab.h"

#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/common/WindowName.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/task/SubmitTaskEvent.h"
#include "game/events/task/main/GetMainTaskListEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/model/TaskModelLocator.h"
#include "game/module/gameUI/chatnew/ChatItem.h"
#include "game/module/governor/GovernorOpener.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/task/TaskGuideManager.h"
#include "game/module/task/TaskItem.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/utils/GoogleGuideManager.h"
#include "game/vo/PageData.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/task/MainTaskVO.h"
#include "game/vo/task/TaskSimpleVO.h"
#include "game/vo/task/TaskTargetVO.h"
#include "rt/Array.h"
#include "game/utils/Log.h"
#include "rt/MouseEvent.h"
#include "rt/Point.h"
#include "rt/Sprite.h"
#include "rt/TextEvent.h"

namespace game::module::task {

using M = MainTaskTab;
RT_DEFINE_CLASS(MainTaskTab, "game.module.task.MainTaskTab") {
    c.constructible()
        .var(u"cancelBtn", &M::cancelBtn)
        .var(u"gainBtn", &M::gainBtn)
        .var(u"acceptBtn", &M::acceptBtn)
        .var(u"submitBtn", &M::submitBtn)
        .var(u"turnInBtn", &M::turnInBtn)
        .var(u"descriptionText", &M::descriptionText)
        .var(u"nameText", &M::nameText)
        .var(u"targetText", &M::targetText)
        .var(u"woringText", &M::woringText)
        .var(u"introText", &M::introText)
        .var(u"rewardText", &M::rewardText)
        .var(u"nameTitleBg", &M::nameTitleBg)
        .var(u"rewardIcon", &M::rewardIcon);
}

using components::velmarComponents::List;
using components::velmarComponents::events::ListEvent;
using vo::task::TaskSimpleVO;

namespace {

const rt::Ref<vo::task::MainTaskVO>& taskVO() { return model::TaskModelLocator::getInstance()->main; }
// Gives 0 before the main record exists, which makes tasks with a level requirement count as out
// of reach.
std::int32_t roleLevel() {
    const auto& main = model::MainModelLocator::getInstance()->main;
    return main ? main->getRoleLevel() : 0;
}

}  // namespace

MainTaskTab::MainTaskTab() {
    using ui::Layout;
    const auto layout = Layout::of(common::Constants::UIC_TASK(), u"main");
    // The layout entry is called nameBg while the field is nameTitleBg, so both names are passed.
    nameTitleBg = layout.view(u"nameBg", *this, u"nameTitleBg");
    rewardIcon = layout.place(rt::make<rt::Sprite>(), u"rewardIcon", *this);
    // The texts and buttons come from here; listClear and the bound setters dereference them, so
    // this has to run first.
    layout.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Text, Layout::Kind::Button});
    _list = layout.place(rt::make<List>(11, 1, &TaskItem::staticClassInfo(), 0, 4), u"list", *this);
    _bindings.setter(taskVO()->taskList, u"showList", this, &M::setList);
    _bindings.setter(taskVO(), u"selectedTask", this, &M::setSelectedShow);
    _bindings.setter(model::MainModelLocator::getInstance()->main, u"role", this, &M::roleUpdate);
    listClear();
}

void MainTaskTab::startup() {
    GameSprite::startup();
    // Undone by unbind in reset; the two calls have to stay paired across showings.
    _bindings.bind();
    auto tasks = model::TaskModelLocator::getInstance();
    tasks->tab = 0;
    // Set before the request goes out, so setList, which reads this index, starts on the first row
    // at each showing.
    taskVO()->taskList->selectedIndex(0);
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_TASK, rt::make<events::task::main::GetMainTaskListEvent>());
    _listeners.on(*_list, ListEvent::ITEM_SELECTED, this, &M::itemSelectedHandler);
    _listeners.on(*submitBtn, rt::MouseEvent::CLICK, this, &M::submitHandler);
    _listeners.on(*turnInBtn, rt::MouseEvent::CLICK, this, &M::submitHandler);
    _listeners.on(*acceptBtn, rt::MouseEvent::CLICK, this, &M::acceptHandler);
    _listeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &M::cancelHandler);
    // These three texts are filled through getTransferString and can hold links; their clicks
    // arrive as LINK events.
    for (const auto& t : {targetText, introText, descriptionText})
        _listeners.on(*t, rt::TextEvent::LINK, this, &M::taskGuideHandler);
    // Raised last, so after a reset a list drawn earlier in startup starts no tween, and a later
    // one may.
    yoyoFlag = true;
}

void MainTaskTab::reset() {
    GameSprite::reset();
    // Has to run while the list still has its rows and yoyoFlag is still up: with the flag down it
    // returns without stopping anything.
    stopYoyoTask();
    _list->setData(nullptr);
    listClear();
    _bindings.unbind();
    _listeners.clear();
    yoyoFlag = false;
}

void MainTaskTab::setList(const rt::Value& value) {
    const auto map = value.as<utils::IHashMap>();
    if (!map) {
        _list->setData(nullptr);
        taskVO()->selectedTask(nullptr);
        return;
    }
    // One flag value serves all three keys: ascending, compared as numbers, so level 5 comes
    // before 12. Status and then type order the tasks of equal level.
    auto names = rt::make<rt::Array>();
    for (const char16_t* n : {u"taskLevel", u"statusType", u"taskType"}) names->push(rt::Value(rt::String(n)));
    map->sortOn(rt::Value(names), rt::Value(static_cast<double>(rt::Array::NUMERIC)));
    _list->setData(map);
    if (map->length() == 0) {
        taskVO()->selectedTask(nullptr);
        return;
    }
    // The index counts rows in sorted order, so the sort above has to come first.
    _list->setSelectedIndex(taskVO()->taskList->selectedIndex());
    const auto level = roleLevel();
    bool doable = false;
    // One doable task is enough and ends the loop. A role of level 20 can do a task that requires
    // 20, but not one that requires 21.
    for (std::int32_t i = 0; i < map->length() && !doable; ++i) {
        const auto task = map->getValueByIndex(i).as<TaskSimpleVO>();
        doable = task && static_cast<std::int32_t>(task->require_min_level) <= level &&
                 (task->status == TaskSimpleVO::AVAILABLE || task->status == TaskSimpleVO::ACCEPT ||
                  task->status == TaskSimpleVO::COMPLETED);
    }
    // With nothing to do below level 70, the player is offered the governor's peerages tab. The
    // labels are set before Flags reads them, and the handler holds no reference to the tab.
    if (!doable && level < 70) {
        using components::Alert;
        Alert::OK() = common::lang(u"110217");
        Alert::CANCEL() = common::lang(u"110206");
        Alert::show(common::lang(u"410011"), Alert::Flags{{Alert::OK(), Alert::CANCEL()}}, &M::reportClickHandler, true, 0,
                    u"alert3", u"");
    }
    yoyoTask();
}

void MainTaskTab::reportClickHandler(events::core::CloseEvent& e) {
    const rt::String answer = rt::toString(e.detail);
    // The OK answer is recognised by the text its label was given in setList, so the two lang keys
    // must stay the same.
    if (answer == common::lang(u"110217")) governor::showGovernor(common::WindowName::GOVERNOR_PEERAGES_TAB);
    else if (answer == components::Alert::CANCEL()) utils::Log::print(u"peerages detour declined");
    // Runs last because the CANCEL comparison above still needs the changed label.
    components::Alert::resetLabel();
}

void MainTaskTab::itemSelectedHandler(ListEvent& e) {
    const auto row = e.data.as<TaskItem>();
    const auto task = row ? row->data().as<TaskSimpleVO>() : nullptr;
    taskVO()->selectedTask(task);
    // Picking an accepted task ends the tween for the rest of this showing, as stopYoyoTask also
    // lowers the flag. The one task excepted here leaves it running.
    if (task && task->status == TaskSimpleVO::ACCEPT && task->task_id != utils::GoogleGuideManager::BAI_CHI_GAN_TOU_TASK_ID)
        stopYoyoTask();
}

bool MainTaskTab::checkHasGuideTask() {
    const auto& main = model::MainModelLocator::getInstance()->main;
    // yoyoTask relies on this: a true answer means the main record exists, and it dereferences
    // that record without a test of its own.
    if (!main) return false;
    const auto id = main->taskID();
    return id == static_cast<std::int32_t>(utils::GoogleGuideManager::BAI_CHI_GAN_TOU_TASK_ID) ||
           id == static_cast<std::int32_t>(utils::GoogleGuideManager::YI_GU_ZUO_QI_TASK_ID);
}

// Called after the rows are filled. With the flag down or no guide task current it stops the tween
// instead of starting one.
void MainTaskTab::yoyoTask() {
    if (!yoyoFlag || !checkHasGuideTask()) {
        stopYoyoTask();
        return;
    }
    const auto guideTask = model::MainModelLocator::getInstance()->main->taskID();
    for (std::int32_t i = 0; i < _list->numChildren(); ++i) {
        const auto row = rt::as<TaskItem>(_list->getChildAt(i));
        const auto task = row ? row->data().as<TaskSimpleVO>() : nullptr;
        // The tween goes to accepted tasks other than the guide's current one and the excepted id.
        // If the guide is on YI_GU_ZUO_QI_TASK_ID and another ordinary task is accepted too, just
        // that other row moves.
        if (task && static_cast<std::int32_t>(task->task_id) != guideTask &&
            task->task_id != utils::GoogleGuideManager::BAI_CHI_GAN_TOU_TASK_ID && task->status == TaskSimpleVO::ACCEPT)
            row->tweenTask();
    }
}

void MainTaskTab::stopYoyoTask() {
    // A lowered flag means the rows were already stopped, so there is nothing to walk through.
    if (!yoyoFlag) return;
    for (std::int32_t i = 0; i < _list->numChildren(); ++i)
        if (const auto row = rt::as<TaskItem>(_list->getChildAt(i))) row->tweenStop();
    yoyoFlag = false;
}

// Resets visibility alone: submitBtn keeps its enabled state and tip until a branch of
// setSelectedShow sets them.
void MainTaskTab::listClear() {
    for (const auto& t : {nameText, descriptionText, introText, rewardText, targetText, woringText}) t->setText(u"");
    for (const auto& b : {acceptBtn, gainBtn, submitBtn, turnInBtn}) b->setVisible(false);
    _rewards.clear(*rewardIcon);
}

void MainTaskTab::setSelectedShow(const rt::Value& value) {
    listClear();
    const auto task = value.as<TaskSimpleVO>();
    if (!task) return;
    // Target titles are escaped before being joined because the result is set as HTML, where a "<"
    // in a title would be read as the start of a tag.
    rt::String target = rt::String::empty();
    if (task->targets)
        for (std::size_t i = 0; i < task->targets->length(); ++i)
            if (const auto t = task->targets->get(i).as<vo::task::TaskTargetVO>())
                target = target + com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(t->title);
    auto guide = TaskGuideManager::getInstance();
    targetText->setHtmlText(guide->getTransferString(target, u"2f70b4"));
    nameText->setHtmlText(task->title);
    descriptionText->setHtmlText(guide->getTransferString(task->introduction, u"2f70b4"));
    introText->setHtmlText(guide->getTransferString(task->detail, u"2f70b4"));
    _rewards.draw(*rewardIcon, task->rewards);
    const auto show = [](const rt::Ref<components::Button>& b, bool on) { b->setVisible(on); };
    // The level is tested before the status, so a task out of reach shows its required level and
    // no button.
    if (roleLevel() < static_cast<std::int32_t>(task->require_min_level)) {
        woringText->setText(utils::StringUtil::substitute(common::lang(u"110213"), task->require_min_level));
    } else if (task->status == TaskSimpleVO::AVAILABLE) {
        show(acceptBtn, true);
    } else if (task->status == TaskSimpleVO::COMPLETED) {
        show(submitBtn, true);
        // Undoes what the ACCEPT branch may have left on the same button: the disabled state and
        // the tip.
        submitBtn->setEnabled(true);
        utils::ToolTipUtil::clear(submitBtn);
    } else if (task->status == TaskSimpleVO::ACCEPT) {
        // An unfinished task shows its hand-in button disabled, with a tip; getSubmitBtnPoint then
        // answers null, so the guide does not point at it.
        show(submitBtn, true);
        submitBtn->setEnabled(false);
        utils::ToolTipUtil::getInstance(submitBtn)->setToolTip(common::lang(u"110433"));
        show(turnInBtn, task->is_require_paid);
        // Filled just when turnInBtn is hidden, so an accepted task shows either the paid button
        // or this text.
        woringText->setText(task->is_require_paid ? rt::String::empty() : common::lang(u"110215"));
    } else {
        woringText->setText(common::lang(u"110216"));
    }
    utils::Log::print(u"setSelectedShow 数据刷新", submitBtn->visible(), submitBtn->enabled());
    // Comes last because the guide can ask for getSubmitBtnPoint, which depends on the visibility
    // and enabled state settled above.
    guide::GuideManager::getInstance()->checkData();
}

// A new role level can change which branch applies, so the selected task is drawn again; without a
// selection nothing happens.
void MainTaskTab::roleUpdate(const rt::Value&) {
    if (const auto task = taskVO()->selectedTask()) setSelectedShow(rt::Value(task));
}

rt::Ref<rt::Point> MainTaskTab::getSubmitBtnPoint() {
    if (!submitBtn->visible() || !submitBtn->enabled()) return nullptr;
    // The point is on the button's top edge, 4 left of its middle: x 300 and width 80 give 336.
    // localToGlobal turns the tab's coordinates into the stage's.
    return rt::make<rt::Point>(localToGlobal(rt::Point(submitBtn->x() + submitBtn->width() / 2 - 4, submitBtn->y())));
}

// Takes the task from the model at click time and does nothing when none is selected.
void MainTaskTab::send() {
    const auto task = taskVO()->selectedTask();
    if (!task) return;
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MN_TASK, rt::make<events::task::SubmitTaskEvent>(task->role_task_id, task->task_id, false));
}

// Accepting sends the same SubmitTaskEvent as handing in.
void MainTaskTab::acceptHandler(rt::MouseEvent&) { send(); }

void MainTaskTab::submitHandler(rt::MouseEvent&) {
    send();
    // Disabled until a redraw for a completed task enables it again, so repeated clicks do not
    // repeat the request.
    submitBtn->setEnabled(false);
    common::Common::ui()->hideGuide();
}

void MainTaskTab::cancelHandler(rt::MouseEvent&) { dispatchEvent(rt::make<rt::Event>(u"close")); }

void MainTaskTab::taskGuideHandler(rt::TextEvent& e) {
    // The marker tells guide links from others, which are ignored. Its first occurrence is cut out
    // and the parts around it joined: "ab", marker, "cd" is passed on as "abcd".
    const rt::String marker = gameUI::chatnew::ChatItem::SHOW_LINK_GUIDE;
    const auto at = e.text.indexOf(marker);
    if (at < 0) return;
    TaskGuideManager::getInstance()->checkLinkGuide(e.text.substring(0, at) + e.text.substring(at + marker.length()));
}

}  // namespace game::module::task
