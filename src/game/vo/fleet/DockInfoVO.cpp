#include "game/vo/fleet/DockInfoVO.h"

namespace game::vo::fleet {

RT_DEFINE_CLASS(DockInfoVO, "game.vo.fleet.DockInfoVO") { c.constructible(); }

}  // namespace game::vo::fleet
