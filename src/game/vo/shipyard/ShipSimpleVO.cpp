#include "game/vo/shipyard/ShipSimpleVO.h"

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"

namespace game::vo::shipyard {

RT_DEFINE_CLASS(ShipSimpleVO, "game.vo.shipyard.ShipSimpleVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"ship_id", &ShipSimpleVO::ship_id)
        .var(u"role_ship_id", &ShipSimpleVO::role_ship_id)
        .var(u"name", &ShipSimpleVO::name)
        .var(u"sort_slot", &ShipSimpleVO::sort_slot)
        .var(u"sort_route", &ShipSimpleVO::sort_route)
        .var(u"rare", &ShipSimpleVO::rare)
        .var(u"level", &ShipSimpleVO::level)
        .getter(u"hashMapKey", &ShipSimpleVO::hashMapKey)
        .constructible();
}

rt::Value ShipSimpleVO::hashMapKey() const {
    return role_ship_id.isEmpty() ? rt::Value(ship_id) : rt::Value(role_ship_id);
}

rt::Ref<ShipSimpleVO> ShipSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<ShipSimpleVO>();
    VOUtil::copyRow(*vo, object);
    VOUtil::completeFrom(*vo, game::common::StaticData::getInstance()->shipsStaticData()->getValueByKey(vo->hashMapKey()), object);
    return vo;
}

}  // namespace game::vo::shipyard
