#include "game/vo/fleet/FormationVO.h"

namespace game::vo::fleet {

RT_DEFINE_CLASS(FormationVO, "game.vo.fleet.FormationVO") { c.constructible(); }

}  // namespace game::vo::fleet
