#pragma once
// A chest of the story campaign: its static id and its rewards.
#include <cstdint>

#include "rt/Reflection.h"

namespace game::vo::common {
class ResultVO;
}

namespace game::vo::story {

class ChestSimpleVO : public rt::Object {
    RT_CLASS(ChestSimpleVO, rt::Object)
public:
    std::uint32_t chest_id = 0;
    rt::Ref<common::ResultVO> reward;
};

}  // namespace game::vo::story
