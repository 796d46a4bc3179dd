/*
 * Builds one star row by copying reply values onto the fields of the same name. StarinfoSimpleVO
 * calls it once per list entry and adds the result to its map, where hashMapKey supplies the star
 * number as key.
 */
#include "game/vo/main/StarsItemSimpleVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::main {

RT_DEFINE_CLASS(StarsItemSimpleVO, "game.vo.main.StarsItemSimpleVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"star", &StarsItemSimpleVO::star)
        .var(u"multiply", &StarsItemSimpleVO::multiply)
        .var(u"need_gold", &StarsItemSimpleVO::need_gold)
        .var(u"introduction", &StarsItemSimpleVO::introduction)
        .getter(u"hashMapKey", &StarsItemSimpleVO::hashMapKey)
        .constructible();
}

rt::Ref<StarsItemSimpleVO> StarsItemSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<StarsItemSimpleVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::main
