#include "game/vo/shipyard/ShipsVO.h"

namespace game::vo::shipyard {

RT_DEFINE_CLASS(ShipsVO, "game.vo.shipyard.ShipsVO") { c.constructible(); }

}  // namespace game::vo::shipyard
