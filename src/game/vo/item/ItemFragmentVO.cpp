/*
 * Builds a fragment item from a source row and overlays the static entry, which supplies what the
 * fragments compose into, how many are needed and the spirit they yield.
 */
#include "game/vo/item/ItemFragmentVO.h"

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"

namespace game::vo::item {

RT_DEFINE_CLASS(ItemFragmentVO, "game.vo.item.ItemFragmentVO") {
    c.var(u"synthetic_id", &ItemFragmentVO::synthetic_id)
        .var(u"fragments", &ItemFragmentVO::fragments)
        .var(u"integrate_price", &ItemFragmentVO::integrate_price)
        .var(u"spirit", &ItemFragmentVO::spirit)
        .constructible();
}

rt::Ref<ItemFragmentVO> ItemFragmentVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<ItemFragmentVO>();
    VOUtil::copyRow(*vo, object);
    const auto statics = game::common::StaticData::getInstance();
    // integrate_price is not in this list, so it keeps the row's value, or 0 when the row has
    // none.
    VOUtil::overlay(*vo, statics->entryOf(statics->fragmentsStaticData(), rt::Value(vo->item_id)),
                    {u"fragments", u"synthetic_id", u"introduction", u"name", u"rare", u"title", u"source", u"spirit"});
    return vo;
}

}  // namespace game::vo::item
