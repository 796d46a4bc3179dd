#include "game/vo/church/RoundBlessVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/church/BlessItemVO.h"
#include "game/vo/church/PriestsVO.h"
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
    if (auto list = VOUtil::listMember(object, u"priests", u"RoundBlessVO")) {
        for (const rt::Value& row : list->items())
            if (row.as<rt::DynObject>()) vo->priests->add(rt::Value(PriestsVO::getInstanceByObject(row)));
    }
    rt::Value drawn = VOUtil::member(object, u"blessing");
    if (drawn.as<rt::DynObject>()) vo->blessings = BlessItemVO::getInstanceByObject(drawn);
    return vo;
}

}  // namespace game::vo::church
