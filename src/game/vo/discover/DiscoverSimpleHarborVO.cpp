/*
 * Builds a harbour with discovery figures in two passes over the same reply object:
 * upDataInstanceByObject fills the harbour part, then copyRow fills the members this class adds.
 */
#include "game/vo/discover/DiscoverSimpleHarborVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::discover {

RT_DEFINE_CLASS(DiscoverSimpleHarborVO, "game.vo.discover.DiscoverSimpleHarborVO") {
    c.var(u"need_supplies", &DiscoverSimpleHarborVO::need_supplies)
        .var(u"carry_supplies", &DiscoverSimpleHarborVO::carry_supplies)
        .var(u"cooldown", &DiscoverSimpleHarborVO::cooldown)
        .var(u"type", &DiscoverSimpleHarborVO::type)
        .constructible();
}

rt::Ref<DiscoverSimpleHarborVO> DiscoverSimpleHarborVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<DiscoverSimpleHarborVO>();
    upDataInstanceByObject(object, vo);
    // The listed names are held back so that the copy by name does not overwrite what the first
    // pass has set. A harbour member added to that pass belongs in this list too, while
    // need_supplies, carry_supplies, cooldown and type have to stay out of it to be copied here.
    VOUtil::copyRow(*vo, object, {u"harbor_id", u"next_scale_prosperity", u"name", u"title", u"region_id",
                                  u"coordinate_x", u"coordinate_y", u"tax", u"last_bonus_time", u"prosperity",
                                  u"scale", u"introduction", u"specialties", u"route_id", u"top_user_id",
                                  u"top_user_nickname", u"top_user_header", u"equity", u"investments",
                                  u"template", u"invest_equity", u"challenge_equity", u"category", u"bargirl_id",
                                  u"temp_harbor_id", u"top_equity", u"guild", u"discoverer", u"isCelebration",
                                  u"_facilities", u"facilities", u"staticCommodities"});
    return vo;
}

}  // namespace game::vo::discover
