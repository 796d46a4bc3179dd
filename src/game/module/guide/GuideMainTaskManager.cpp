/*
 * Tells the guide check whether the task window owns the current step, and hides the guide when
 * the target or the hand-in point is missing. A true result ends the check, even where the step
 * consisted of hiding the arrow. Two further calls let the task window drop the guide when one of
 * its tabs is finished with.
 */
#include "game/module/guide/GuideMainTaskManager.h"

#include "game/common/Common.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/module/task/ITask.h"
#include "game/utils/Log.h"
#include "game/vo/guide/GuideTragetVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/task/TaskSimpleVO.h"
#include "rt/Point.h"

namespace game::module::guide {

RT_DEFINE_CLASS(GuideMainTaskManager, "game.module.guide.GuideMainTaskManager") {}

using common::Common;
using common::WindowName;
using utils::Log;

bool GuideMainTaskManager::selectedTaskAccepted() const {
    const auto ui = Common::ui();
    const auto task = ui->getTask();
    const auto selected = task ? task->getSelectTask() : nullptr;
    return selected && selected->status == vo::task::TaskSimpleVO::ACCEPT && !selected->is_require_paid;
}

bool GuideMainTaskManager::isGotoGuideMainTaskManager() {
    if (!ready()) return false;
    const auto t = target();
    if (!t) {
        Log::print(this, u"isGotoGuideMainTaskManager1");
        hideGuide();
        return false;
    }
    if (t->tab.isEmpty()) {
        Log::print(this, u"isGotoGuideMainTaskManager2");
        return false;
    }
    // Both the target and the shown panel must be the main tab. If only the target is, the code
    // falls through to the profession test, which returns false.
    if (t->tab == WindowName::TASK_MAIN_TAB && hasWindow() && windowPanelName() == WindowName::TASK_MAIN_TAB) {
        const auto task = window<task::ITask>();
        const auto p = task ? task->getSubmitBtnPoint() : nullptr;
        if (!p) {
            Log::print(this, u"isGotoGuideMainTaskManager3");
            hideGuide();
            return false;
        }
        Log::print(this, u"isGotoGuideMainTaskManager 显示领取奖励引导");
        arrowAt(p, u"040235");
        return true;
    }
    if (t->tab != WindowName::TASK_PROFESSION_TAB) return false;
    // The profession tab is the target but is not shown. An accepted free task hides the guide and
    // returns true, so no later step points the player back to the tab. Otherwise false lets the
    // chain go on.
    if (_main->nowPanelName() != WindowName::TASK_PROFESSION_TAB || !hasWindow()) {
        if (hasWindow()) Log::print(this, u"isGotoGuideMainTaskManager4");
        if (!selectedTaskAccepted()) return false;
        hideGuide();
        return true;
    }
    // The profession tab points at its own accept button; the step is the tab's while it has one.
    const auto task = window<task::ITask>();
    return task && task->getAcceptBtnPoint();
}

void GuideMainTaskManager::guideMainTaskHide() {
    const auto t = target();
    // A target on another tab keeps its arrow, so this call cannot remove a guide that belongs
    // elsewhere.
    if (!t || t->tab == WindowName::TASK_MAIN_TAB) hideGuide();
}

void GuideMainTaskManager::hideGuideProfessionAccept() {
    const auto t = target();
    if (!t || t->tab == WindowName::TASK_PROFESSION_TAB) hideGuide();
}

}  // namespace game::module::guide
