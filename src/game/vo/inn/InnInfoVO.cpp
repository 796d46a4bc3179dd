#include "game/vo/inn/InnInfoVO.h"

namespace game::vo::inn {

RT_DEFINE_CLASS(InnInfoVO, "game.vo.inn.InnInfoVO", [](auto& c) { c.constructible(); })

}  // namespace game::vo::inn
