#include "game/vo/fleet/FormationVO.h"

namespace game::vo::fleet {

RT_DEFINE_CLASS(FormationVO, "game.vo.fleet.FormationVO", [](auto& c) { c.constructible(); })

}  // namespace game::vo::fleet
