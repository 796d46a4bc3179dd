#pragma once
// One post that suits a partner kind: the fields of a post record (JobSimpleVO), not keyed.
#include <cstdint>

#include "rt/Reflection.h"

namespace game::vo::partners {

class PartnerSimpleVO;

class PartnerSuitableSimpleVO : public rt::Object {
    RT_CLASS(PartnerSuitableSimpleVO, rt::Object)
public:
    PartnerSuitableSimpleVO();

    std::uint32_t job_id = 0;
    rt::String name = rt::String::empty();
    rt::String title = rt::String::empty();
    rt::String introduction = rt::String::empty();
    rt::String require_ability = rt::String::empty();
    rt::String require_ability_title = rt::String::empty();
    rt::Ref<PartnerSimpleVO> partner;

    // Copied by name; partner only from the object's own key "partner". A null source fails
    // with the null-reference error.
    static rt::Ref<PartnerSuitableSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::partners
