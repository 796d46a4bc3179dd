#include "game/vo/fleet/DockInfoVO.h"

namespace game::vo::fleet {

RT_DEFINE_CLASS(DockInfoVO, "game.vo.fleet.DockInfoVO", [](auto& c) { c.constructible(); })

}  // namespace game::vo::fleet
