#include "game/vo/church/BlessManageVO.h"

namespace game::vo::church {

RT_DEFINE_CLASS(BlessManageVO, "game.vo.church.BlessManageVO") { c.constructible(); }

}  // namespace game::vo::church
