#pragma once
// The task window: a tabbed window titled "110000" with the npc of the task layout, made once on
// the first instance() and kept for the run. Its tabs, in order: the main tasks (MainTaskTab,
// "mainTaskTab"), the profession tasks (ProfessionTaskTab, "professionTaskTab") and the daily
// tasks (DailyTaskTab, "dailyTaskTab"). Each tab's "close" event closes the window. The task
// requests' controller is installed at start (game::wireClient), not here.
//
//   auto m = Task::instance();   // made on first access, kept for the run

#include "game/module/Forward.h"
#include "game/module/TabWindow.h"
#include "game/module/task/ITask.h"
#include "rt/Connections.h"
#include "rt/Singleton.h"

namespace game::module::task {

class Task : public TabWindow, public ITask, public rt::Singleton<Task> {
    RT_CLASS(Task, TabWindow)
public:
    explicit Task(Token);
    void onCreated(Token);
    static rt::Ref<Task> instance() { return getInstance(); }

    const rt::Ref<MainTaskTab>& getMainTaskTab() const { return _mainTaskTab; }
    const rt::Ref<DailyTaskTab>& getDailyTaskTab() const { return _dailyTaskTab; }
    const rt::Ref<ProfessionTaskTab>& getProfessionTaskTab() const { return _professionTaskTab; }

    rt::Ref<rt::Point> getSubmitBtnPoint() override;
    rt::Ref<rt::Point> getAcceptBtnPoint() override;
    rt::Ref<vo::task::TaskSimpleVO> getSelectTask() override;

private:
    void init();
    void onClose(rt::Event& e);

    rt::Ref<MainTaskTab> _mainTaskTab;
    rt::Ref<DailyTaskTab> _dailyTaskTab;
    rt::Ref<ProfessionTaskTab> _professionTaskTab;
    rt::Connections _listeners;
};

}  // namespace game::module::task
