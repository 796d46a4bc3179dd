#include "game/vo/discover/DiscoverSimpleHarborVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::discover {

RT_DEFINE_CLASS(DiscoverSimpleHarborVO, "game.vo.discover.DiscoverSimpleHarborVO") {
    c.var(u"need_supplies", &DiscoverSimpleHarborVO::need_supplies)
        .var(u"carry_supplies", &DiscoverSimpleHarborVO::carry_supplies)
        .var(u"cooldown", &DiscoverSimpleHarborVO::cooldown)
        .constructible();
}

rt::Ref<DiscoverSimpleHarborVO> DiscoverSimpleHarborVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<DiscoverSimpleHarborVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::discover
