/*
 * Registers a class without fields under its dotted name.
 */
#include "game/vo/information/FriendsVO.h"

namespace game::vo::information {

RT_DEFINE_CLASS(FriendsVO, "game.vo.information.FriendsVO") { c.constructible(); }

}  // namespace game::vo::information
