#include "game/vo/shipyard/SpiritGroupVO.h"

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"

namespace game::vo::shipyard {

RT_DEFINE_CLASS(SpiritGroupVO, "game.vo.shipyard.SpiritGroupVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"id", &SpiritGroupVO::id)
        .getter(u"hashMapKey", &SpiritGroupVO::hashMapKey)
        .constructible();
}

rt::Value SpiritGroupVO::hashMapKey() const {
    return rt::Value(id);
}

rt::Ref<SpiritGroupVO> SpiritGroupVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<SpiritGroupVO>();
    VOUtil::copyRow(*vo, object);
    VOUtil::completeFrom(*vo, game::common::StaticData::getInstance()->spiritGroupsStaticData()->getValueByKey(vo->hashMapKey()), object);
    return vo;
}

}  // namespace game::vo::shipyard
