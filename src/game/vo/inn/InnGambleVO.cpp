#include "game/vo/inn/InnGambleVO.h"

namespace game::vo::inn {

RT_DEFINE_CLASS(InnGambleVO, "game.vo.inn.InnGambleVO") { c.constructible(); }

}  // namespace game::vo::inn
