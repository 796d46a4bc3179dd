#include "game/vo/fleet/FormationSimpleVO.h"

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"

namespace game::vo::fleet {

RT_DEFINE_CLASS(FormationSimpleVO, "game.vo.fleet.FormationSimpleVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"formation_id", &FormationSimpleVO::formation_id)
        .getter(u"hashMapKey", &FormationSimpleVO::hashMapKey)
        .constructible();
}

rt::Value FormationSimpleVO::hashMapKey() const {
    return rt::Value(formation_id);
}

rt::Ref<FormationSimpleVO> FormationSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<FormationSimpleVO>();
    VOUtil::copyRow(*vo, object);
    VOUtil::completeFrom(*vo, game::common::StaticData::getInstance()->formationsStaticData()->getValueByKey(vo->hashMapKey()), object);
    return vo;
}

}  // namespace game::vo::fleet
