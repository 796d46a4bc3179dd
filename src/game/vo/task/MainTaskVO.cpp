/*
 * Holds the main tab's task list and bindable selection; the constructor creates the page data, so
 * taskList is usable at once.
 */
#include "game/vo/task/MainTaskVO.h"

#include "game/vo/PageData.h"
#include "game/vo/task/TaskSimpleVO.h"

namespace game::vo::task {

RT_DEFINE_CLASS(MainTaskVO, "game.vo.task.MainTaskVO") {
    c.var(u"taskList", &MainTaskVO::taskList) GAME_REGISTER_BINDABLE(selectedTask).constructible();
}

MainTaskVO::MainTaskVO() : taskList(rt::make<vo::PageData>()) {}

}  // namespace game::vo::task
