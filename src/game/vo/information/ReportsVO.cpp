/*
 * Registers a class without fields under its dotted name.
 */
#include "game/vo/information/ReportsVO.h"

namespace game::vo::information {

RT_DEFINE_CLASS(ReportsVO, "game.vo.information.ReportsVO") { c.constructible(); }

}  // namespace game::vo::information
