#pragma once
// The list of game targets. So far it records what it is asked to open (shown(), in order: the
// values handed to showPanel); the panel itself comes with the tasks.
#include <vector>

#include "rt/Value.h"

namespace game::module::task {

class TaskListPanel {
public:
    TaskListPanel() = delete;

    static void showPanel(const rt::Value& value = rt::null);
    // Every value handed to showPanel since the last registry reset.
    static const std::vector<rt::Value>& shown();
};

}  // namespace game::module::task
