/*
 * Builds a ship construction stuff from a source row and the static stuffs table, and ranks it by
 * the ship part it belongs to. The rank depends on design_set, which the overlay can replace, so
 * it is computed on demand instead of being stored.
 */
#include "game/vo/item/ItemStuffVO.h"

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"

namespace game::vo::item {

RT_DEFINE_CLASS(ItemStuffVO, "game.vo.item.ItemStuffVO") {
    c.var(u"design_set", &ItemStuffVO::design_set)
        .var(u"spirit", &ItemStuffVO::spirit)
        .var(u"attack", &ItemStuffVO::attack)
        .var(u"defence", &ItemStuffVO::defence)
        .var(u"speed", &ItemStuffVO::speed)
        .var(u"space", &ItemStuffVO::space)
        .var(u"sailors", &ItemStuffVO::sailors)
        .var(u"supplies", &ItemStuffVO::supplies)
        .var(u"dodge_rate", &ItemStuffVO::dodge_rate)
        .var(u"crit_rate", &ItemStuffVO::crit_rate)
        .var(u"hit_rate", &ItemStuffVO::hit_rate)
        .var(u"trick_attack_multiply", &ItemStuffVO::trick_attack_multiply)
        .var(u"weight", &ItemStuffVO::weight)
        .var(u"anti_crit_rate", &ItemStuffVO::anti_crit_rate)
        .var(u"index", &ItemStuffVO::index)
        .var(u"univalent", &ItemStuffVO::univalent)
        .var(u"require_vip", &ItemStuffVO::require_vip)
        .getter(u"sort_category", &ItemStuffVO::sort_category)
        .constructible();
}

// ItemDesignVO sorts its built stuffs by this rank in ascending order. SAILORS, SUPPLIES and an
// empty design_set all give 0, and so would stand before SAILS.
std::int32_t ItemStuffVO::sort_category() const {
    if (design_set == SAILS) return 1;
    if (design_set == DECK) return 2;
    if (design_set == CANNON) return 3;
    if (design_set == SPACE) return 4;
    return 0;
}

rt::Ref<ItemStuffVO> ItemStuffVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<ItemStuffVO>();
    VOUtil::copyRow(*vo, object);
    const auto statics = game::common::StaticData::getInstance();
    // The part, the ship figures and the unit price come from the static entry. index and
    // require_vip are not listed and keep the row's values, as amount does.
    VOUtil::overlay(*vo, statics->entryOf(statics->stuffsStaticData(), rt::Value(vo->item_id)),
                    {u"introduction", u"rare", u"title", u"name", u"univalent", u"design_set", u"weight", u"attack", u"defence", u"space", u"speed", u"dodge_rate", u"crit_rate", u"supplies", u"sailors", u"source", u"exchange_require_score", u"spirit", u"hit_rate", u"anti_crit_rate", u"trick_attack_multiply"});
    return vo;
}

}  // namespace game::vo::item
