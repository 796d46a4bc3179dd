#pragma once
// What the gamble host's line points to: the target's id, the harbour the line
// leads to and the kind of target ("STUFF" is shown apart).
#include <cstdint>

#include "rt/Reflection.h"

namespace game::vo::inn {

class InnGambleTargetVO : public rt::Object {
    RT_CLASS(InnGambleTargetVO, rt::Object)
public:
    std::uint32_t target_id = 0;
    std::uint32_t harbor_id = 0;
    rt::String category = rt::String::empty();

    // Members copied by name; other keys are ignored.
    static rt::Ref<InnGambleTargetVO> getInstance(const rt::Value& object);
};

}  // namespace game::vo::inn
