#pragma once
// The task model: the main, daily and profession tasks, the task dialogue and the achievements.
#include <cstdint>

#include "game/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::model {

class TaskModelLocator : public rt::Object, public rt::Singleton<TaskModelLocator> {
    RT_CLASS(TaskModelLocator, rt::Object)
public:
    explicit TaskModelLocator(Token);

    std::int32_t tab = 0;
    rt::Ref<vo::task::MainTaskVO> main;
    rt::Ref<vo::task::DailyTaskVO> daily;
    rt::Ref<vo::task::ProfessionTaskVO> profession;
    rt::Ref<vo::main::NpcMsgVO> npcMsg;
    rt::Ref<vo::achievement::AchievementManageVO> achievementManageVO;

    rt::Ref<utils::HashMap> getShowList(const rt::Value& tasks) const;
};

}  // namespace game::model
