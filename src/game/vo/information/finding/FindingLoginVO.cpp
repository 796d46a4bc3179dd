/*
 * Turns one element of the login reply's category list into a typed object, by matching the row's
 * members against the two names registered here.
 */
#include "game/vo/information/finding/FindingLoginVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::information::finding {

RT_DEFINE_CLASS(FindingLoginVO, "game.vo.information.finding.FindingLoginVO") {
    c.var(u"total", &FindingLoginVO::total).var(u"title", &FindingLoginVO::title).constructible();
}

rt::Ref<FindingLoginVO> FindingLoginVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<FindingLoginVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::information::finding
