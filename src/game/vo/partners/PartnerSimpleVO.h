#pragma once
// A partner of the role.
#include "rt/Reflection.h"

namespace game::vo::partners {

class PartnerSimpleVO : public rt::Object {
    RT_CLASS(PartnerSimpleVO, rt::Object)
public:
    // A new PartnerSimpleVO copied by name from one reply object.
    static rt::Ref<PartnerSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::partners
