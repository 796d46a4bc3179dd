#include "game/vo/corps/CorpsVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/corps/CorpsInfoVO.h"

namespace game::vo::corps {

RT_DEFINE_CLASS(CorpsVO, "game.vo.corps.CorpsVO") {
    c.var(u"battle_id", &CorpsVO::battle_id)
        .var(u"uid", &CorpsVO::uid)
        .var(u"responseTempData", &CorpsVO::responseTempData)
        GAME_REGISTER_BINDABLE(corpsInfoVO)
        GAME_REGISTER_BINDABLE(fortsHashMap)
        GAME_REGISTER_BINDABLE(ranksHashMap)
        GAME_REGISTER_BINDABLE(members)
        GAME_REGISTER_BINDABLE(propsHashMap)
        .constructible();
}

CorpsVO::CorpsVO() : _corpsInfoVO(rt::make<CorpsInfoVO>()) {}
CorpsVO::~CorpsVO() = default;

}  // namespace game::vo::corps
