#include "game/vo/story/TargetVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::story {

RT_DEFINE_CLASS(TargetVO, "game.vo.story.TargetVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"target_id", &TargetVO::target_id)
        .getter(u"hashMapKey", &TargetVO::hashMapKey)
        .constructible();
}

rt::Value TargetVO::hashMapKey() const {
    return rt::Value(target_id);
}

rt::Ref<TargetVO> TargetVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<TargetVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::story
