#include "game/vo/inn/RecruitPartnerSimpleVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::inn {

RT_DEFINE_CLASS(RecruitPartnerSimpleVO, "game.vo.inn.RecruitPartnerSimpleVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"candidate_id", &RecruitPartnerSimpleVO::candidate_id)
        .var(u"header", &RecruitPartnerSimpleVO::header)
        .getter(u"hashMapKey", &RecruitPartnerSimpleVO::hashMapKey)
        .constructible();
}

rt::Value RecruitPartnerSimpleVO::hashMapKey() const {
    return rt::Value(candidate_id);
}

rt::Ref<RecruitPartnerSimpleVO> RecruitPartnerSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<RecruitPartnerSimpleVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::inn
