#include "game/module/task/TaskGuideManager.h"

#include "game/vo/skills/SkillVO.h"

namespace game::module::task {

RT_DEFINE_CLASS(TaskGuideManager, "game.module.task.TaskGuideManager") {}

TaskGuideManager::TaskGuideManager(Token) {}

rt::String TaskGuideManager::getTransferString(const rt::String& value, const rt::String& color) {
    _asked.push_back(value + u"|" + color);
    return rt::String::empty();
}

}  // namespace game::module::task
