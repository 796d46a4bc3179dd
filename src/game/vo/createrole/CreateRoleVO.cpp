/*
 * Registers a class without members that can be constructed by name.
 */
#include "game/vo/createrole/CreateRoleVO.h"

namespace game::vo::createrole {

RT_DEFINE_CLASS(CreateRoleVO, "game.vo.createrole.CreateRoleVO") { c.constructible(); }

}  // namespace game::vo::createrole
