#pragma once
// One event of a harbour war's log.
#include "rt/Reflection.h"
#include <cstdint>
#include <limits>

namespace game::vo::war {

class WarDeclareInfoEventSimpleVO : public rt::Object {
    RT_CLASS(WarDeclareInfoEventSimpleVO, rt::Object)
public:
    rt::String title = u"";
    double time = std::numeric_limits<double>::quiet_NaN();
    // A new record from one decoded reply object (same-named members copied).
    static rt::Ref<WarDeclareInfoEventSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::war
