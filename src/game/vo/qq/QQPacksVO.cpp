#include "game/vo/qq/QQPacksVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::qq {

RT_DEFINE_CLASS(QQPacksVO, "game.vo.qq.QQPacksVO") {
    c.var(u"is_allow_take", &QQPacksVO::is_allow_take)
        .var(u"yellow_vip_level", &QQPacksVO::yellow_vip_level)
        .var(u"pack_id", &QQPacksVO::pack_id)
        .var(u"rewards", &QQPacksVO::rewards)
        .declaredAs(u"Object")
        .constructible();
}

rt::Ref<QQPacksVO> QQPacksVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<QQPacksVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::qq
