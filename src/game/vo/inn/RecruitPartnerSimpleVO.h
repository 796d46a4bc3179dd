#pragma once
// A partner that can be recruited at the inn: one candidate of the inn's
// partner replies, or a row of the static partner table. Keyed by its text
// candidate_id (null when the source has none); the kind's fields are read as a
// partner's are. coins and golds are the recruit prices.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"
#include "game/vo/partners/PartnerBasiceVO.h"

namespace game::vo::inn {

class RecruitPartnerSimpleVO : public game::vo::partners::PartnerBasiceVO,
                               public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(RecruitPartnerSimpleVO, game::vo::partners::PartnerBasiceVO)
public:
    std::uint32_t coins = 0;
    std::uint32_t golds = 0;
    bool is_superman = false;
    rt::String candidate_id = rt::String::empty();

    rt::Value hashMapKey() const override;
    // One "610087" line per non-zero requirement among leadership, knowledge,
    // fencing and insight; "" without superman_requires or base.
    rt::String getSuperRequiresString() const;
    // A new RecruitPartnerSimpleVO from one source row: the kind's fields through
    // upDataInstanceByObject, then candidate_id (null when absent), coins, golds,
    // is_superman.
    static rt::Ref<RecruitPartnerSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::inn
