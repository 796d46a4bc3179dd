/*
 * Turns a reply object into one threshold record, reading its three fields one by one with the
 * task field readers instead of VOUtil::copyRow. A field added to the class must therefore be read
 * in the factory too, besides being registered for reflection.
 */
#include "game/vo/assistent/AssistentRewardVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/task/TaskFields.h"

namespace game::vo::assistent {

RT_DEFINE_CLASS(AssistentRewardVO, "game.vo.assistent.AssistentRewardVO") {
    using V = AssistentRewardVO;
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"activity", &V::activity).var(u"chest_id", &V::chest_id).var(u"chest_text", &V::chest_text)
        .getter(u"hashMapKey", &V::hashMapKey)
        .constructible();
}

rt::Ref<AssistentRewardVO> AssistentRewardVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<AssistentRewardVO>(object);
    using namespace task::fields;
    auto vo = rt::make<AssistentRewardVO>();
    vo->activity = uintOf(object, u"activity");
    vo->chest_id = uintOf(object, u"chest_id");
    vo->chest_text = textOf(object, u"chest_text");
    return vo;
}

}  // namespace game::vo::assistent
