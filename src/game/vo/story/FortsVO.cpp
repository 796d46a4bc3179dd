#include "game/vo/story/FortsVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/story/TargetVO.h"

namespace game::vo::story {

RT_DEFINE_CLASS(FortsVO, "game.vo.story.FortsVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"fort_id", &FortsVO::fort_id)
        .var(u"targets", &FortsVO::targets)
        .getter(u"hashMapKey", &FortsVO::hashMapKey)
        .constructible();
}

rt::Value FortsVO::hashMapKey() const {
    return rt::Value(fort_id);
}

rt::Ref<FortsVO> FortsVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<FortsVO>();
    VOUtil::copyRow(*vo, object, {u"targets"});
    rt::Value list = VOUtil::member(object, u"targets");
    // A fort without targets has none (an empty list).
    vo->targets = list.isNullish() ? rt::make<game::utils::HashMap>() : game::utils::HashMap::getHashMapWithArray<TargetVO>(list);
    return vo;
}

}  // namespace game::vo::story
