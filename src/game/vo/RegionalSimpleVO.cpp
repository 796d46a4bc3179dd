#include "game/vo/RegionalSimpleVO.h"

#include "game/utils/HashMap.h"

namespace game::vo {

RT_DEFINE_CLASS(RegionalSimpleVO, "game.vo.RegionalSimpleVO", [](auto& c) {
    c.template implements<components::velmarComponents::abstract::IHashData>()
        .var(u"regionalID", &RegionalSimpleVO::regionalID)
        .var(u"serviceList", &RegionalSimpleVO::serviceList)
        .getter(u"hashMapKey", &RegionalSimpleVO::hashMapKey)
        .constructible();
})

}  // namespace game::vo
