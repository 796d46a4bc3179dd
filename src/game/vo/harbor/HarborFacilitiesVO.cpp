#include "game/vo/harbor/HarborFacilitiesVO.h"


namespace game::vo::harbor {

RT_DEFINE_CLASS(HarborFacilitiesVO, "game.vo.harbor.HarborFacilitiesVO") {
    c.constructible();
}

}  // namespace game::vo::harbor
