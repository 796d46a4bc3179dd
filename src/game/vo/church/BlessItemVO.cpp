/*
 * Ties an item to its blessing kind. The record stores ids only, and bless looks the kind up at
 * each call, so a table that becomes readable later is picked up without rebuilding the item.
 */
#include "game/vo/church/BlessItemVO.h"

#include <exception>

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/church/BlessBasicVO.h"

namespace game::vo::church {

RT_DEFINE_CLASS(BlessItemVO, "game.vo.church.BlessItemVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"item_id", &BlessItemVO::item_id)
        .var(u"blessing_id", &BlessItemVO::blessing_id)
        .getter(u"bless", &BlessItemVO::bless)
        .getter(u"hashMapKey", &BlessItemVO::hashMapKey)
        .constructible();
}

rt::Ref<BlessBasicVO> BlessItemVO::bless() const {
    try {
        auto table = common::StaticData::getInstance()->blessStaticData();
        // The kind is found by item_id, not blessing_id, so items with equal item_id share one
        // kind object.
        return table ? table->getValueByKey(rt::Value(item_id)).as<BlessBasicVO>() : nullptr;
    } catch (const std::exception&) {
        return nullptr;  // a table that cannot be built (logged by StaticData): no kind
    }
}

// Records with equal item_id have equal keys, even when their blessing_id differs.
rt::Value BlessItemVO::hashMapKey() const { return rt::Value(item_id); }

rt::Ref<BlessItemVO> BlessItemVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<BlessItemVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::church
