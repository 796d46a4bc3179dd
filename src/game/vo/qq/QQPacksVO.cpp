/*
 * Builds a gift pack in two steps: the plain members are copied by name with rewards held back,
 * then the reward block goes through ResultVO's own parser.
 */
#include "game/vo/qq/QQPacksVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/common/ResultVO.h"
#include "rt/DynObject.h"

namespace game::vo::qq {

RT_DEFINE_CLASS(QQPacksVO, "game.vo.qq.QQPacksVO") {
    c.implements<components::velmarComponents::abstract::IHashData>()
        .var(u"pack_id", &QQPacksVO::pack_id)
        .var(u"rewards", &QQPacksVO::rewards)
        .var(u"is_allow_take", &QQPacksVO::is_allow_take)
        .var(u"yellow_vip_level", &QQPacksVO::yellow_vip_level)
        .constructible();
}

QQPacksVO::QQPacksVO() = default;

rt::Ref<QQPacksVO> QQPacksVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<QQPacksVO>();
    VOUtil::copyRow(*vo, object, {u"rewards"});  // the reward block is parsed below
    auto row = object.as<rt::DynObject>();
    // A missing key or a source that is no DynObject gives the parser an undefined value, so it
    // still decides what rewards holds.
    rt::Value rewards = row && row->hasOwn(u"rewards") ? row->get(u"rewards") : rt::Value();
    vo->rewards = common::ResultVO::getInstanceByObject(rewards);
    return vo;
}

}  // namespace game::vo::qq
