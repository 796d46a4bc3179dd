/*
 * Registers the role rankings' class, which declares no data members, as constructible.
 */
#include "game/vo/arena/RoleRankVO.h"

namespace game::vo::arena {

RT_DEFINE_CLASS(RoleRankVO, "game.vo.arena.RoleRankVO") { c.constructible(); }

}  // namespace game::vo::arena
