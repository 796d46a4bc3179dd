#pragma once
// One effect of a partner: on a post (a kind's effects) or as a ship's captain. It has no key,
// so a map of effects is only an ordered list.
#include <cstdint>

#include "rt/Reflection.h"

namespace game::vo::partners {

class PartnerEffectVO : public rt::Object {
    RT_CLASS(PartnerEffectVO, rt::Object)
public:
    rt::String effect = rt::String::empty();
    // The display text.
    rt::String title = rt::String::empty();
    // The post the effect belongs to.
    std::uint32_t job_id = 0;
    std::uint32_t add = 0;

    // Copied by name; null for a source that is not an object.
    static rt::Ref<PartnerEffectVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::partners
