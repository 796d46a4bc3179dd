#include "game/vo/autotrade/AutoTradeVO.h"

namespace game::vo::autotrade {

RT_DEFINE_CLASS(AutoTradeVO, "game.vo.autotrade.AutoTradeVO", [](auto& c) { c.constructible(); })

}  // namespace game::vo::autotrade
