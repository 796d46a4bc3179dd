/*
 * Builds the tabbed task window and answers ITask's questions by passing them to the tab
 * concerned. init() makes the three tabs, registers them and ties their "close" events to the
 * window's own close.
 */
#include "game/module/task/Task.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/module/task/DailyTaskTab.h"
#include "game/module/task/MainTaskTab.h"
#include "game/module/task/ProfessionTaskTab.h"
#include "game/vo/task/TaskSimpleVO.h"
#include "rt/Point.h"

namespace game::module::task {

RT_DEFINE_CLASS(Task, "game.module.task.Task") { c.implements<ITask>().staticInstance(); }

using common::WindowName;
using common::lang;

Task::Task(Token) : TabWindow(lang(u"110000"), npcOf(common::Constants::UIC_TASK()), WindowName::TASK_WINDOW) {
    setName(u"task");
}

void Task::onCreated(Token) { init(); }

void Task::init() {
    _mainTaskTab = rt::make<MainTaskTab>();
    _dailyTaskTab = rt::make<DailyTaskTab>();
    _professionTaskTab = rt::make<ProfessionTaskTab>();
    // The tabs are shown in the order of these calls, not in the order they are made above.
    addPanel(_mainTaskTab, WindowName::TASK_MAIN_TAB, lang(u"110100"), lang(u"110101"), true);
    addPanel(_professionTaskTab, WindowName::TASK_PROFESSION_TAB, lang(u"110400"), lang(u"110401"), true);
    addPanel(_dailyTaskTab, WindowName::TASK_DAILY_TAB, lang(u"110200"), lang(u"1102011"), true);
    _listeners.on(*_mainTaskTab, u"close", this, &Task::onClose);
    _listeners.on(*_professionTaskTab, u"close", this, &Task::onClose);
    _listeners.on(*_dailyTaskTab, u"close", this, &Task::onClose);
}

// The tabs send a plain rt::Event, not the mouse event the close takes, so null is passed on.
void Task::onClose(rt::Event&) { click_closeBtn(nullptr); }

// The submit button belongs to the main tab, the accept button and the selected task to the
// profession tab. Each getter gives null while its tab is not made.
rt::Ref<rt::Point> Task::getSubmitBtnPoint() { return _mainTaskTab ? _mainTaskTab->getSubmitBtnPoint() : nullptr; }
rt::Ref<rt::Point> Task::getAcceptBtnPoint() { return _professionTaskTab ? _professionTaskTab->getAcceptBtnPoint() : nullptr; }
rt::Ref<vo::task::TaskSimpleVO> Task::getSelectTask() {
    return _professionTaskTab ? _professionTaskTab->getSelectTask() : nullptr;
}

}  // namespace game::module::task
