/*
 * Registers a class without fields under its dotted name.
 */
#include "game/vo/information/BlackListVO.h"

namespace game::vo::information {

RT_DEFINE_CLASS(BlackListVO, "game.vo.information.BlackListVO") { c.constructible(); }

}  // namespace game::vo::information
