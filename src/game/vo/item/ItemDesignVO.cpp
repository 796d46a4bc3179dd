#include "game/vo/item/ItemDesignVO.h"

#include <algorithm>
#include <vector>

#include "com/norrik/utils/SuperCopy.h"
#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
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
    VOUtil::copyRow(*vo, object, {u"stuffs"});
    VOUtil::completeFrom(*vo, game::common::StaticData::getInstance()->designsStaticData()->getValueByKey(vo->hashMapKey()), object);
    // The built stuffs are the design's own, never the static record's list.
    std::vector<rt::Ref<ItemStuffVO>> built;
    if (auto rows = VOUtil::listMember(object, u"stuffs", u"ItemDesignVO")) {
        const auto& stuffs = game::common::StaticData::getInstance()->stuffsStaticData();
        for (const rt::Value& row : rows->items()) {
            if (!row.as<rt::DynObject>()) continue;
            auto probe = rt::make<ItemStuffVO>();
            VOUtil::copyRow(*probe, row);
            auto known = stuffs->getValueByKey(probe->hashMapKey()).as<ItemStuffVO>();
            if (!known) continue;
            auto stuff = com::norrik::utils::SuperCopy::getInstance()->copy(rt::Value(known)).as<ItemStuffVO>();
            if (!stuff) continue;
            VOUtil::copyRow(*stuff, row);
            built.push_back(stuff);
        }
    }
    std::stable_sort(built.begin(), built.end(),
                     [](const auto& a, const auto& b) { return a->sort_category() < b->sort_category(); });
    vo->stuffs = rt::make<rt::Array>();
    for (const auto& s : built) vo->stuffs->push(rt::Value(s));
    return vo;
}

}  // namespace game::vo::item
