#pragma once
// A partner that can be recruited at the inn, keyed by its text candidate_id.
#include "game/components/velmarComponents/abstract/IHashData.h"
#include "game/vo/partners/PartnerBasiceVO.h"

namespace game::vo::inn {

class RecruitPartnerSimpleVO : public game::vo::partners::PartnerBasiceVO,
                               public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(RecruitPartnerSimpleVO, game::vo::partners::PartnerBasiceVO)
public:
    rt::String candidate_id = rt::String::empty();
    // The portrait key.
    rt::String header = rt::String::empty();

    rt::Value hashMapKey() const override;
    // A new RecruitPartnerSimpleVO from one source row (members copied by name).
    static rt::Ref<RecruitPartnerSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::inn
