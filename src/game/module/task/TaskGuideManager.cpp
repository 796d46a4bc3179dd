#include "game/module/task/TaskGuideManager.h"

#include "game/module/fleet/spirit/DivinationPanel.h"
#include "game/vo/skills/SkillVO.h"

namespace game::module::task {

RT_DEFINE_CLASS(TaskGuideManager, "game.module.task.TaskGuideManager") {}

TaskGuideManager::TaskGuideManager(Token) {}

rt::String TaskGuideManager::getTransferString(const rt::String& value, const rt::String& color) {
    _asked.push_back(value + u"|" + color);
    return rt::String::empty();
}

void TaskGuideManager::checkLinkGuide(const rt::String& str) { _linkGuides.push_back(str); }

void TaskGuideManager::showDiHandler() { fleet::spirit::DivinationPanel::show(); }

}  // namespace game::module::task
