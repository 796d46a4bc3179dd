#pragma once
// The player's current profession as the profession replies send it: only _prof_id and
// _effects are filled.
#include "game/vo/task/TaskBasicVO.h"

namespace game::vo::task {

class CurrentProfessionVO : public TaskBasicVO {
    RT_CLASS(CurrentProfessionVO, TaskBasicVO)
public:
    CurrentProfessionVO();

    std::uint32_t _prof_id = 0;
    rt::Ref<rt::Array> _effects;

    static rt::Ref<CurrentProfessionVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::task
