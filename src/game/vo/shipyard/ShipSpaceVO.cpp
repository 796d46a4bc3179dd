/*
 * Registers a ship's cabin for reflection and builds it from a raw row by copying members by name.
 * Its space_id serves as its key in hash maps, and its sorting rank is worked out from the
 * category on each read, so it follows a changed category.
 */
#include "game/vo/shipyard/ShipSpaceVO.h"

#include "game/common/Lang.h"
#include "game/vo/VOUtil.h"

namespace game::vo::shipyard {

RT_DEFINE_CLASS(ShipSpaceVO, "game.vo.shipyard.ShipSpaceVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"space_id", &ShipSpaceVO::space_id)
        .var(u"category", &ShipSpaceVO::category)
        .var(u"coins", &ShipSpaceVO::coins)
        .var(u"golds", &ShipSpaceVO::golds)
        .var(u"vip", &ShipSpaceVO::vip)
        .getter(u"sort_category_id", &ShipSpaceVO::sort_category_id)
        .getter(u"hashMapKey", &ShipSpaceVO::hashMapKey)
        .constructible();
}

std::int32_t ShipSpaceVO::sort_category_id() const {
    struct Rank {
        const char16_t* id;
        std::int32_t rank;
    };
    static constexpr Rank ranks[] = {{u"380212", 0}, {u"380215", 1}, {u"380213", 2}, {u"380214", 3}, {u"380217", 4}};
    std::int32_t result = 0;
    // The category is compared with the language texts, not with the ids. The loop runs to the
    // end, so if two ids had the same text, the later rank would win.
    for (const Rank& r : ranks)
        if (category == common::lang(r.id)) result = r.rank;
    return result;
}

rt::Value ShipSpaceVO::hashMapKey() const { return rt::Value(space_id); }

rt::Ref<ShipSpaceVO> ShipSpaceVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<ShipSpaceVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::shipyard
