#pragma once
// The star bonus of the coin purchase: the stars on offer, the highest and the current star.
#include <cstdint>

#include "game/Forward.h"
#include "rt/Reflection.h"

namespace game::vo::main {

class StarinfoSimpleVO : public rt::Object {
    RT_CLASS(StarinfoSimpleVO, rt::Object)
public:
    StarinfoSimpleVO();

    rt::Ref<utils::HashMap> stars;
    std::uint32_t max_star = 0;
    std::uint32_t current_star = 0;

    // max_star and current_star (0 when missing) and one StarsItemSimpleVO per entry of
    // "stars", in order (an empty map without a list).
    static rt::Ref<StarinfoSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::main
