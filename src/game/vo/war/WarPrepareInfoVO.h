#pragma once
// The preparation data of a harbour war; every part null until a reply brings it.
#include "game/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Reflection.h"
#include <cstdint>

namespace game::vo::war {

class WarPrepareInfoVO : public rt::Object {
    RT_CLASS(WarPrepareInfoVO, rt::Object)
public:
    rt::Ref<game::vo::war::WarParticipateVO> warParticipateVO;
    rt::Ref<game::vo::war::WarBuffVO> buff;
    rt::Ref<game::utils::HashMap> members;
    rt::Ref<game::utils::HashMap> targets;
};

}  // namespace game::vo::war
