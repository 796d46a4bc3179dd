#pragma once
// The preparation data of a harbour war; every part null until a reply brings it.
#include "rt/Reflection.h"
#include <cstdint>

namespace game::utils {
class HashMap;
}
namespace game::vo::war {
class WarBuffVO;
}
namespace game::vo::war {
class WarParticipateVO;
}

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
