#include "game/vo/governor/HarborArenaVO.h"

namespace game::vo::governor {

RT_DEFINE_CLASS(HarborArenaVO, "game.vo.governor.HarborArenaVO") { c.constructible(); }

}  // namespace game::vo::governor
