#include "game/vo/church/RoundBlessVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/church/BlessItemVO.h"
#include "rt/DynObject.h"

namespace game::vo::church {

RT_DEFINE_CLASS(RoundBlessVO, "game.vo.church.RoundBlessVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"round", &RoundBlessVO::round)
        .var(u"is_sellout", &RoundBlessVO::is_sellout)
        .var(u"priests", &RoundBlessVO::priests)
        .var(u"blessings", &RoundBlessVO::blessings)
        .getter(u"hashMapKey", &RoundBlessVO::hashMapKey)
        .constructible();
}

RoundBlessVO::RoundBlessVO() : priests(rt::make<utils::HashMap>()) {}

rt::Value RoundBlessVO::hashMapKey() const { return rt::Value(round); }

rt::Ref<RoundBlessVO> RoundBlessVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<RoundBlessVO>();
    VOUtil::copyRow(*vo, object, {u"priests", u"blessings", u"blessing"});
    return vo;
}

}  // namespace game::vo::church
