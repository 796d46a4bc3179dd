/*
 * Builds the church's relief state by copying a reply object's members straight into a new
 * ChurchVO, with no checks or derived values of its own at this level.
 */
#include "game/vo/church/ChurchVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::church {

RT_DEFINE_CLASS(ChurchVO, "game.vo.church.ChurchVO") {
    c.var(u"coins", &ChurchVO::coins)
        .var(u"is_allow_relief", &ChurchVO::is_allow_relief)
        .var(u"condition_coins", &ChurchVO::condition_coins)
        .constructible();
}

ChurchVO::ChurchVO() = default;

rt::Ref<ChurchVO> ChurchVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<ChurchVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::church
