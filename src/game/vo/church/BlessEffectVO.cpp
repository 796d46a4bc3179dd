#include "game/vo/church/BlessEffectVO.h"

namespace game::vo::church {

RT_DEFINE_CLASS(BlessEffectVO, "game.vo.church.BlessEffectVO") {
    c.constructible();
}

}  // namespace game::vo::church
