#include "game/vo/item/ItemDesignVO.h"

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"

namespace game::vo::item {

RT_DEFINE_CLASS(ItemDesignVO, "game.vo.item.ItemDesignVO") {
    c.var(u"ship_id", &ItemDesignVO::ship_id)
        .var(u"max_rare", &ItemDesignVO::max_rare)
        .var(u"sails", &ItemDesignVO::sails)
        .var(u"deck", &ItemDesignVO::deck)
        .var(u"cannon", &ItemDesignVO::cannon)
        .var(u"space", &ItemDesignVO::space)
        .constructible();
}

rt::Ref<ItemDesignVO> ItemDesignVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<ItemDesignVO>();
    VOUtil::copyRow(*vo, object);
    VOUtil::completeFrom(*vo, game::common::StaticData::getInstance()->designsStaticData()->getValueByKey(vo->hashMapKey()), object);
    return vo;
}

}  // namespace game::vo::item
