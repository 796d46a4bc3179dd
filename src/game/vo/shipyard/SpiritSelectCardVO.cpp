/*
 * Registers a selection type that declares no fields of its own.
 */
#include "game/vo/shipyard/SpiritSelectCardVO.h"

namespace game::vo::shipyard {

RT_DEFINE_CLASS(SpiritSelectCardVO, "game.vo.shipyard.SpiritSelectCardVO") { c.constructible(); }

}  // namespace game::vo::shipyard
