#pragma once
// The final standing of a watched harbour war: the winning side ("LEFT" the attackers, any
// other value the defenders), each side's members (WarResultBattleSimpleVO keyed by member id,
// in reply order; null when the side's list is missing or empty) and how many of them still
// have sailors.
#include "game/Forward.h"
#include "rt/Reflection.h"
#include <cstdint>

namespace game::vo::war {

class WarResultVO : public rt::Object {
    RT_CLASS(WarResultVO, rt::Object)
public:
    static constexpr const char16_t* LEFT = u"LEFT";
    static constexpr const char16_t* RIGHT = u"RIGHT";

    WarResultVO();

    rt::String winner;
    rt::Ref<utils::HashMap> left;
    rt::Ref<utils::HashMap> right;
    std::int32_t leftRest = 0;
    std::int32_t rightRest = 0;
    // winner always; a side (and its count) only when its key holds a list; an element that is
    // not an object is skipped.
    static rt::Ref<WarResultVO> getInstance(const rt::Value& object);
};

}  // namespace game::vo::war
