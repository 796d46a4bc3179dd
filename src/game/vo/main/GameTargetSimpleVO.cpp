#include "game/vo/main/GameTargetSimpleVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::main {

RT_DEFINE_CLASS(GameTargetSimpleVO, "game.vo.main.GameTargetSimpleVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"id", &GameTargetSimpleVO::id)
        .getter(u"hashMapKey", &GameTargetSimpleVO::hashMapKey)
        .constructible();
}

rt::Value GameTargetSimpleVO::hashMapKey() const {
    return rt::Value(id);
}

rt::Ref<GameTargetSimpleVO> GameTargetSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<GameTargetSimpleVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::main
