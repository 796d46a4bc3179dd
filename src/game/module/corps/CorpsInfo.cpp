#include "game/module/corps/CorpsInfo.h"

namespace game::module::corps {

RT_DEFINE_CLASS(CorpsInfo, "game.module.corps.CorpsInfo") { c.constructible(); }

}  // namespace game::module::corps
