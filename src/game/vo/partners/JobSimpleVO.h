#pragma once
// One of the eight posts, keyed by job_id as a number, with the partner on it (null: vacant).
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::partners {

class PartnerSimpleVO;

class JobSimpleVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(JobSimpleVO, rt::Object)
public:
    // The six ability keys.
    static constexpr const char16_t* DRIVE = u"DRIVE";
    static constexpr const char16_t* LEADERSHIP = u"LEADERSHIP";
    static constexpr const char16_t* KNOWLEDGE = u"KNOWLEDGE";
    static constexpr const char16_t* INSIGHT = u"INSIGHT";
    static constexpr const char16_t* FENCING = u"FENCING";
    static constexpr const char16_t* ARITHMETIC = u"ARITHMETIC";

    JobSimpleVO();

    std::uint32_t job_id = 0;
    rt::String name = rt::String::empty();
    rt::String title = rt::String::empty();
    rt::String introduction = rt::String::empty();
    rt::String require_ability = rt::String::empty();
    rt::String require_ability_title = rt::String::empty();
    rt::Ref<PartnerSimpleVO> partner;

    rt::Value hashMapKey() const override { return rt::Value(job_id); }
    // Copied by name; partner only from the object's own key "partner". A null source fails
    // with the null-reference error.
    static rt::Ref<JobSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::partners
