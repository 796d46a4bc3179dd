/*
 * Builds a ladder entry from a reply row and works out the force to display. The morale stays text
 * as copied; shownForce has moraleValue parse it at each call.
 */
#include "game/vo/governor/HarborArenaRankSimpleVO.h"

#include <cmath>

#include "game/vo/VOUtil.h"

namespace game::vo::governor {

RT_DEFINE_CLASS(HarborArenaRankSimpleVO, "game.vo.governor.HarborArenaRankSimpleVO") {
    using V = HarborArenaRankSimpleVO;
    c.implements<components::velmarComponents::abstract::IHashData>()
        .var(u"rank", &V::rank)
        .var(u"user_id", &V::user_id)
        .var(u"nickname", &V::nickname)
        .var(u"title", &V::title)
        .var(u"morale", &V::morale)
        .var(u"header", &V::header)
        .var(u"force", &V::force)
        .var(u"level", &V::level)
        .var(u"equity", &V::equity)
        .var(u"is_allow_fight", &V::is_allow_fight)
        .getter(u"hashMapKey", &V::hashMapKey)
        .constructible();
}

HarborArenaRankSimpleVO::HarborArenaRankSimpleVO() = default;

std::int32_t HarborArenaRankSimpleVO::moraleValue() const {
    const double m = rt::parseInt(morale, 10);
    // Converting NaN or an out-of-range double to int32 is undefined in C++, so the test must
    // precede the cast.
    if (!std::isfinite(m) || m > 2147483647.0 || m < -2147483647.0) return 0;
    return static_cast<std::int32_t>(m);
}

// The product is taken in double to avoid 32-bit overflow. Force 1235 at morale 50 gives 617.5,
// shown as 618.
double HarborArenaRankSimpleVO::shownForce() const { return std::floor(double(force) * moraleValue() / 100 + 0.5); }

rt::Ref<HarborArenaRankSimpleVO> HarborArenaRankSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<HarborArenaRankSimpleVO>();
    // hashMapKey is computed from rank and has no member to copy into.
    VOUtil::copyRow(*vo, object, {u"hashMapKey"});
    return vo;
}

}  // namespace game::vo::governor
