#include "game/module/corps/CorpsInfo.h"

namespace game::module::corps {

RT_DEFINE_CLASS(CorpsInfo, "game.module.corps.CorpsInfo") {}

}  // namespace game::module::corps
