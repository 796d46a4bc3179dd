/*
 * Copies a harbour's economy from a reply row into a new object. The three figures start at 0 and
 * VOUtil::copyRow fills them by name; no getter is derived from them.
 */
#include "game/vo/governor/HarborEconomyVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::governor {

RT_DEFINE_CLASS(HarborEconomyVO, "game.vo.governor.HarborEconomyVO") {
    c.var(u"scale", &HarborEconomyVO::scale)
        .var(u"prosperity", &HarborEconomyVO::prosperity)
        .var(u"next_scale_prosperity", &HarborEconomyVO::next_scale_prosperity)
        .constructible();
}

HarborEconomyVO::HarborEconomyVO() = default;

rt::Ref<HarborEconomyVO> HarborEconomyVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<HarborEconomyVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::governor
