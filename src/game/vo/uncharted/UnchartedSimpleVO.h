#pragma once
// One uncharted-waters run (reply key "uncharted"): the sea, the current cell and the area's
// offset in the background map.
#include <cstdint>

#include "rt/Reflection.h"

namespace game::vo::uncharted {

class UnchartedSimpleVO : public rt::Object {
    RT_CLASS(UnchartedSimpleVO, rt::Object)
public:
    std::uint32_t uncharted_id = 0;
    std::uint32_t row = 0;
    std::uint32_t col = 0;
    std::uint32_t offset_x = 0;
    std::uint32_t offset_y = 0;

    // A new run copied from the reply object (members by name).
    static rt::Ref<UnchartedSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::uncharted
