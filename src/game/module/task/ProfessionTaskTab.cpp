/*
 * Binds the profession task model, the role and a cool-down record to one panel. Model changes
 * arrive through bindings: the task list and the current profession meet in
 * currentProfessionChange, which fills the list, while a row click only writes selectedTask to the
 * model and the binding on it redraws the panel in setSelectedShow. That redraw also stores the
 * task and ids which the button handlers send later, so a handler acts on the last task stored
 * there and does not ask the list. The cool-down runs beside this, with coolDownChange and a
 * one-second tick both ending in reviewCoolDown.
 */
#include "game/module/task/ProfessionTaskTab.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/task/SubmitTaskEvent.h"
#include "game/events/task/daily/AcceptDailyTaskEvent.h"
#include "game/events/task/profession/GetProfessionTaskListEvent.h"
#include "game/events/task/profession/SetProfessionEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/model/TaskModelLocator.h"
#include "game/module/PayPanel.h"
#include "game/module/guide/GuideMainTaskManager.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/task/ActivityItem.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/GameFormat.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/PageData.h"
#include "game/vo/VOUtil.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/main/StaticTables.h"
#include "game/vo/task/CurrentProfessionVO.h"
#include "game/vo/task/ProfessionTaskVO.h"
#include "game/vo/task/TaskProfessionVO.h"
#include "game/vo/task/TaskSimpleVO.h"
#include "game/vo/task/TaskTargetVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/Point.h"
#include "rt/Sprite.h"
#include "rt/TextField.h"
#include "rt/TextFormat.h"
#include "rt/TimerEvent.h"
#include "rt/Weakly.h"

namespace game::module::task {

using T = ProfessionTaskTab;
RT_DEFINE_CLASS(ProfessionTaskTab, "game.module.task.ProfessionTaskTab") {
    c.constructible()
        .var(u"cancelBtn", &T::cancelBtn)
        .var(u"acceptBtn", &T::acceptBtn)
        .var(u"submitBtn", &T::submitBtn)
        .var(u"turnInBtn", &T::turnInBtn)
        .var(u"goldTaskBtn", &T::goldTaskBtn)
        .var(u"clearCDBtn", &T::clearCDBtn)
        .var(u"taskOk", &T::taskOk)
        .var(u"taskNo", &T::taskNo)
        .var(u"coolDown", &T::coolDown)
        .var(u"nameText", &T::nameText)
        .var(u"professionNeedText", &T::professionNeedText)
        .var(u"targets", &T::targets)
        .var(u"woringText", &T::woringText)
        .var(u"professionTitle", &T::professionTitle)
        .var(u"introduction", &T::introduction)
        .var(u"detail", &T::detail);
}

using common::lang;
using components::velmarComponents::List;
using components::velmarComponents::events::ListEvent;
using vo::task::CurrentProfessionVO;
using vo::task::TaskProfessionVO;
using vo::task::TaskSimpleVO;

namespace {

// Used without a null check throughout, so the profession model has to exist before a tab is
// constructed.
const rt::Ref<vo::task::ProfessionTaskVO>& taskVO() { return model::TaskModelLocator::getInstance()->profession; }
// Null while the main data is absent; callers have to cope with a missing role.
rt::Ref<vo::main::RoleVO> role() {
    const auto& main = model::MainModelLocator::getInstance()->main;
    return main ? main->role() : nullptr;
}
// Null when the table gives no TaskProfessionVO for the id; callers take that as "no static
// record" and fall back or skip.
rt::Ref<TaskProfessionVO> professionRecord(std::uint32_t id) {
    return vo::main::StaticTables::row(u"professionStaticData", rt::Value(id)).as<TaskProfessionVO>();
}
// The static record of a task's profession, else the one the reply gave it.
rt::Ref<TaskProfessionVO> professionOf(const TaskSimpleVO& task) {
    if (auto row = professionRecord(task.prof_id)) return row;
    return task.profession;
}
void dispatch(const rt::Ref<mvc::control::MvcEvent>& event) {
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_TASK, event);
}
// Dereferences the widget unconditionally, so whatever is passed must already have been created by
// the layout.
template <class D>
void shown(const rt::Ref<D>& d, bool on) {
    d->setVisible(on);
}

// The row of the role's own profession: its effects, and with its record its title, the name of
// its last task in the static table (and then its prof_id) and an empty status.
rt::Ref<TaskSimpleVO> currentProfessionRow(const CurrentProfessionVO& current) {
    auto row = rt::make<TaskSimpleVO>();
    row->effects = current._effects;
    // Without a static record the row carries the effects alone; title, name, prof_id and status
    // keep their defaults.
    const auto record = professionRecord(current._prof_id);
    if (!record) return row;
    row->title = record->title;
    if (const auto tasks = vo::main::StaticTables::table(u"tasksStaticData")) {
        // The scan has no early exit, so later matches overwrite earlier ones: with tasks of this
        // profession at positions 4 and 9, the name comes from position 9. It walks the whole task
        // table each time the list is rebuilt for a role with a profession.
        for (int i = 0; i < tasks->length(); ++i) {
            const auto task = tasks->getValueByIndex(i).as<vo::task::TaskBasicVO>();
            if (!task || task->prof_id != current._prof_id) continue;
            row->name = task->name;
            row->prof_id = current._prof_id;
        }
    }
    row->status = rt::String::empty();
    return row;
}

}  // namespace

ProfessionTaskTab::ProfessionTaskTab() {
    using ui::Layout;
    using common::Constants;
    const auto layout = Layout::of(Constants::UIC_TASK(), u"activity");
    _skillsSprite = layout.place(rt::make<rt::Sprite>(), u"skills", *this, u"skillsSprite");
    layout.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Text, Layout::Kind::Button});
    _list = layout.place(rt::make<List>(11, 1, &ActivityItem::staticClassInfo(), 0, 4, u"", false), u"list", *this, u"_list");

    const auto& main = model::MainModelLocator::getInstance();
    // Bound after the widgets are made, because the bound methods write to _list, the text fields
    // and the buttons.
    _bindings.setter(main->coolDown, u"profession", this, &T::coolDownChange);
    _bindings.setter(taskVO()->taskList, u"showList", this, &T::setList);
    _bindings.setter(taskVO(), u"selectedTask", this, &T::setSelectedShow);
    _bindings.setter(taskVO(), u"currentProfession", this, &T::currentProfessionChange);
    _bindings.setter(main->main, u"role", this, &T::roleUpdate);

    // Read after the bindings are set. Should coolDownChange run before this point, reviewCoolDown
    // finds nullish styles and leaves the text's style alone; startup calls coolDownChange again
    // once they are loaded.
    const auto normal = Layout::of(Constants::UIC_GAME_UI(), u"cdList/normal");
    _style1 = normal.json(u"style1");
    _style2 = normal.json(u"style2");
    _style3 = normal.json(u"style3");
}

// Does nothing when there is no timer manager or no listener under the key, so it may be called
// repeatedly, as coolDownChange does for each record without time left.
void ProfessionTaskTab::removeTimer() {
    if (auto timers = utils::MyTimerManager::existing())
        if (timers->hasEventListenerByKey(getProfessionKey()))
            _clockKeys.remove(getProfessionKey(), rt::TimerEvent::TIMER, this, &T::professionTimer);
}

void ProfessionTaskTab::startup() {
    GameSprite::startup();
    model::TaskModelLocator::getInstance()->tab = 0;
    // Resets the remembered index before the request goes out, since currentProfessionChange
    // selects that index when it refills the list for a role with a profession.
    taskVO()->taskList->selectedIndex(0);
    dispatch(rt::make<events::task::profession::GetProfessionTaskListEvent>());
    // startup runs again at each showing; without the clear, every handler would be connected once
    // more and one click would send its event several times.
    _listeners.clear();
    _listeners.on(*_list, ListEvent::ITEM_SELECTED, this, &T::itemSelectedHandler);
    // Takes the count from the model's record again, so the shown time and the timer listener
    // match it from the start.
    coolDownChange(rt::Value(model::MainModelLocator::getInstance()->coolDown->profession()));
    const auto click = [this](const rt::Ref<components::Button>& b, void (T::*handler)(rt::MouseEvent&)) {
        _listeners.on(*b, rt::MouseEvent::CLICK, this, handler);
    };
    click(cancelBtn, &T::cancelHandler);
    click(acceptBtn, &T::acceptHandler);
    click(submitBtn, &T::submitHandler);
    // Shares the hand-in handler: both buttons send the same event with the same ids, and only
    // their visibility rules differ.
    click(turnInBtn, &T::submitHandler);
    click(goldTaskBtn, &T::setProfessionHandler);
}

// The clock listener and the bindings stay, so a hidden tab goes on counting down and reacting to
// model changes.
void ProfessionTaskTab::reset() { GameSprite::reset(); }

// ---- the list ---------------------------------------------------------------------------------

void ProfessionTaskTab::setList(const rt::Value& value) {
    // Kept even when the current profession is still unknown: the list is then filled later, when
    // currentProfessionChange runs and reads _pageDate.
    _pageDate = value.as<utils::IHashMap>();
    if (_pageDate) {
        auto names = rt::make<rt::Array>();
        for (const char16_t* n : {u"statusType", u"taskType"}) names->push(rt::Value(rt::String(n)));
        // Numeric, since a text comparison would put 10 before 2. The first name is the main key,
        // so taskType only orders tasks with equal statusType.
        _pageDate->sortOn(rt::Value(names), rt::Value(static_cast<double>(rt::Array::NUMERIC)));
    }
    if (!_pageDate || _pageDate->length() == 0) {
        // With no tasks there is nothing to select, so the model's selection is dropped and the
        // list is not rebuilt here.
        taskVO()->selectedTask(nullptr);
        return;
    }
    // Goes through the same method as a profession change, so the rows are put together in one
    // place whichever of the two arrives last.
    if (const auto current = taskVO()->currentProfession()) currentProfessionChange(rt::Value(current));
}

void ProfessionTaskTab::currentProfessionChange(const rt::Value& value) {
    _currentProfessionVo = value.as<CurrentProfessionVO>();
    if (!_currentProfessionVo) return;
    // A _prof_id of 0 means there is no profession to show as a row, so the tasks go to the list
    // unchanged.
    if (_currentProfessionVo->_prof_id == 0) {
        _list->setData(_pageDate);
        _list->setSelectedIndex(0);
        return;
    }
    // Built as a new map so that _pageDate stays free of the extra row; adding to it directly
    // would leave one more own row after each change. Three tasks give four rows, with the own
    // profession at index 0 and the first task at index 1.
    auto rows = rt::make<utils::HashMap>();
    rows->add(rt::Value(currentProfessionRow(*_currentProfessionVo)));
    if (_pageDate)
        for (int i = 0; i < _pageDate->length(); ++i) rows->add(_pageDate->getValueByIndex(i));
    _list->setData(rows);
    // The index counts rows of the combined list, so 0 selects the role's own profession and not
    // the first task.
    _list->setSelectedIndex(taskVO()->taskList->selectedIndex());
}

void ProfessionTaskTab::itemSelectedHandler(ListEvent& e) {
    const auto row = e.data.as<ActivityItem>();
    // Only the model is written; the selectedTask binding does the drawing. A row that is not an
    // ActivityItem clears the selection.
    taskVO()->selectedTask(row ? row->data().as<TaskSimpleVO>() : nullptr);
}

// ---- the shown task ---------------------------------------------------------------------------

void ProfessionTaskTab::roleUpdate(const rt::Value&) { setSelectedShow(rt::Value(taskVO()->selectedTask())); }

void ProfessionTaskTab::setSelectedShow(const rt::Value& value) {
    const auto task = value.as<TaskSimpleVO>();
    // Returns before anything is cleared, so a null selection leaves the panel as it was.
    if (!task) return;
    // Everything the branches below may set is first emptied or hidden; each branch then turns on
    // only what it needs, and nothing remains from the task shown before.
    for (const auto& t : {nameText, professionTitle, targets, introduction, detail, woringText}) t->setText(u"");
    // Changes the text only. _professionTime keeps its value, and the next tick of a running
    // count-down writes the real time again.
    coolDown->setText(u"00:00:00");
    _skillsSprite->removeChildren();
    for (const auto& b : {acceptBtn, submitBtn, turnInBtn, goldTaskBtn}) shown(b, false);
    shown(taskOk, false);
    shown(taskNo, false);

    if (task->effects) {
        // One text line per effect, 20 units apart: the first at y 0, the third at y 40. The old
        // lines were removed above, otherwise they would pile up under the new ones.
        for (std::size_t i = 0; i < task->effects->length(); ++i) {
            auto line = rt::make<rt::TextField>();
            line->setTextColor(0);
            line->setSelectable(false);
            line->setMultiline(false);
            line->setAutoSize(u"left");
            line->setTextFormat(rt::make<rt::TextFormat>(rt::null, rt::null, rt::Value(0x383838), rt::Value(true)));
            line->setHtmlText(rt::toString(vo::VOUtil::member(task->effects->get(i), u"title")));
            line->setX(0);
            line->setY(20.0 * static_cast<double>(i));
            _skillsSprite->addChild(line);
        }
    }
    nameText->setText(task->title);
    professionNeedText->setText(task->title);

    const std::uint32_t currentField = _currentProfessionVo ? _currentProfessionVo->prof_id : 0;
    // Rows of the current profession skip this block: they get no targets, mark or button, and the
    // stored task and ids stay those of the last task that entered it. Without a current
    // profession the comparison is with 0.
    if (task->prof_id != currentField) {
        // These fields are what the accept, hand-in and set-profession handlers send, so they must
        // be set before any of those buttons is shown.
        selectTaskSimpleVo = task;
        _selectTaskID = task->role_task_id;
        _selectTaskID2 = task->task_id;
        _selectProfession = task->profession;
        professionNeedText->setText(lang(u"110403"));
        rt::String joined = rt::String::empty();
        if (task->targets)
            for (std::size_t i = 0; i < task->targets->length(); ++i)
                if (const auto t = task->targets->get(i).as<vo::task::TaskTargetVO>()) joined = joined + t->title;
        targets->setText(joined);
        // Measured after the text is set, because the marks and the turn-in button follow its end.
        // With targets at x 100 and a text 80 wide, end is 180, the marks go to 190 and the button
        // to 220.
        const double end = targets->x() + targets->textWidth();
        for (const auto& mark : {taskOk, taskNo}) mark->setX(end + 10);
        turnInBtn->setX(end + 40);
        const auto r = role();
        // A missing role counts as level 0, so a task requiring level 1 or more then shows the
        // level warning and no button.
        const std::int32_t level = r ? r->level : 0;
        const auto warn = [this](const rt::String& text) { woringText->setText(text); };
        // Tested before the status, so a task above the role's level offers no button even when it
        // is available or completed. A role exactly at the required level passes.
        if (level < static_cast<std::int32_t>(task->require_min_level)) {
            shown(taskNo, true);
            warn(utils::StringUtil::substitute(lang(u"110113"), task->require_min_level));
        } else if (task->status == TaskSimpleVO::AVAILABLE) {
            shown(acceptBtn, true);
            shown(taskNo, true);
        } else if (task->status == TaskSimpleVO::COMPLETED) {
            shown(submitBtn, true);
            submitBtn->setEnabled(true);
            // The same button carries a tooltip while a task is merely accepted; it has to be
            // removed here or it would still appear on the enabled button.
            utils::ToolTipUtil::clear(submitBtn);
            shown(taskOk, true);
        } else if (task->status == TaskSimpleVO::ACCEPT) {
            shown(submitBtn, true);
            submitBtn->setEnabled(false);
            utils::ToolTipUtil::getInstance(submitBtn)->setToolTip(lang(u"110433"));
            shown(taskNo, true);
            shown(turnInBtn, task->is_require_paid);
            // The warning is left out when the task must be paid, because the turn-in button is
            // then on offer.
            warn(task->is_require_paid ? rt::String::empty() : lang(u"110426"));
        } else if (task->status == TaskSimpleVO::UNAVAILABLE) {
            shown(taskNo, true);
            // Without a role the profession counts as different, so the server's flag alone
            // decides.
            shown(goldTaskBtn, (!r || r->prof_id != task->prof_id) && taskVO()->is_show_set_profession);
        } else {
            shown(taskNo, true);
            warn(lang(u"110427"));
        }
    }

    // Runs after the branches above because it takes back part of their result: the targets and
    // both marks go, while buttons and warning stay. A current profession at prof_level 2 hides
    // them for other professions of level 2 as well. If either record is missing, nothing is taken
    // back.
    const auto current = taskVO()->currentProfession();
    const auto mine = current ? professionRecord(current->_prof_id) : nullptr;
    const auto its = professionOf(*task);
    if (mine && its && mine->prof_level == its->prof_level) {
        targets->setText(u"");
        shown(taskOk, false);
        shown(taskNo, false);
    }
    // Comes last, when the buttons have their final place and visibility for this task.
    guide::GuideManager::getInstance()->checkData();
}

rt::Ref<TaskSimpleVO> ProfessionTaskTab::getSelectTask() {
    const auto rows = _list->data();
    if (!rows) return nullptr;
    // Goes by status alone and ignores which row is selected; entries that are not a TaskSimpleVO
    // are passed over.
    for (int i = 0; i < rows->length(); ++i)
        if (const auto task = rows->getValueByIndex(i).as<TaskSimpleVO>(); task && task->status == TaskSimpleVO::ACCEPT)
            return task;
    return nullptr;
}

rt::Ref<rt::Point> ProfessionTaskTab::getAcceptBtnPoint() {
    const auto task = _list->selectedItem().as<TaskSimpleVO>();
    if (!task) return nullptr;
    rt::Ref<components::Button> button;
    if (task->status == TaskSimpleVO::AVAILABLE) button = acceptBtn;
    else if (task->status == TaskSimpleVO::COMPLETED) button = submitBtn;
    else if (task->status == TaskSimpleVO::ACCEPT && task->is_require_paid) button = turnInBtn;
    if (!button) return nullptr;
    // The button's coordinates are read as lying in the tab's own space, then converted to the
    // stage. A button at x 200 and 60 wide gives x 226 before the conversion.
    return rt::make<rt::Point>(localToGlobal(rt::Point(button->x() + button->width() / 2 - 4, button->y())));
}

// ---- the actions ------------------------------------------------------------------------------

void ProfessionTaskTab::acceptHandler(rt::MouseEvent&) {
    dispatch(rt::make<events::task::daily::AcceptDailyTaskEvent>(_selectTaskID, u"profs", false));
    guide::GuideMainTaskManager::getInstance()->hideGuideProfessionAccept();
}

void ProfessionTaskTab::submitHandler(rt::MouseEvent&) {
    dispatch(rt::make<events::task::SubmitTaskEvent>(_selectTaskID, _selectTaskID2, false));
}

void ProfessionTaskTab::setProfessionHandler(rt::MouseEvent&) {
    // Holds its own reference, so the task stays alive while the dialog is being set up even if
    // the selection changes.
    const auto task = selectTaskSimpleVo;
    if (!task) return;
    if (taskVO()->set_profession_free) {
        using components::Alert;
        // The labels are shared by all alerts, so they are set just before show and restored right
        // after it. alertHandler recognises the answer by these texts and must use the same two
        // keys.
        Alert::OK() = lang(u"110425");
        Alert::CANCEL() = lang(u"110206");
        Alert::show(lang(u"110432"), Alert::Flags{{Alert::OK(), Alert::CANCEL()}}, rt::weakly(this, &T::alertHandler), true, 0,
                    u"alert3", u"");
        // The shown alert keeps its own labels; an alert raised while it is open gets the standard ones.
        Alert::resetLabel();
        return;
    }
    // The price comes from the profession record attached to the task, not from the static table,
    // and is 0 when there is none.
    const auto price = task->profession ? static_cast<std::int32_t>(task->profession->require_golds) : 0;
    PayPanel::showPayPanel(lang(u"110410"), price, rt::weakly(this, [this] { setProfession(); }), u"", u"", 1);
}

void ProfessionTaskTab::alertHandler(events::core::CloseEvent& e) {
    const rt::String chosen = e.detail.isNullish() ? rt::String() : rt::toString(e.detail);
    // The choice is identified by its label text, so the two language entries must differ from
    // each other.
    if (chosen == lang(u"110425")) setProfession();
    else if (chosen == lang(u"110206")) utils::Log::print(this, u"profession change cancelled");
    components::Alert::resetLabel();
}

// Reached from both the free question and the pay panel. The prof_id is read when the answer
// comes, from the task stored at that moment.
void ProfessionTaskTab::setProfession() {
    if (selectTaskSimpleVo)
        dispatch(rt::make<events::task::profession::SetProfessionEvent>(selectTaskSimpleVo->prof_id));
}

void ProfessionTaskTab::cancelHandler(rt::MouseEvent&) { dispatchEvent(rt::make<rt::Event>(u"close")); }

// ---- the profession cool-down -----------------------------------------------------------------

void ProfessionTaskTab::coolDownChange(const rt::Value& value) {
    const auto cd = value.as<vo::main::CoolDownSimpleVO>();
    // A missing record leaves a running count-down untouched; only a record with left_time below 1
    // stops it.
    if (!cd) return;
    if (cd->left_time < 1) {
        removeTimer();
        _professionTime = 0;
    } else {
        auto timers = utils::MyTimerManager::getInstance();
        // Records can arrive while the clock is running; a second listener under the key would
        // take off two seconds per tick.
        if (!timers->hasEventListenerByKey(getProfessionKey()))
            _clockKeys.add(getProfessionKey(), rt::TimerEvent::TIMER, this, &T::professionTimer);
        _professionTime = cd->left_time;
    }
    // Stored before the redraw, which reads bound_time from it to choose the style.
    _professionCoolDownSimpleVO = cd;
    reviewCoolDown();
}

void ProfessionTaskTab::professionTimer(rt::TimerEvent&) {
    // The count never goes below 0. On the tick from 1 to 0 the listener is removed, and the
    // redraw after it writes the final "00:00:00".
    if (_professionTime > 0) _professionTime -= 1;
    if (_professionTime < 1) removeTimer();
    reviewCoolDown();
}

void ProfessionTaskTab::reviewCoolDown() {
    const auto style = [this](std::int32_t which) {
        // Recorded even when the style data is missing, so countDownStyle() reports the choice and
        // not whether it was applied.
        _countDownStyle = which;
        const rt::Value& s = which == 3 ? _style3 : _style2;
        if (!s.isNullish()) coolDown->setStyle(s);
    };
    if (_professionTime < 1) {
        coolDown->setText(u"00:00:00");
        style(2);
    } else {
        coolDown->setText(utils::GameFormat::getTimeStringBySecond(_professionTime));
        const auto& cd = _professionCoolDownSimpleVO;
        // With a bound_time of 60, 90 or 60 seconds left give style 3 and 59 gives style 2.
        // Without a record it is style 3.
        style(cd && _professionTime < static_cast<std::int64_t>(cd->bound_time) ? 2 : 3);
    }
    // Placed after the text is written, since its position depends on the width of the new text.
    clearCDBtn->setX(coolDown->x() + coolDown->textWidth() + 10);
    clearCDBtn->setY(coolDown->y() + 4);
    shown(clearCDBtn, false);
}

}  // namespace game::module::task
