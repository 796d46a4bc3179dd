#pragma once
// A partner that can be recruited at the inn (a row of the static partner table), keyed by its
// text candidate_id; the kind's fields are read as a partner's are.
#include "game/components/velmarComponents/abstract/IHashData.h"
#include "game/vo/partners/PartnerBasiceVO.h"

namespace game::vo::inn {

class RecruitPartnerSimpleVO : public game::vo::partners::PartnerBasiceVO,
                               public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(RecruitPartnerSimpleVO, game::vo::partners::PartnerBasiceVO)
public:
    rt::String candidate_id = rt::String::empty();

    rt::Value hashMapKey() const override;
    // One "610087" line per non-zero requirement among leadership, knowledge, fencing and
    // insight; "" without superman_requires or base.
    rt::String getSuperRequiresString() const;
    // A new RecruitPartnerSimpleVO from one source row (its own members copied by name, the
    // kind's through upDataInstanceByObject).
    static rt::Ref<RecruitPartnerSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::inn
