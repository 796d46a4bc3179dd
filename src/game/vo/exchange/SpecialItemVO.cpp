#include "game/vo/exchange/SpecialItemVO.h"

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"

namespace game::vo::exchange {

RT_DEFINE_CLASS(SpecialItemVO, "game.vo.exchange.SpecialItemVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"id", &SpecialItemVO::id)
        .var(u"quantity", &SpecialItemVO::quantity)
        .var(u"max_quantity", &SpecialItemVO::max_quantity)
        .var(u"title", &SpecialItemVO::title)
        .var(u"name", &SpecialItemVO::name)
        .getter(u"hashMapKey", &SpecialItemVO::hashMapKey)
        .constructible();
}

rt::Value SpecialItemVO::hashMapKey() const {
    return rt::Value(id);
}

rt::Ref<SpecialItemVO> SpecialItemVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<SpecialItemVO>();
    VOUtil::copyRow(*vo, object);
    VOUtil::completeFrom(*vo, game::common::StaticData::getInstance()->commoditiesStaticData()->getValueByKey(vo->hashMapKey()), object);
    return vo;
}

}  // namespace game::vo::exchange
