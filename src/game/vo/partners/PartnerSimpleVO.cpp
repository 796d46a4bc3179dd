#include "game/vo/partners/PartnerSimpleVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::partners {

RT_DEFINE_CLASS(PartnerSimpleVO, "game.vo.partners.PartnerSimpleVO") {
    c.var(u"role_partner_id", &PartnerSimpleVO::role_partner_id)
        .var(u"role_ship_id", &PartnerSimpleVO::role_ship_id)
        .var(u"header", &PartnerSimpleVO::header)
        .var(u"title", &PartnerSimpleVO::title)
        .var(u"magic", &PartnerSimpleVO::magic)
        .var(u"is_superman", &PartnerSimpleVO::is_superman)
        .var(u"rare", &PartnerSimpleVO::rare)
        .constructible();
}

rt::Ref<PartnerSimpleVO> PartnerSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<PartnerSimpleVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::partners
