#include "game/module/task/TaskListPanel.h"

#include "game/utils/OpenedRecord.h"

namespace game::module::task {

void TaskListPanel::showPanel(const rt::Value& value) { utils::openedRecord<TaskListPanel>().push_back(value); }

const std::vector<rt::Value>& TaskListPanel::shown() { return utils::openedRecord<TaskListPanel>(); }

}  // namespace game::module::task
