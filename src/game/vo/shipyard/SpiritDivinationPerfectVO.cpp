/*
 * Registers a value object without fields, so reflection can construct it.
 */
#include "game/vo/shipyard/SpiritDivinationPerfectVO.h"

namespace game::vo::shipyard {

RT_DEFINE_CLASS(SpiritDivinationPerfectVO, "game.vo.shipyard.SpiritDivinationPerfectVO") { c.constructible(); }

}  // namespace game::vo::shipyard
