/*
 * Creates the model's task, dialogue and achievement objects up front and builds task lists on
 * demand through ModelLists::build.
 */
#include "game/model/TaskModelLocator.h"

#include "game/model/ModelLists.h"
#include "game/vo/achievement/AchievementManageVO.h"
#include "game/vo/main/NpcMsgVO.h"
#include "game/vo/task/DailyTaskVO.h"
#include "game/vo/task/MainTaskVO.h"
#include "game/vo/task/ProfessionTaskVO.h"
#include "game/vo/task/TaskSimpleVO.h"

namespace game::model {

RT_DEFINE_CLASS(TaskModelLocator, "game.model.TaskModelLocator") {
    c.var(u"tab", &TaskModelLocator::tab)
        .var(u"main", &TaskModelLocator::main)
        .var(u"daily", &TaskModelLocator::daily)
        .var(u"profession", &TaskModelLocator::profession)
        .var(u"npcMsg", &TaskModelLocator::npcMsg)
        .var(u"achievementManageVO", &TaskModelLocator::achievementManageVO);
}

// Every reference member gets its object here, so none is null when the model is first used; tab
// keeps its 0 from the class definition.
TaskModelLocator::TaskModelLocator(Token)
    : main(rt::make<vo::task::MainTaskVO>()),
      daily(rt::make<vo::task::DailyTaskVO>()),
      profession(rt::make<vo::task::ProfessionTaskVO>()),
      npcMsg(rt::make<vo::main::NpcMsgVO>()),
      achievementManageVO(rt::make<vo::achievement::AchievementManageVO>()) {}

// The map goes to the caller and no field of the model changes, so a list that must last has to be
// held by the caller.
rt::Ref<utils::HashMap> TaskModelLocator::getShowList(const rt::Value& tasks) const {
    return ModelLists::build<vo::task::TaskSimpleVO>(tasks);
}

}  // namespace game::model
