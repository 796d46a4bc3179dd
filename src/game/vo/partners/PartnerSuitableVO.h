#pragma once
// What a partner kind is good at: its strongest abilities (the first decides suitJob) and the
// posts that suit it, with their titles joined by " | ".
#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace game::vo::partners {

class PartnerSuitableVO : public rt::Object {
    RT_CLASS(PartnerSuitableVO, rt::Object)
public:
    PartnerSuitableVO();

    // Texts, in the order received.
    rt::Ref<rt::Array> strongest_ability;
    // PartnerSuitableSimpleVO, in the order received.
    rt::Ref<rt::Array> suitable_job;
    rt::String suitableJobString = rt::String::empty();

    // A null source fails with the null-reference error; the source is never changed.
    static rt::Ref<PartnerSuitableVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::partners
