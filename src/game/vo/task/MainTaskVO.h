#pragma once
// The main tasks (TaskModelLocator::main): the list (taskList.showList, TaskSimpleVO by
// role_task_id) and the task the main tab shows.
#include "game/utils/bind/Data.h"
#include "game/vo/Forward.h"

namespace game::vo::task {

class TaskSimpleVO;

class MainTaskVO : public utils::bind::Data {
    RT_CLASS(MainTaskVO, utils::bind::Data)
public:
    MainTaskVO();

    rt::Ref<vo::PageData> taskList;
    GAME_BINDABLE(rt::Ref<TaskSimpleVO>, selectedTask);
};

}  // namespace game::vo::task
