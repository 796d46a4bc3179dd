/*
 * Builds a ship design from a source row: plain fields are copied, static figures are overlaid,
 * and the row's stuffs are expanded from counted rows into one object per built unit. The
 * expansion looks each stuff up in the static stuffs table, clones it, and sorts the clones by
 * part before they enter the design's array.
 */
#include "game/vo/item/ItemDesignVO.h"

#include <algorithm>
#include <vector>

#include "com/norrik/utils/SuperCopy.h"
#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/utils/ShownCount.h"
#include "game/vo/VOUtil.h"
#include "game/vo/item/ItemStuffVO.h"
#include "rt/DynObject.h"

namespace game::vo::item {

RT_DEFINE_CLASS(ItemDesignVO, "game.vo.item.ItemDesignVO") {
    c.var(u"ship_id", &ItemDesignVO::ship_id)
        .var(u"max_rare", &ItemDesignVO::max_rare)
        .var(u"sails", &ItemDesignVO::sails)
        .var(u"deck", &ItemDesignVO::deck)
        .var(u"cannon", &ItemDesignVO::cannon)
        .var(u"space", &ItemDesignVO::space)
        .var(u"available", &ItemDesignVO::available)
        .var(u"price_coins", &ItemDesignVO::price_coins)
        .var(u"max_weight", &ItemDesignVO::max_weight)
        .var(u"current_weight", &ItemDesignVO::current_weight)
        .var(u"next_weight", &ItemDesignVO::next_weight)
        .var(u"is_allow_golds", &ItemDesignVO::is_allow_golds)
        .var(u"weight_golds", &ItemDesignVO::weight_golds)
        .var(u"stuffs", &ItemDesignVO::stuffs)
        .getter(u"sort_available", &ItemDesignVO::sort_available)
        .constructible();
}

rt::Ref<ItemDesignVO> ItemDesignVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<ItemDesignVO>();
    // stuffs is left out of the copy because its rows are counts by item_id, not the ItemStuffVO
    // entries the field holds; the loop below converts them.
    VOUtil::copyRow(*vo, object, {u"stuffs"});
    const auto statics = game::common::StaticData::getInstance();
    VOUtil::overlay(*vo, statics->entryOf(statics->designsStaticData(), rt::Value(vo->item_id)),
                    {u"introduction", u"rare", u"title", u"name", u"price_coins", u"max_weight", u"sails", u"deck",
                     u"cannon", u"space", u"ship_id", u"max_rare", u"source"});
    // One independent copy of the static stuff per unit, never the static record itself.
    vo->stuffs = rt::make<rt::Array>();
    auto rows = VOUtil::listMember(object, u"stuffs", u"ItemDesignVO");
    if (!rows) return vo;
    std::vector<rt::Ref<ItemStuffVO>> built;
    const auto& stuffs = statics->stuffsStaticData();
    for (const rt::Value& row : rows->items()) {
        if (!row.as<rt::DynObject>()) continue;
        const std::int32_t id = rt::toInt32(VOUtil::member(row, u"item_id"));
        const std::int32_t amount = rt::toInt32(VOUtil::member(row, u"amount"));
        // The id is cast to unsigned so that the key has the type of item_id.
        auto known = stuffs->getValueByKey(rt::Value(static_cast<std::uint32_t>(id))).as<ItemStuffVO>();
        if (!known) continue;
        // The limit shrinks as built grows, so all rows together stay within MAX_SLOTS: with 60
        // units built, the next row can add at most 4.
        const std::uint32_t room = utils::shownCount(amount, MAX_SLOTS - static_cast<std::uint32_t>(built.size()));
        for (std::uint32_t n = 0; n < room; ++n) {
            auto stuff = com::norrik::utils::SuperCopy::getInstance()->copy(rt::Value(known)).as<ItemStuffVO>();
            // A null copy must not get in, since the sort below dereferences every entry.
            if (stuff) built.push_back(stuff);
        }
    }
    // Ascending and stable: CANNON, SAILS, DECK becomes SAILS, DECK, CANNON, and units of one part
    // keep their row order.
    std::stable_sort(built.begin(), built.end(),
                     [](const auto& a, const auto& b) { return a->sort_category() < b->sort_category(); });
    for (const auto& s : built) vo->stuffs->push(rt::Value(s));
    return vo;
}

}  // namespace game::vo::item
