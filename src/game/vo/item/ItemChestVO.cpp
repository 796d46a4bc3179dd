/*
 * Builds a chest item from a source row, with its texts, rarity and require_level then taken from
 * the static chests table.
 */
#include "game/vo/item/ItemChestVO.h"

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"

namespace game::vo::item {

RT_DEFINE_CLASS(ItemChestVO, "game.vo.item.ItemChestVO") {
    c.var(u"require_level", &ItemChestVO::require_level).constructible();
}

rt::Ref<ItemChestVO> ItemChestVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<ItemChestVO>();
    VOUtil::copyRow(*vo, object);
    const auto statics = game::common::StaticData::getInstance();
    // item_id comes from the copied row, so this step cannot move above copyRow.
    VOUtil::overlay(*vo, statics->entryOf(statics->chestsStaticData(), rt::Value(vo->item_id)),
                    {u"introduction", u"rare", u"title", u"name", u"require_level", u"source"});
    return vo;
}

}  // namespace game::vo::item
