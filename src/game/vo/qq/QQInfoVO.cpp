/*
 * Fills a flat profile record from one reply object: the members are registered by name, then
 * getInstanceByObject makes a new record and has VOUtil::copyRow copy the object onto it.
 */
#include "game/vo/qq/QQInfoVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::qq {

// These names are what the copy matches against the reply, so renaming one here cuts it off from
// its reply key.
RT_DEFINE_CLASS(QQInfoVO, "game.vo.qq.QQInfoVO") {
    using V = QQInfoVO;
    c.var(u"ret", &V::ret)
        .var(u"msg", &V::msg)
        .var(u"is_lost", &V::is_lost)
        .var(u"nickname", &V::nickname)
        .var(u"gender", &V::gender)
        .var(u"country", &V::country)
        .var(u"province", &V::province)
        .var(u"city", &V::city)
        .var(u"figureurl", &V::figureurl)
        .var(u"is_yellow_vip", &V::is_yellow_vip)
        .var(u"is_yellow_year_vip", &V::is_yellow_year_vip)
        .var(u"yellow_vip_level", &V::yellow_vip_level)
        .var(u"is_blue_vip", &V::is_blue_vip)
        .var(u"is_blue_year_vip", &V::is_blue_year_vip)
        .var(u"blue_vip_level", &V::blue_vip_level)
        .constructible();
}

rt::Ref<QQInfoVO> QQInfoVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<QQInfoVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::qq
