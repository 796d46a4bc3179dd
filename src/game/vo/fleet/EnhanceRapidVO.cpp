#include "game/vo/fleet/EnhanceRapidVO.h"


namespace game::vo::fleet {

RT_DEFINE_CLASS(EnhanceRapidVO, "game.vo.fleet.EnhanceRapidVO") {
    c.constructible();
}

}  // namespace game::vo::fleet
