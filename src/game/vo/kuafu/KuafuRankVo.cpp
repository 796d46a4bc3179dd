/*
 * Turns one reply object into a contestant record. getInstanceByObject starts from the header's
 * defaults and lets VOUtil::copyRow fill them by name, so a new member has to be registered below
 * as well as declared. hashMapKey is computed from user_id and is registered as a getter.
 */
#include "game/vo/kuafu/KuafuRankVo.h"

#include "game/vo/VOUtil.h"

namespace game::vo::kuafu {

RT_DEFINE_CLASS(KuafuRankVo, "game.vo.kuafu.KuafuRankVo") {
    c.implements<components::velmarComponents::abstract::IHashData>()
        .var(u"rank", &KuafuRankVo::rank)
        .var(u"force", &KuafuRankVo::force)
        .var(u"nickname", &KuafuRankVo::nickname)
        .var(u"header", &KuafuRankVo::header)
        .var(u"server", &KuafuRankVo::server)
        .var(u"user_id", &KuafuRankVo::user_id)
        .getter(u"hashMapKey", &KuafuRankVo::hashMapKey)
        .constructible();
}

KuafuRankVo::KuafuRankVo() = default;

rt::Ref<KuafuRankVo> KuafuRankVo::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<KuafuRankVo>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::kuafu
