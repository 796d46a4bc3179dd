#pragma once
// A target of a harbour war.
#include "rt/Reflection.h"
#include <cstdint>

namespace game::vo::war {

class WarTargetSimpleVO : public rt::Object {
    RT_CLASS(WarTargetSimpleVO, rt::Object)
public:
    std::uint32_t target_id = 0;
    rt::String title = u"";
    // A new record from one decoded reply object (same-named members copied).
    static rt::Ref<WarTargetSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::war
