#include "game/vo/harbor/HarborSimpleVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/guild/GuildInfoVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::vo::harbor {

RT_DEFINE_CLASS(HarborSimpleVO, "game.vo.harbor.HarborSimpleVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"harbor_id", &HarborSimpleVO::harbor_id)
        .var(u"temp_harbor_id", &HarborSimpleVO::temp_harbor_id)
        .var(u"region_id", &HarborSimpleVO::region_id)
        .var(u"template", &HarborSimpleVO::template_)
        .var(u"isCelebration", &HarborSimpleVO::isCelebration)
        .var(u"specialties", &HarborSimpleVO::specialties)
        .var(u"title", &HarborSimpleVO::title)
        .var(u"scale", &HarborSimpleVO::scale)
        .var(u"top_user_id", &HarborSimpleVO::top_user_id)
        .var(u"top_user_nickname", &HarborSimpleVO::top_user_nickname)
        .var(u"top_equity", &HarborSimpleVO::top_equity)
        .var(u"introduction", &HarborSimpleVO::introduction)
        .var(u"prosperity", &HarborSimpleVO::prosperity)
        .var(u"next_scale_prosperity", &HarborSimpleVO::next_scale_prosperity)
        .getter(u"hashMapKey", &HarborSimpleVO::hashMapKey)
        .constructible();
}

rt::Value HarborSimpleVO::hashMapKey() const {
    return rt::Value(harbor_id);
}

rt::Ref<HarborSimpleVO> HarborSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<HarborSimpleVO>();
    VOUtil::copyRow(*vo, object);
    if (const auto row = object.as<rt::DynObject>()) {
        const rt::Value guild = row->get(u"guild"), discoverer = row->get(u"discoverer");
        if (guild.as<rt::DynObject>()) vo->guild = guild::GuildInfoVO::getInstanceByObject(guild);
        if (discoverer.as<rt::DynObject>()) vo->discoverer = main::RoleVO::getInstanceByObject(discoverer);
    }
    return vo;
}

}  // namespace game::vo::harbor
