/*
 * Builds one ranking line in two steps: the flat values by name, then the member through RoleVO's
 * own reader. The role is kept out of the first step because it is a nested object.
 */
#include "game/vo/corps/CorpsMemberRankVO.h"

#include "game/vo/main/RoleVO.h"
#include "rt/DynObject.h"

#include "game/vo/VOUtil.h"

namespace game::vo::corps {

RT_DEFINE_CLASS(CorpsMemberRankVO, "game.vo.corps.CorpsMemberRankVO") {
    c
        .implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"rank", &CorpsMemberRankVO::rank)
        .var(u"quantity", &CorpsMemberRankVO::quantity)
        .var(u"role", &CorpsMemberRankVO::role)
        .getter(u"hashMapKey", &CorpsMemberRankVO::hashMapKey)
        .constructible();
}

rt::Value CorpsMemberRankVO::hashMapKey() const { return rt::Value(rank); }

rt::Ref<CorpsMemberRankVO> CorpsMemberRankVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<CorpsMemberRankVO>();
    VOUtil::copyRow(*vo, object, {u"role"});
    // Without the key, or with a row that is no object, role stays null, so readers must test it.
    if (auto o = object.as<rt::DynObject>(); o && o->hasOwn(u"role")) vo->role = main::RoleVO::getInstanceByObject(o->get(u"role"));
    return vo;
}

}  // namespace game::vo::corps
