/*
 * Makes a new record of the two page links from one reply object, copied by name through
 * VOUtil::copyRow.
 */
#include "game/vo/qq/QQYellowVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::qq {

RT_DEFINE_CLASS(QQYellowVO, "game.vo.qq.QQYellowVO") {
    c.var(u"url", &QQYellowVO::url).var(u"year_url", &QQYellowVO::year_url).constructible();
}

rt::Ref<QQYellowVO> QQYellowVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<QQYellowVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::qq
