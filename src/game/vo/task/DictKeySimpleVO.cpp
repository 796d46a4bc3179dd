#include "game/vo/task/DictKeySimpleVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::task {

RT_DEFINE_CLASS(DictKeySimpleVO, "game.vo.task.DictKeySimpleVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"value", &DictKeySimpleVO::value)
        .getter(u"hashMapKey", &DictKeySimpleVO::hashMapKey)
        .constructible();
}

rt::Value DictKeySimpleVO::hashMapKey() const {
    return rt::Value(value);
}

rt::Ref<DictKeySimpleVO> DictKeySimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<DictKeySimpleVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::task
