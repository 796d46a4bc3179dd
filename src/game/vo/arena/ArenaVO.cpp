#include "game/vo/arena/ArenaVO.h"

namespace game::vo::arena {

RT_DEFINE_CLASS(ArenaVO, "game.vo.arena.ArenaVO") { c.constructible(); }

}  // namespace game::vo::arena
