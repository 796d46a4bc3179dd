#include "game/vo/governor/InvestVO.h"

namespace game::vo::governor {

RT_DEFINE_CLASS(InvestVO, "game.vo.governor.InvestVO") { c.constructible(); }

}  // namespace game::vo::governor
