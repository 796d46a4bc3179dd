#pragma once
// The task window: so far the module its opener loads and shows on a tab, keeping what it is
// handed; its tabs and views come with its feature.
//
//   auto m = Task::instance();   // made on first access, kept for the run

#include "game/module/SingleWindow.h"
#include "game/module/task/ITask.h"
#include "rt/Singleton.h"

namespace game::module::task {

class Task : public SingleWindow, public ITask, public rt::Singleton<Task> {
    RT_CLASS(Task, SingleWindow)
public:
    explicit Task(Token);
    ~Task() override;
    static rt::Ref<Task> instance() { return getInstance(); }
};

}  // namespace game::module::task
