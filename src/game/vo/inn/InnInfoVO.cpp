#include "game/vo/inn/InnInfoVO.h"

namespace game::vo::inn {

RT_DEFINE_CLASS(InnInfoVO, "game.vo.inn.InnInfoVO") { c.constructible(); }

}  // namespace game::vo::inn
