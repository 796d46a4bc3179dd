#include "game/vo/governor/PeeragesVO.h"

namespace game::vo::governor {

RT_DEFINE_CLASS(PeeragesVO, "game.vo.governor.PeeragesVO") { c.constructible(); }

}  // namespace game::vo::governor
