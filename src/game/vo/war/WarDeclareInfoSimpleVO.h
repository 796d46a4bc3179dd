#pragma once
// The declaration data of a harbour war.
#include "rt/Reflection.h"
#include <cstdint>

namespace game::vo::war {

class WarDeclareInfoSimpleVO : public rt::Object {
    RT_CLASS(WarDeclareInfoSimpleVO, rt::Object)
public:
    std::uint32_t harbor_id = 0;
    // A new record from one decoded reply object (same-named members copied).
    static rt::Ref<WarDeclareInfoSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::war
