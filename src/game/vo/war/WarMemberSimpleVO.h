#pragma once
// A member of a harbour war.
#include "rt/Reflection.h"
#include <cstdint>

namespace game::vo::war {

class WarMemberSimpleVO : public rt::Object {
    RT_CLASS(WarMemberSimpleVO, rt::Object)
public:
    rt::String user_id = u"";
    rt::String nickname = u"";
    // A new record from one decoded reply object (same-named members copied).
    static rt::Ref<WarMemberSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::war
