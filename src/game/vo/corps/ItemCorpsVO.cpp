#include "game/vo/corps/ItemCorpsVO.h"

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"

namespace game::vo::corps {

RT_DEFINE_CLASS(ItemCorpsVO, "game.vo.corps.ItemCorpsVO") {
    c.constructible();
}

rt::Value ItemCorpsVO::hashMapKey() const {
    return role_item_id.isEmpty() ? rt::Value(item_id) : rt::Value(role_item_id);
}

rt::Ref<ItemCorpsVO> ItemCorpsVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<ItemCorpsVO>();
    VOUtil::copyRow(*vo, object);
    VOUtil::completeFrom(*vo, game::common::StaticData::getInstance()->corpsPropsStaticData()->getValueByKey(vo->hashMapKey()), object);
    return vo;
}

}  // namespace game::vo::corps
